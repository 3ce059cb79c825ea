#include "views/msch_tabellen_anzeigen.h"

#include "zustand/programmzustand.h"

namespace zsf {

void MschTabellenAnzeigen(Programmzustand& z, int, int) {
    z.Form1.ListViewMschTabelle.FontSize = ListenSchriftgroesse(z.stammdaten);
}

} // namespace zsf
