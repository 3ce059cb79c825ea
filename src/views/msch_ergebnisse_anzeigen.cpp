#include "views/msch_ergebnisse_anzeigen.h"

#include "zustand/programmzustand.h"

namespace zsf {

void MschErgebnisseAnzeigen(Programmzustand& z, int, int, int, int) {
    z.Form1.ListViewSAMschErg.FontSize = ListenSchriftgroesse(z.stammdaten);
}

} // namespace zsf
