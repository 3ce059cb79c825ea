#include "views/einzel_ergebnisse_anzeigen.h"

#include "zustand/programmzustand.h"

namespace zsf {

void EinzelErgebnisseAnzeigen(Programmzustand& z, int, int, int) {
    z.Form1.ListViewEErg.FontSize = ListenSchriftgroesse(z.stammdaten);
}

} // namespace zsf
