/*
 * Shows one round of a class in the two lists of the class results tab: the pairings with both
 * team scores above, the shooters' scores below. DurchgangAnzeigen turns the round index, which
 * counts from 0, into the round number used in the queries, so index 2 reads round 3. The two
 * halves share no data, and each clears its own list before it reads. The lower half builds its
 * rows and the entries of eerg_liste in the same pass, so both have the same order and length.
 */
#include "standings/mschname.h"
#include "storage/sprintf.h"
#include "views/einzel_ergebnisse_formate.h"
#include "views/klassen_ergebnisse_listen.h"
#include "zustand/programmzustand.h"

namespace zsf {
namespace {

constexpr const char* kMannschaftsringe =
    "SELECT Ringerg FROM Mscherg WHERE Mklnr=? AND Vrnr=? AND Rmschnr=? AND "
    "Disznr=? AND Ergnr=? ;";

void PaarungenAnzeigen(Programmzustand& z, int mklnr, int runde, int disznr) {
    auto& liste = z.Form1.ListViewMergKlerg;
    liste.Items.clear();
    const auto paarungen = z.db.Abfragen("SELECT Heimvrnr, Heimmschnr, Gastvrnr, Gastmschnr FROM "
                                         "Gegner WHERE Disznr=? AND Mklnr=? AND Kampfnr=? ;",
                                         Zahlparameter(disznr, mklnr, runde));
    for (int p = 0; p < paarungen.Zeilen(); ++p) {
        const int heimvrnr = paarungen.Int(p, 0), heimmschnr = paarungen.Int(p, 1);
        const int gastvrnr = paarungen.Int(p, 2), gastmschnr = paarungen.Int(p, 3);
        auto& zeile = liste.Add();
        // A club number of 0 or less stands for a bye. The fixed text then takes the cell, and no
        // team name is looked up for that side.
        zeile.SubItems = {
            heimvrnr <= 0 ? "frei = "
                          : Sprintf("  %s  ", MschName(z, heimvrnr, heimmschnr).c_str()),
            gastvrnr <= 0 ? " = frei"
                          : Sprintf("  %s  ", MschName(z, gastvrnr, gastmschnr).c_str()),
        };
        // The score is looked up for a bye as well; a side without a stored row simply counts as
        // 0.
        const int heim =
            Mannschaftsringe(z, kMannschaftsringe, mklnr, heimvrnr, heimmschnr, disznr, runde);
        const int gast =
            Mannschaftsringe(z, kMannschaftsringe, mklnr, gastvrnr, gastmschnr, disznr, runde);
        // The score cell is added once at least one side has rings, so a pairing without results
        // has two cells instead of three. A single score is enough: 14325 against 0 gives 1432.5 -
        // 0.0 with tenths.
        if (heim > 0 || gast > 0)
            zeile.SubItems.push_back(Paarungsringe(z.zsfl_intdat.zehntelflag, heim, gast,
                                                   "  %6.1f - %6.1f  ", "  %d - %d  "));
    }
}

std::string Schuetzenname(const Programmzustand& z, long passnr, long vrnr) {
    const auto namen =
        z.db.Abfragen("SELECT DISTINCT Name FROM Schuetzen WHERE Passnr=? AND VrNr=?;",
                      Zahlparameter(passnr, vrnr));
    // If the query finds several different names, the last row counts; without a row the name is
    // empty.
    return namen.Leer() ? "" : namen.Text(namen.Zeilen() - 1, 0);
}

// The round's scores of the class, best first. They also go into `eerg_liste`, from which the
// printout and the clipboard text take them, there with the team's name in place of the club's.
void EinzelergebnisseAnzeigen(Programmzustand& z, int mklnr, int runde, int disznr) {
    auto& liste = z.Form1.ListViewEErgKleerg;
    liste.Items.clear();
    z.eerg_liste.clear();
    const auto ergebnisse =
        z.db.Abfragen("SELECT DISTINCT Ringerg, Schnr, Vrnr, Mschnr FROM Schuetzenerg WHERE "
                      "Disznr=? AND Ergnr=? AND Mschklnr= ? ORDER BY Ringerg DESC;",
                      Zahlparameter(disznr, runde, mklnr));
    int position = 1;
    int vorigeRinge = 0;
    for (int r = 0; r < ergebnisse.Zeilen(); ++r) {
        const int ringe = ergebnisse.Int(r, 0);
        // Rows without rings are skipped before position is raised, so they take no place in the
        // ranking.
        if (ringe <= 0)
            continue;
        const int schnr = ergebnisse.Int(r, 1), vrnr = ergebnisse.Int(r, 2);
        auto name = Schuetzenname(z, schnr, vrnr);
        auto mannschaft = MschName(z, vrnr, ergebnisse.Int(r, 3));
        auto& zeile = liste.Add();
        zeile.SubItems = {Platztext(position, position > 1 && ringe == vorigeRinge), name,
                          mannschaft, Ringtext(z.zsfl_intdat.zehntelflag, ringe, "%3.1f", "%d")};
        // The row above has already copied both strings, so they can be moved here; moving them
        // earlier would leave its cells blank. The score stays in tenths of a ring, and one round
        // counts as one result.
        z.eerg_liste.push_back({.anzerg = 1,
                                .ringschnitt = static_cast<float>(ringe),
                                .schnr = schnr,
                                .name = std::move(name),
                                .vrname = std::move(mannschaft)});
        vorigeRinge = ringe;
        // The position also advances on equal scores: 950, 950, 940 run as 1, 2, 3, and only the
        // second is passed to Platztext as a tie.
        ++position;
    }
}

} // namespace

void DurchgangAnzeigen(Programmzustand& z, int mklnr, int kampfindex, int disznr) {
    const int runde = kampfindex + 1;
    PaarungenAnzeigen(z, mklnr, runde, disznr);
    EinzelergebnisseAnzeigen(z, mklnr, runde, disznr);
}

} // namespace zsf
