/*
 * Puts a team's display name together from the club name, queried on each call, and a numeral from
 * a fixed table.
 */
#include "standings/mschname.h"

#include "storage/sprintf.h"
#include "zustand/programmzustand.h"

#include <array>

namespace zsf {
namespace {

constexpr std::array<const char*, 20> kRoemischeZahlen = {
    "I",  "II",  "III",  "IV",  "V",  "VI",  "VII",  "VIII",  "IX",  "X",
    "XI", "XII", "XIII", "XIV", "XV", "XVI", "XVII", "XVIII", "XIX", "XX"};

const char* Mannschaftsziffer(int rmschnr) {
    if (rmschnr < 1)
        return " ";
    if (rmschnr > static_cast<int>(kRoemischeZahlen.size()))
        return "";
    // The checks above keep the index inside the table: team 4 reads entry 3, "IV".
    return kRoemischeZahlen[static_cast<std::size_t>(rmschnr - 1)];
}

} // namespace

std::string MschName(const Datenbank& db, int vrnr, int rmschnr) {
    const auto verein =
        db.Abfragen("SELECT Name FROM Vereine_gau  WHERE Nummer = ?;", Zahlparameter(vrnr));
    // An unknown club has no row 0 to read, so this must come before the formatting.
    if (verein.Leer())
        return "";
    return Sprintf("%s %s", verein.Text(0, 0).c_str(), Mannschaftsziffer(rmschnr));
}

std::string MschName(const Programmzustand& z, int vrnr, int rmschnr) {
    return MschName(z.db, vrnr, rmschnr);
}

} // namespace zsf
