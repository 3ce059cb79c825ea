#include "views/klassen_ergebnisse_anzeigen.h"

#include "zustand/programmzustand.h"

namespace zsf {

void KlassenErgebnisseAnzeigen(Programmzustand& z, int, int, int, int) {
    z.Form1.ListViewMergKlerg.FontSize = ListenSchriftgroesse(z.stammdaten);
    z.Form1.ListViewEErgKleerg.FontSize = ListenSchriftgroesse(z.stammdaten);
}

} // namespace zsf
