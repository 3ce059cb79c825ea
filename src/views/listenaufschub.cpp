#include "views/listenaufschub.h"

namespace zsf {

bool JetztFuellen(Listenaufschub& aufschub, unsigned ziele) {
    if (aufschub.aktiv) {
        aufschub.offen |= ziele;
        return false;
    }
    aufschub.offen &= ~ziele;
    return true;
}

unsigned GeleseneZiele(int reiter) {
    switch (reiter) {
    case 0:
        return kTabellenliste | kMschTabellen;
    case 1:
        return kMannschaftsliste | kTermin | kMergListe;
    case 2:
        return kEinzelliste | kEergListe;
    case 3:
        return kKlassenlisten | kMschTabellen | kEergListe;
    case 4:
        return kVereinsliste;
    default:
        return ~0u;
    }
}

} // namespace zsf
