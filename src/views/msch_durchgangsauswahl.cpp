/*
 * Rebuilds a round selector, adding the entries before the selection because the index refers to
 * the new list.
 */
#include "views/msch_durchgangsauswahl.h"

#include "storage/sprintf.h"
#include "views/steuerelemente.h"

namespace zsf {

void DurchgangsauswahlFuellen(ComboBox& auswahl, int durchgaenge, int kampfindex) {
    auswahl.Clear();
    // The wide counter can pass the largest int, so the loop ends.
    for (long long nr = 1; nr <= durchgaenge; ++nr)
        auswahl.Items.push_back(Sprintf("%lld", nr));
    auswahl.Auswaehlen(kampfindex);
}

} // namespace zsf
