#pragma once

#include "app/cli/kommandozeile.h"

namespace zsf {

// `zsf schuetze PASSNR [--verein NR] [--disziplin N] [--pdf DATEI.pdf]`: the shooter's card as
// the clipboard text of the card window, or its printout into a PDF file with `pdf`.
int SchuetzeBefehl(const Aufruf& aufruf, const Ausgabe& ausgabe, const Grafikschreiber& grafik);

} // namespace zsf
