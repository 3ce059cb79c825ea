/*
 * Prints the individual averages of a class below its team table. The table comes first and
 * returns the y for the section, whose rows then follow `eerg_liste` in its given order, so ranks
 * are positions in that list. When a page is full, the section title and column headings are
 * repeated and the rows go on below them.
 */
#include "print/klassen_druckteile.h"
#include "print/klassen_ergebnisse_drucken.h"
#include "print/tabellenzelle.h"
#include "standings/mschname.h"
#include "storage/sprintf.h"
#include "zustand/programmzustand.h"

namespace zsf {

void KlassenRingschnitteDrucken(Klassendruck& k, int y) {
    const int h = k.h();
    const int u = k.u();
    const auto titel =
        Sprintf("Ringschnitte Einzelwertung, Mindestanzahl Ergebnisse: %d", k.a.min_anzerg);
    const std::vector<Spaltenkopf> koepfe = {{"Rang", Versetzt(k.x(c1), -15, u)},
                                             {"Name", k.x(c2)},
                                             {"Mannschaft", Versetzt(k.x(c3), -5, u)},
                                             {"Ringschnitt", k.x(c4) - 6 * u},
                                             {"Erg", k.x(c4) + 4 * u}};
    y = Versetzt(KlassenTabelleDrucken(k.z, k.d, k.l, y, k.a), 5, h);
    y = AbschnittBeginnen(k, y, titel, koepfe);

    // A tied average leaves the rank empty; on a new page the comparison starts again from 0.
    float vorher = 0;
    for (std::size_t i = 0; i < k.z.eerg_liste.size(); ++i) {
        const auto& e = k.z.eerg_liste[i];
        // Averages of 952, 952 and 940 print the ranks 1, blank and 3. The test on i gives the
        // first row its rank even if its average is 0.
        const bool rangZeigen = i == 0 || e.ringschnitt != vorher;
        k.d.TextOut(k.x(c1) - 2 * u, y,
                    rangZeigen ? Sprintf("%4d", static_cast<int>(i) + 1) : std::string(" "));
        ZelleDrucken(k.d, k.x(c2), y, e.name, k.x(c3));
        ZelleDrucken(k.d, k.x(c3), y, MschName(k.z, e.vrnr, e.mschnr), k.x(c4) - 4 * u);
        // Averages are held in tenths of a ring, so 952 prints as 95.20.
        k.d.TextOut(k.x(c4) - 4 * u, y, Sprintf("%5.2f", e.ringschnitt * 0.1));
        k.d.TextOut(k.x(c4) + 5 * u, y, Sprintf("%d", e.anzerg));
        vorher = e.ringschnitt;
        y += h;
        if (y > k.l.unten - h) {
            y = AbschnittFortsetzen(k, titel, koepfe);
            vorher = 0;
        }
    }
}

} // namespace zsf
