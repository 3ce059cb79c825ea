/*
 * Builds the whole invented season in memory from a size and a seed. The steps share one
 * generator, so the order of the draws is part of the result: adding, dropping or moving a draw
 * changes what comes after it. Clubs and shooters must exist before the disciplines, and a
 * discipline is built before its rounds are shot.
 */
#include "beispiel/saisonbauen.h"

#include "beispiel/ligabau.h"
#include "beispiel/namensgeber.h"
#include "beispiel/vereinebau.h"
#include "beispiel/wettkampf.h"
#include "beispiel/zufall.h"
#include "storage/sprintf.h"

#include <algorithm>

namespace zsf {
namespace {

std::vector<Wettkampfleiter> WettkampfleiterBauen(Namensgeber& namen, Zufall& zufall,
                                                  const std::string& kreisname) {
    // The highest leader number in the templates decides how many leaders are made, so that
    // numbers 1 to 3 in the templates give three rows.
    int anzahl = 0;
    for (const auto& vorlage : kDisziplinvorlagen)
        anzahl = std::max(anzahl, vorlage.wettkampfleiter);
    const std::string domain = AsciiUmschrift(kreisname, '-') + ".example";
    std::vector<Wettkampfleiter> leiter;
    for (int nr = 1; nr <= anzahl; ++nr) {
        Wettkampfleiter l;
        l.nr = nr;
        l.name = namen.Personenname();
        l.strasse = namen.Anschrift();
        l.plz = std::to_string(zufall.Zwischen(72000, 79999));
        l.ort = namen.Ortsname();
        const int vorwahl = zufall.Zwischen(7021, 7979);
        const int anschluss = zufall.Zwischen(10000, 99989);
        l.tel = Sprintf("0%d %d", vorwahl, anschluss);
        // The fax number is the phone number plus 9; the upper limit of 99989 keeps the sum at
        // five digits.
        l.fax = Sprintf("0%d %d", vorwahl, anschluss + 9);
        l.mail = AsciiUmschrift(l.name, '.') + "@" + domain;
        leiter.push_back(std::move(l));
    }
    return leiter;
}

} // namespace

Saison SaisonBauen(int groesse, std::uint32_t seed) {
    using namespace std::chrono;
    // The seed fills the upper 32 bits and the size the lower ones, so two different pairs never
    // start from the same state.
    Zufall zufall((static_cast<std::uint64_t>(seed) << 32) ^ static_cast<std::uint32_t>(groesse));
    Namensgeber namen(zufall);

    Saison saison;
    saison.kreisname = "Kreis " + namen.Ortsname();
    saison.saisonname = "2026/2027";
    saison.saisonbeginn = sys_days(2026y / October / 1);
    saison.wettkampfleiter = WettkampfleiterBauen(namen, zufall, saison.kreisname);
    VereineBauen(saison, zufall, namen, groesse);
    for (int d = 0; d < static_cast<int>(kDisziplinvorlagen.size()); ++d) {
        saison.disziplinen.push_back(LigaBauen(saison, d, zufall, groesse));
        RundenAustragen(saison.disziplinen.back(), saison, zufall);
    }

    sys_days letzterTermin = saison.saisonbeginn;
    for (const auto& disziplin : saison.disziplinen)
        for (const auto& klasse : disziplin.klassen)
            for (const auto termin : klasse.termine)
                letzterTermin = std::max(letzterTermin, termin);
    // Without any match dates this is the day after the season's start.
    saison.datenstand = letzterTermin + days(1);
    return saison;
}

} // namespace zsf
