/*
 * Recomputes the standings of a class up to the chosen round and prints them as one table. The
 * computation writes to `msch_tabellen` in the shared program state, which is why `z` is not
 * const, and the rows are then read back from there. The y below the last row goes to the caller,
 * which places its own section under it.
 */
#include "print/klassen_druckteile.h"
#include "print/klassen_ergebnisse_drucken.h"
#include "print/tabellenzelle.h"
#include "standings/msch_tabellen_berechnen.h"
#include "standings/mschname.h"
#include "storage/sprintf.h"
#include "views/einzel_ergebnisse_formate.h"
#include "zustand/programmzustand.h"

namespace zsf {

// The table stands on one page: no page break inside it.
int KlassenTabelleDrucken(Programmzustand& z, Druckflaeche& d, const _drucklayout& l, int y,
                          const _druckauftrag& a) {
    const int h = l.zeilenhoehe;
    const int u = l.einheit;
    const auto x = [&](Klassenspalte s) { return l.spalten[s]; };
    d.FontSize(12);
    d.TextOut(l.links, y, "Mannschaftstabelle:");
    y += h;
    QuerlinieDrucken(d, l, y);
    const int linie = KopfzeileDrucken(d, l, y,
                                       {{"Rang", x(c5) - u},
                                        {"Mannschaft", x(c6)},
                                        {"Punkte", Versetzt(x(c7), -5, u)},
                                        {"Ringe", x(c9)},
                                        {"Erg", x(c8)},
                                        {"Schnitt", x(c10) + u}});
    y = Versetzt(linie, 5, h);

    MschTabelleBerechnen(z, a.mklnr, a.kampfindex, a.disznr);
    int rang = 1;
    // The class's rows are printed in the order in which the tables hold them; nothing is sorted
    // here.
    for (const auto& [nr, tabelle] : z.msch_tabellen)
        for (const auto& m : tabelle) {
            if (m.mklnr != a.mklnr)
                continue;
            // The rank counts printed rows only and runs on across the tables. Teams level with
            // each other still get different numbers.
            d.TextOut(x(c5), y, Sprintf("%d", rang++));
            ZelleDrucken(d, x(c6), y, MschName(z, m.vrnr, m.rmschnr), x(c7));
            d.TextOut(x(c7), y, Sprintf("%d : %d", m.pluspunkte, m.minuspunkte));
            d.TextOut(x(c9), y, Ringtext(a.zehntelflag, m.ringe, "%4.1f", "%4d"));
            // On paper this column stands last: c9 (rings) and c10 (average) both lie left of c8.
            d.TextOut(x(c8), y, Sprintf("%2d", m.anzerg));
            d.TextOut(x(c10), y, Sprintf("%8.2f", m.ringschnitt * 0.1));
            y += h;
        }
    return y;
}

} // namespace zsf
