/*
 * Tracks which lists and containers are out of date while fills are postponed. Views ask
 * JetztFuellen before filling; GeleseneZiele gives the bits that a reader of the active tab can
 * compare with offen.
 */
#include "views/listenaufschub.h"

#include "views/tform1.h"

namespace zsf {

bool JetztFuellen(Listenaufschub& aufschub, unsigned ziele) {
    if (aufschub.aktiv) {
        aufschub.offen |= ziele;
        return false;
    }
    // Only the bits in ziele are cleared; marks left by other views stay.
    aufschub.offen &= ~ziele;
    return true;
}

unsigned GeleseneZiele(const TForm1& f) {
    switch (f.PageControl1.ActivePageIndex) {
    case 0:
        return kTabellenliste | kMschTabellen;
    case 1:
        return kMannschaftsliste | kTermin | kMergListe;
    case 2:
        return kEinzelliste | kEergListe;
    case 3:
        // the round's individual scores (0), the table with the ring averages (1) or with the
        // pairings (2)
        switch (f.RadioGroupKlergSortart.ItemIndex) {
        case 0:
            return kKlassenlisten | kEergListe;
        case 1:
            return kKlassenlisten | kMschTabellen | kEergListe;
        case 2:
            return kKlassenlisten | kMschTabellen;
        default:
            // An unknown mode counts as reading everything, so no open mark is overlooked.
            return ~0u;
        }
    case 4:
        return kVereinsliste;
    default:
        return ~0u;
    }
}

} // namespace zsf
