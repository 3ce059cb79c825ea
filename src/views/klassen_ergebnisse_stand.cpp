/*
 * Shows the team table after a round above and the shooters' averages below, the latter read from
 * eerg_liste right after it is recomputed.
 */
#include "standings/eerg_sortdaten_berechnen.h"
#include "standings/mschname.h"
#include "storage/sprintf.h"
#include "views/einzel_ergebnisse_formate.h"
#include "views/klassen_ergebnisse_listen.h"
#include "zustand/programmzustand.h"

namespace zsf {

void StandAnzeigen(Programmzustand& z, int mklnr, int kampfindex, int disznr) {
    MannschaftstabelleAnzeigen(z, mklnr, kampfindex, disznr,
                               {false, "  %s  ", " %d : %d ", "  %4.1f  ", "  %d  ", "  %8.2f  "});

    // The class's shooters need at least one ring on average, whatever minimum the individual
    // results tab has set.
    EergSortdatenBerechnen(z, 1, mklnr, kampfindex, 1, z.zsfl_intdat.min_anzerg, disznr);
    auto& liste = z.Form1.ListViewEErgKleerg;
    liste.Items.clear();
    // Points into eerg_liste, so the list must not change during the loop.
    const _eerg_sortdaten* vorige = nullptr;
    int position = 0;
    for (const auto& e : z.eerg_liste) {
        ++position;
        // A tie needs exactly equal averages, not equal text: 933.33 and 933.34 both print as
        // 93.33 but do not tie.
        liste.Add().SubItems = {Platztext(position, vorige && e.ringschnitt == vorige->ringschnitt),
                                e.name, MschName(z, e.vrnr, e.mschnr),
                                Sprintf("  %5.2f  ", e.ringschnitt * 0.1), Sprintf("%d", e.anzerg)};
        vorige = &e;
    }
}

} // namespace zsf
