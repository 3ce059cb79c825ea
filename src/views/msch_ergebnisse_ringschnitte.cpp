#include "standings/merg_sortdaten_berechnen.h"
#include "storage/sprintf.h"
#include "views/msch_ergebnisse_modi.h"
#include "zustand/programmzustand.h"

namespace zsf {

// Teams without rings are left out. Equal averages share the rank of the first of them; the
// next different average shows its own position.
void RingschnitteFuellen(Programmzustand& z, int kampfindex, int disznr) {
    MergSortdatenBerechnen(z, kampfindex, disznr);
    auto& liste = z.Form1.ListViewSAMschErg;
    liste.Items.clear();
    int position = 1;
    float vorheriger = 0;
    for (const auto& m : z.merg_liste) {
        if (m.ringschnitt > 0) {
            const float schnitt = static_cast<float>(m.ringschnitt * 0.1);
            const bool gleichauf = !liste.Items.empty() && schnitt == vorheriger;
            liste.Items.push_back(
                {"",
                 {gleichauf ? "      " : Sprintf("  %3d   ", position),
                  Sprintf("  %s  ", m.mschname.c_str()), Sprintf("  %s  ", m.klname.c_str()),
                  Sprintf("  %6.2f  ", schnitt), Sprintf("%d", m.anzerg)}});
            vorheriger = schnitt;
        }
        ++position;
    }
}

} // namespace zsf
