/*
 * Turns a page size and a Seitenvorgabe into absolute device positions.
 */
#include "print/drucklayout.h"

namespace zsf {

_drucklayout DrucklayoutBerechnen(int seitenbreite, int seitenhoehe, const Seitenvorgabe& v) {
    _drucklayout l;
    // A width of 4960 at 100 units gives 49, not 49.6; the right edge is then 4960 - 3 * 49 =
    // 4813.
    l.einheit = seitenbreite / v.einheiten_pro_breite;
    l.zeilenhoehe = seitenhoehe / v.zeilen_pro_hoehe;
    const int randzeile =
        v.rand_zeilen_pro_hoehe > 0 ? seitenhoehe / v.rand_zeilen_pro_hoehe : l.zeilenhoehe;
    l.links = v.links_einheiten * l.einheit;
    l.rechts = seitenbreite - v.rechts_einheiten * l.einheit;
    // The title starts three margin lines from the top, the footer five from the bottom.
    l.oben = 3 * randzeile;
    l.zeilen_pro_seite = v.zeilen_pro_seite;
    l.unten = seitenhoehe - 5 * randzeile;
    for (const int k : v.spalten_einheiten)
        l.spalten.push_back(l.links + k * l.einheit);
    return l;
}

} // namespace zsf
