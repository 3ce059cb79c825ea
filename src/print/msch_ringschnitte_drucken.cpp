/*
 * Prints the ranking of the teams by ring average over as many pages as the list needs. The list
 * is recalculated in the program state first, then walked once, and a full page is closed with its
 * footer before the next one opens with title block and headings. The footer of the last page and
 * the end of the job are left to the caller.
 */
#include "print/msch_ergebnisse_drucken.h"
#include "print/msch_ergebnisse_druckteile.h"
#include "print/seitenelemente.h"
#include "print/tabellenzelle.h"
#include "standings/merg_sortdaten_berechnen.h"
#include "storage/sprintf.h"
#include "zustand/programmzustand.h"

namespace zsf {

// The column positions here are repeated in the row output of `MschRingschnitteDrucken`, so a
// change must be made in both. The font size is 12 on return, set by `SpaltenkopfDrucken`, and the
// rows depend on it.
int MergKopfDrucken(Druckflaeche& d, const _drucklayout& l, int y, const _druckauftrag& a,
                    int gesamt) {
    const int h = l.zeilenhoehe;
    const int u = l.einheit;
    const int L = l.links;
    d.FontSize(14);
    d.TextOut(L, Versetzt(y, -18, h),
              Sprintf("Mannschafts-Ringergebnisschnitte bis einschl. Durchgang Nr. %d ",
                      a.kampfindex + 1));
    const int y1 = y - h;
    BlattnummerDrucken(d, l, y1, gesamt);
    return SpaltenkopfDrucken(d, l, Versetzt(y1, 15, h),
                              {{"Rang", L + u},
                               {"Mannschaft", L + 8 * u},
                               {"Klasse", L + 38 * u},
                               {"Schnitt", L + 55 * u},
                               {"Erg", L + 68 * u}});
}

// Teams without an average stand at the end of the list and are not printed, but they count
// for the positions and for the page total.
void MschRingschnitteDrucken(Programmzustand& z, Druckflaeche& d, const _drucklayout& l,
                             const _druckauftrag& a, int oben) {
    MergSortdatenBerechnen(z, a.kampfindex, a.disznr);
    const auto& liste = z.merg_liste;
    const int anzahl = static_cast<int>(liste.size());
    const int proSeite = l.zeilen_pro_seite;
    // Rounds up: 101 teams at 50 per page give 150 / 50 = 3 pages. An empty list gives 0, and then
    // no page number is printed.
    const int gesamt = (anzahl + proSeite - 1) / proSeite;
    const int h = l.zeilenhoehe;
    const int u = l.einheit;
    const int L = l.links;

    int y = MergKopfDrucken(d, l, oben, a, gesamt);
    int zeile = 1, gedruckt = 0;
    float vorher = 0;
    for (int i = 0; i < anzahl; ++i) {
        const auto& m = liste[static_cast<std::size_t>(i)];
        if (m.ringschnitt > 0) {
            const float schnitt = static_cast<float>(m.ringschnitt * 0.1);
            // The rank is the position in the list, blank for a tie with the row before: averages
            // 3800, 3754, 3754, 3700 print as 1, 2, blank, 4. Comparing floats for equality works
            // here because equal integers go through the same conversion.
            const auto rang = i > 0 && schnitt == vorher ? std::string(" ") : Sprintf("%3d", i + 1);
            d.TextOut(L + u, y, rang);
            ZelleDrucken(d, L + 8 * u, y, m.mschname, L + 38 * u);
            ZelleDrucken(d, L + 38 * u, y, m.klname, L + 55 * u);
            d.TextOut(L + 55 * u, y, Sprintf("%6.2f", m.ringschnitt * 0.1));
            d.TextOut(L + 68 * u, y, Sprintf("%3d", m.anzerg));
            vorher = schnitt;
            ++zeile;
            ++gedruckt;
            y += h;
        }
        // A list that exactly fills the page opens no new one.
        if (zeile > proSeite && gedruckt < anzahl) {
            zeile = 1;
            FusszeileDrucken(z, d, l, a.disznr);
            d.NewPage();
            y = TitelblockDrucken(z, d, l, a.disznr);
            y = MergKopfDrucken(d, l, Versetzt(y, 3, h), a, gesamt);
        }
    }
}

} // namespace zsf
