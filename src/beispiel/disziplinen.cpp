/*
 * Holds the profiles of the disciplines and draws scores from them in tenths of a ring: first a
 * shooter's usual score, then single results around it.
 */
#include "beispiel/disziplinen.h"

#include "beispiel/zufall.h"

#include <algorithm>

namespace zsf {

const std::array<Disziplinvorlage, 4> kDisziplinvorlagen = {{
    {"Luftgewehr", 1, 4360, 3700, 4120, 30, 1, 8, true},
    {"Luftpistole", 0, 4000, 3350, 3780, 40, 2, 7, false},
    {"KK-Gewehr 50m", 0, 3000, 2600, 2930, 35, 3, 6, false},
    {"Luftgewehr Auflage", 1, 3270, 2980, 3170, 18, 1, 6, false},
}};

int KoennenZiehen(Zufall& zufall, const Disziplinvorlage& disziplin) {
    const int spanne = disziplin.koennenBis - disziplin.koennenVon;
    // The mean of two draws makes the middle likelier than the ends: 3700 to 4120 centres on 3910.
    return disziplin.koennenVon + (zufall.Zwischen(0, spanne) + zufall.Zwischen(0, spanne)) / 2;
}

int ErgebnisZiehen(Zufall& zufall, const Disziplinvorlage& disziplin, int koennen) {
    const int w = disziplin.streuung;
    const int wert =
        koennen + zufall.Zwischen(-w, w) + zufall.Zwischen(-w, w) + zufall.Zwischen(-w, w);
    const int begrenzt = std::clamp(wert, disziplin.hoechstwert / 2, disziplin.hoechstwert);
    // Dividing and multiplying by 10 drops the tenths: 3747 becomes 3740.
    return disziplin.zehntelflag > 0 ? begrenzt : begrenzt / 10 * 10;
}

} // namespace zsf
