/*
 * Shows how a class's season went: the team table in the upper list and, in the lower one, the
 * pairings round by round with a blank row after each round. The rounds run from 1 up to the
 * chosen one, but not beyond the number of rounds stored for the class. Each round is read with
 * its own query and appended, so the lower list is cleared once, before the loop.
 */
#include "standings/anzahl_durchgaenge.h"
#include "standings/mschname.h"
#include "storage/sprintf.h"
#include "views/klassen_ergebnisse_listen.h"
#include "zustand/programmzustand.h"

#include <algorithm>
#include <cstdint>

namespace zsf {
namespace {

constexpr const char* kMannschaftsringe =
    "SELECT DISTINCT Ringerg FROM Mscherg WHERE Mklnr=? AND Vrnr=? AND "
    "Rmschnr=? AND Disznr=? AND Ergnr=?;";

// Pairings with a bye or with an unknown club have no name on one side and are left out.
void PaarungenDerRundeAnhaengen(Programmzustand& z, int mklnr, int runde, int disznr) {
    auto& liste = z.Form1.ListViewEErgKleerg;
    const auto paarungen = z.db.Abfragen("SELECT Heimvrnr, Heimmschnr, Gastvrnr, Gastmschnr FROM "
                                         "Gegner WHERE Kampfnr=? AND Mklnr=? AND Disznr=?;",
                                         Zahlparameter(runde, mklnr, disznr));
    for (int p = 0; p < paarungen.Zeilen(); ++p) {
        const int heimvrnr = paarungen.Int(p, 0), heimmschnr = paarungen.Int(p, 1);
        const int gastvrnr = paarungen.Int(p, 2), gastmschnr = paarungen.Int(p, 3);
        // The names are fetched first because they decide whether the pairing is listed; a skipped
        // one costs no score queries.
        auto heim = MschName(z, heimvrnr, heimmschnr);
        auto gast = MschName(z, gastvrnr, gastmschnr);
        if (heim.empty() || gast.empty())
            continue;
        const int heimringe =
            Mannschaftsringe(z, kMannschaftsringe, mklnr, heimvrnr, heimmschnr, disznr, runde);
        const int gastringe =
            Mannschaftsringe(z, kMannschaftsringe, mklnr, gastvrnr, gastmschnr, disznr, runde);
        // The score cell is always written here, so a listed pairing without results shows 0 for
        // both sides.
        liste.Add().SubItems = {Sprintf("%d", runde), std::move(heim), std::move(gast),
                                Paarungsringe(z.zsfl_intdat.zehntelflag, heimringe, gastringe,
                                              "%4.1f- %4.1f", "%d- %d")};
    }
}

} // namespace

void VerlaufAnzeigen(Programmzustand& z, int mklnr, int kampfindex, int disznr) {
    MannschaftstabelleAnzeigen(z, mklnr, kampfindex, disznr,
                               {true, "%s", "%d : %d", "%4.1f", "%d", "%8.2f"});

    auto& liste = z.Form1.ListViewEErgKleerg;
    liste.Items.clear();
    const auto klasse =
        z.db.Abfragen("SELECT AnzahlTermine FROM Mschklassen WHERE Nr=? AND Disznr=? ORDER BY Nr;",
                      Zahlparameter(mklnr, disznr));
    // A class that is not found counts as having no rounds, which leaves the lower list empty.
    const int termine = klasse.Leer() ? 0 : Durchgangszahl(klasse.Zahl(0, 0));
    // The sum is formed in 64 bits so that the largest int cannot overflow. With 10 rounds, index
    // 3 lists rounds 1 to 4 and index 14 lists 1 to 10.
    const auto letzteRunde = std::min<std::int64_t>(termine, std::int64_t{kampfindex} + 1);
    for (int runde = 1; runde <= letzteRunde; ++runde) {
        PaarungenDerRundeAnhaengen(z, mklnr, runde, disznr);
        // The separating row is added even if the round contributed no pairing.
        liste.Add();
    }
}

} // namespace zsf
