#pragma once

#include "platform/zeichenflaeche.h"

#include <cstddef>
#include <vector>

namespace zsf {

struct Diagramm;

// Colours for a light or a dark background. The lines' colours stay apart for readers with any
// common colour blindness; marks and line styles tell the lines apart as well.
struct Diagrammfarben {
    Farbe hintergrund;
    Farbe text;
    Farbe gitter;
    std::vector<Farbe> reihen;
};

Diagrammfarben HelleDiagrammfarben();
Diagrammfarben DunkleDiagrammfarben();

struct Reihenstil {
    Farbe farbe;
    Strichart art = Strichart::Durchgezogen;
    Markenform form = Markenform::Kreis;
};

// Colour, line style and mark of the line with index `i`: no two of the first 84 lines look
// alike.
Reihenstil ReihenstilFuer(const Diagrammfarben& farben, std::size_t i);

struct Diagrammrahmen {
    int x = 0;
    int y = 0;
    int breite = 0;
    int hoehe = 0;
};

// Draws the chart into the frame: background, title, legend, axes with their marks and titles,
// the lines with their marks, and the lines' names. Sizes follow the canvas's font sizes from
// `schriftgroesse` (points), so the same chart fits a window, a page and an SVG file. Texts too
// long for their place are cut; marks are thinned out until their labels do not overlap.
void DiagrammZeichnen(Zeichenflaeche& f, const Diagramm& d, const Diagrammrahmen& rahmen,
                      const Diagrammfarben& farben, int schriftgroesse = 9);

} // namespace zsf
