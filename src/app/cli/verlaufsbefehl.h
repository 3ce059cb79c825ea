#pragma once

#include "app/cli/befehle.h"
#include "app/cli/kommandozeile.h"

namespace zsf {

struct Diagramm;

// `zsf verlauf [--disziplin N] --klasse NAME [--ringschnitt] (--pdf DATEI.pdf | --svg DATEI.svg
// | --text)`: a class's table course as a chart, or the numbers behind it round by round.
int VerlaufBefehl(const Aufruf& aufruf, const Ausgabe& ausgabe, const Grafikschreiber& grafik);

// Writes the chart into an SVG file on a light background.
int DiagrammAlsSvg(const std::string& datei, const Ausgabe& ausgabe, const Grafikschreiber& grafik,
                   const Diagramm& diagramm);

} // namespace zsf
