#pragma once

#include <QColor>

class QPalette;

namespace zsf {

// Colours of the result lists, of the competition director's line and of warnings. On a light
// palette they are the designed ones; on a dark palette (window text lighter than the window) they
// come from the palette, so that the text keeps a contrast of at least 4.5:1.
struct Farbschema {
    QColor listenhintergrund;
    QColor geradeZeile;   // rows 0, 2, 4, ...
    QColor ungeradeZeile; // rows 1, 3, 5, ...
    QColor leiterzeile;
    QColor warnung; // text that calls for attention, on the list background of the palette
};

Farbschema FarbschemaFuer(const QPalette& palette);

// The contrast ratio of two colours, from 1 (none) to 21 (black on white).
double Kontrast(const QColor& a, const QColor& b);

} // namespace zsf
