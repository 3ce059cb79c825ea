#include "views/vereins_ergebnisse_anzeigen.h"

#include "zustand/programmzustand.h"

namespace zsf {

void VereinsErgebnisseAnzeigen(Programmzustand& z, int, int, int) {
    z.Form1.ListViewVErg.FontSize = ListenSchriftgroesse(z.stammdaten);
}

} // namespace zsf
