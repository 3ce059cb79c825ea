/*
 * Builds the text of a class's course up to a round: the freshly computed team table, then the
 * pairings of every round so far. The pairings are collected for all rounds first, because one
 * column width has to fit them all, and only then written round by round with the team scores
 * looked up per pairing.
 */
#include "clipboard/klassen_ergebnisse_textteile.h"
#include "clipboard/paarungen.h"
#include "clipboard/textbausteine.h"
#include "standings/anzahl_durchgaenge.h"
#include "standings/mschname.h"
#include "storage/sprintf.h"
#include "views/klassen_ergebnisse_listen.h"
#include "zustand/programmzustand.h"

#include <algorithm>

namespace zsf {

void KlassenverlaufAnhaengen(Programmzustand& z, const Klassenangaben& k, std::string& text) {
    const int runde = k.kampfindex + 1;
    text += Sprintf("Klassenergebnisse bis einschl. Durchgang %d am %s", runde, k.termin.c_str()) +
            "\r\n" + Sprintf("Klasse: %s", k.klname.c_str()) + "\r\n\r\n" +
            "Mannschaftstabelle:" + "\r\n";
    KlassentabelleAnhaengen(z, k, text);
    text += "\r\n\r\n";
    text += "\r\n";
    text += "Mannschaftsergebnisse:";
    text += "\r\n\r\n";

    const auto termine =
        z.db.Abfragen("SELECT AnzahlTermine FROM Mschklassen WHERE Nr=? AND Disznr=? ORDER BY Nr;",
                      Zahlparameter(k.klassennr, k.disznr));
    // Two limits apply, the class's own number of rounds and the requested round: with a limit of
    // 5, round 3 lists rounds 1 to 3 and round 7 lists 1 to 5. An unknown class has a limit of 0
    // and lists no pairings.
    const int m = termine.Leer() ? 0 : Durchgangszahl(termine.Zahl(0, 0));
    std::vector<std::vector<Gegnerpaar>> runden;
    std::size_t e = 0;
    for (int q = 1; q <= m && q <= runde; ++q) {
        // The reference points into `runden` and is used only before the next `emplace_back`,
        // which may move the elements.
        auto& paarungen = runden.emplace_back(GegnerpaareLesen(
            z, Sprintf("SELECT Heimvrnr, Heimmschnr, Gastvrnr, Gastmschnr FROM Gegner WHERE "
                       "Kampfnr=\"%d\" AND Mklnr=\"%d\" AND Disznr=\"%d\";",
                       q, k.klassennr, k.disznr)));
        for (const auto& p : paarungen)
            e = std::max(e, Paarungstext(z, p).size());
    }
    for (std::size_t i = 0; i < runden.size(); ++i) {
        // Each round was stored even if it had no pairings, so index i belongs to round i + 1.
        const int q = static_cast<int>(i + 1);
        for (const auto& p : runden[i]) {
            const auto heim = MschName(z, p.heimvrnr, p.heimmschnr);
            const auto gast = MschName(z, p.gastvrnr, p.gastmschnr);
            // Byes and teams of unknown clubs have no name and are left out.
            if (heim.empty() || gast.empty())
                continue;
            const char* abfrage = "SELECT DISTINCT Ringerg FROM Mscherg WHERE Mklnr=? AND "
                                  "Vrnr=? AND Rmschnr=? AND Disznr=? AND "
                                  "Ergnr=?;";
            const int heimringe =
                Mannschaftsringe(z, abfrage, k.klassennr, p.heimvrnr, p.heimmschnr, k.disznr, q);
            const int gastringe =
                Mannschaftsringe(z, abfrage, k.klassennr, p.gastvrnr, p.gastmschnr, k.disznr, q);
            // Scores are in tenths. With `zehntelflag` set, 2857 is written as 285.7; otherwise
            // the integer division drops the tenth and gives 285. Scores of 0 are written out, not
            // left blank.
            text += Sprintf("%4d\t", q) + Aufgefuellt(heim + " - " + gast, e + 1) + "\t" +
                    (k.zehntelflag > 0 ? Sprintf("%4.1f- %4.1f", heimringe * 0.1, gastringe * 0.1)
                                       : Sprintf("%d- %d", heimringe / 10, gastringe / 10)) +
                    "\r\n";
        }
        text += "\r\n";
    }
    text += "\r\n";
}

} // namespace zsf
