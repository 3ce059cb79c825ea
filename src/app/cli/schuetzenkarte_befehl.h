#pragma once

#include "app/cli/kommandozeile.h"

namespace zsf {

// `zsf schuetze PASSNR [--verein NR] [--disziplin N] [--pdf DATEI.pdf | --svg DATEI.svg]`: the
// shooter's card as the clipboard text of the card window, its printout into a PDF file, or the
// course chart of its first discipline into an SVG file.
int SchuetzeBefehl(const Aufruf& aufruf, const Ausgabe& ausgabe, const Grafikschreiber& grafik);

} // namespace zsf
