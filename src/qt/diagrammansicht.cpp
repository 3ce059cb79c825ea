/*
 * Keeps a chart and paints it in full on every paint event, so that size, palette and font changes
 * need no handling of their own.
 */
#include "qt/diagrammansicht.h"

#include "auswertung/diagramm_zeichnen.h"
#include "qt/qt_zeichenflaeche.h"

#include <QPainter>
#include <QPalette>

#include <algorithm>

namespace zsf {

DiagrammAnsicht::DiagrammAnsicht(QWidget* eltern) : QWidget(eltern) {
    setObjectName("Diagramm");
    setMinimumSize(320, 200);
}

void DiagrammAnsicht::Zeigen(Diagramm diagramm) {
    diagramm_ = std::move(diagramm);
    // Only schedules the painting; several calls in a row may end in one.
    update();
}

void DiagrammAnsicht::paintEvent(QPaintEvent*) {
    QPainter maler(this);
    maler.setRenderHint(QPainter::Antialiasing);
    QtZeichenflaeche flaeche(maler);
    // The point size is -1 for a font sized in pixels, so 8 is the lower limit.
    DiagrammZeichnen(flaeche, diagramm_, {0, 0, width(), height()}, DiagrammfarbenFuer(palette()),
                     std::max(8, font().pointSize()));
}

Diagrammfarben DiagrammfarbenFuer(const QPalette& palette) {
    return palette.color(QPalette::WindowText).lightness() >
                   palette.color(QPalette::Window).lightness()
               ? DunkleDiagrammfarben()
               : HelleDiagrammfarben();
}

} // namespace zsf
