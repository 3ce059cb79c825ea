/*
 * Prints one round of a class: its matches with the team results, then the individual results from
 * `eerg_liste`. The match list hands its end position to the individual list, which starts below
 * it and can run over several pages. `eerg_liste` is neither sorted nor filtered here, so its
 * order decides the ranks.
 */
#include "print/druckabfragen.h"
#include "print/klassen_druckteile.h"
#include "print/klassen_ergebnisse_drucken.h"
#include "print/tabellenzelle.h"
#include "standings/mschname.h"
#include "storage/sprintf.h"
#include "views/einzel_ergebnisse_formate.h"
#include "zustand/programmzustand.h"

namespace zsf {
namespace {

// The class's matches of the round; no page break in this list. Returns the y below them.
int PaarungenDrucken(Klassendruck& k, int y) {
    const auto& a = k.a;
    const int runde = a.kampfindex + 1;
    const auto paarungen = RundenPaarungen(k.z.db, a.disznr, a.mklnr, runde);
    // This x is both where the result starts and the right limit passed for the guest team's cell,
    // so the two have to move together.
    const int ergebnis_x = k.x(c8) - 3 * k.u();
    for (int p = 0; p < paarungen.Zeilen(); ++p) {
        const int heimvrnr = paarungen.Int(p, 0), heimmschnr = paarungen.Int(p, 1);
        const int gastvrnr = paarungen.Int(p, 2), gastmschnr = paarungen.Int(p, 3);
        // A club number of 0 or below marks a bye: that side prints the "frei" text and no team
        // name is looked up.
        ZelleDrucken(k.d, k.x(c6), y,
                     heimvrnr <= 0 ? std::string("frei = ") : MschName(k.z, heimvrnr, heimmschnr),
                     k.x(c7));
        ZelleDrucken(k.d, k.x(c7), y,
                     gastvrnr <= 0 ? std::string(" = frei") : MschName(k.z, gastvrnr, gastmschnr),
                     ergebnis_x);
        const int heim =
            Mannschaftsergebnis(k.z.db, a.mklnr, heimvrnr, heimmschnr, a.disznr, runde);
        const int gast =
            Mannschaftsergebnis(k.z.db, a.mklnr, gastvrnr, gastmschnr, a.disznr, runde);
        // The result is left out while both sides stand at 0, so such a match shows its teams
        // without a "0 - 0". One side above 0 is enough to print both figures.
        if (heim != 0 || gast != 0)
            k.d.TextOut(ergebnis_x, y,
                        a.zehntelflag > 0 ? Sprintf("%6.1f - %6.1f", heim * 0.1, gast * 0.1)
                                          : Sprintf("%d - %d", heim / 10, gast / 10));
        y += k.h();
    }
    return y;
}

} // namespace

void KlassenDurchgangDrucken(Klassendruck& k, int y) {
    auto& d = k.d;
    const auto& l = k.l;
    const int h = k.h();
    d.TextOut(l.links, y, "Mannschaftsergebnisse:");
    y += h;
    QuerlinieDrucken(d, l, y);
    const int linie = KopfzeileDrucken(d, l, y,
                                       {{"Heimmannschaft", k.x(c6)},
                                        {"Gastmannschaft", Versetzt(k.x(c7), -5, k.u())},
                                        {"Ringe", k.x(c8)}});
    y = PaarungenDrucken(k, Versetzt(linie, 3, h));

    y = Versetzt(y, 5, h);
    QuerlinieDrucken(d, l, y);
    y = KlassenEergKopfDrucken(d, l, y + h);

    // The rank stands on the first row of every page and wherever the result changes.
    bool seitenanfang = true;
    // The first row of a page prints its rank through `seitenanfang`, so this start value never
    // decides whether a rank appears.
    float vorher = 0;
    for (std::size_t i = 0; i < k.z.eerg_liste.size(); ++i) {
        const auto& e = k.z.eerg_liste[i];
        // Ranks are list positions, so ties leave gaps: results 3800, 3800 and 3750 print 1, blank
        // and 3. If a page starts with the second of them, it prints 2.
        const bool rangZeigen = seitenanfang || e.ringschnitt != vorher;
        seitenanfang = false;
        d.TextOut(k.x(c1), y,
                  rangZeigen ? Sprintf("%3d", static_cast<int>(i) + 1) : std::string(" "));
        ZelleDrucken(d, k.x(c2), y, e.name, k.x(c3));
        ZelleDrucken(d, k.x(c3), y, e.vrname, k.x(c4));
        d.TextOut(k.x(c4), y, Ringtext(k.a.zehntelflag, e.ringschnitt, "%6.1f ", "%d"));
        vorher = e.ringschnitt;
        y += h;
        // Three lines are kept free above the lower edge. The column headings are printed again on
        // the new page, and the next row continues from the y they return.
        if (y > l.unten - 3 * h) {
            y = k.Seitenwechsel(0);
            y = KlassenEergKopfDrucken(d, l, y + h);
            seitenanfang = true;
        }
    }
}

} // namespace zsf
