/*
 * Prints the course of a class over its rounds: the team table first, then a section with a row
 * per match showing both teams and their results. The table hands back the y where the section
 * starts, and that y then moves on through rows, round gaps and page changes. Pairings and results
 * come from the database round by round; `eerg_liste` plays no part here.
 */
#include "print/druckabfragen.h"
#include "print/klassen_druckteile.h"
#include "print/klassen_ergebnisse_drucken.h"
#include "print/tabellenzelle.h"
#include "standings/mschname.h"
#include "storage/sprintf.h"
#include "zustand/programmzustand.h"

#include <algorithm>

namespace zsf {

// Matches with an unknown team on either side are left out; every round ends with half a line
// of space, also one without printed matches.
void KlassenBegegnungenDrucken(Klassendruck& k, int y) {
    const auto& a = k.a;
    const int h = k.h();
    // Title and headings are kept in variables because every continuation page prints them again.
    const std::string titel = "Mannschaftsergebnisse:";
    const std::vector<Spaltenkopf> koepfe = {{"Durchgang Nr.", k.x(c5) - 8 * k.u()},
                                             {"Heimmannschaft", k.x(c6)},
                                             {"Gastmannschaft", Versetzt(k.x(c7), -5, k.u())},
                                             {"Ringe", k.x(c8)}};
    y = Versetzt(KlassenTabelleDrucken(k.z, k.d, k.l, y, a), 5, h);
    y = AbschnittBeginnen(k, y, titel, koepfe);

    // `kampfindex` counts from 0 and rounds from 1: index 3 in a class of 10 rounds prints rounds
    // 1 to 4, in a class of 3 rounds it stops at 3.
    const int bis = std::min(KlassenDurchgaenge(k.z.db, a.mklnr, a.disznr), a.kampfindex + 1);
    for (int runde = 1; runde <= bis; ++runde) {
        const auto paarungen = VerlaufPaarungen(k.z.db, runde, a.mklnr, a.disznr);
        for (int p = 0; p < paarungen.Zeilen(); ++p) {
            const int heimvrnr = paarungen.Int(p, 0), heimmschnr = paarungen.Int(p, 1);
            const int gastvrnr = paarungen.Int(p, 2), gastmschnr = paarungen.Int(p, 3);
            const auto heim = MschName(k.z, heimvrnr, heimmschnr);
            const auto gast = MschName(k.z, gastvrnr, gastmschnr);
            if (heim.empty() || gast.empty())
                continue;
            const auto ergebnis = [&](int vrnr, int mschnr) {
                return ErsteZahl(k.z.db,
                                 "SELECT DISTINCT Ringerg FROM Mscherg WHERE Mklnr=? AND Vrnr=? "
                                 "AND Rmschnr=? AND Disznr=? AND Ergnr=?;",
                                 Zahlparameter(a.mklnr, vrnr, mschnr, a.disznr, runde));
            };
            const int heimringe = ergebnis(heimvrnr, heimmschnr);
            const int gastringe = ergebnis(gastvrnr, gastmschnr);
            k.d.TextOut(k.x(c5), y, Sprintf("%d", runde));
            ZelleDrucken(k.d, k.x(c6), y, heim, k.x(c7));
            ZelleDrucken(k.d, k.x(c7), y, gast, k.x(c11));
            // Results are held in tenths of a ring: 3725 prints as 372.5 with `zehntelflag` set,
            // otherwise as 372, because the integer division drops the tenth.
            k.d.TextOut(k.x(c11), y,
                        a.zehntelflag > 0
                            ? Sprintf("%4.1f- %4.1f", heimringe * 0.1, gastringe * 0.1)
                            : Sprintf("%d- %d", heimringe / 10, gastringe / 10));
            y += h;
            // The check comes after the row, so y is already the position of the next one, and the
            // new page starts before that row is drawn.
            if (y > k.l.unten - h)
                y = AbschnittFortsetzen(k, titel, koepfe);
        }
        y = Versetzt(y, 5, h);
    }
}

} // namespace zsf
