/*
 * Draws the primitives of a chart (text, polylines, markers, filled rectangles) through a QPainter
 * it borrows and does not own. Schrift and Stift merely store a font and a pen; the drawing
 * methods hand them to the painter right before use. Text is measured with the same stored font on
 * the painter's own device, so the widths fit what Text draws afterwards.
 */
#include "qt/qt_zeichenflaeche.h"

#include "qt/qtext.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>

namespace zsf {
namespace {

QColor Farbwert(Farbe f) {
    return QColor(f.rot, f.gruen, f.blau);
}

Qt::PenStyle Linienart(Strichart art) {
    switch (art) {
    case Strichart::Gestrichelt:
        return Qt::DashLine;
    case Strichart::Gepunktet:
        return Qt::DotLine;
    case Strichart::StrichPunkt:
        return Qt::DashDotLine;
    case Strichart::Durchgezogen:
        break;
    }
    return Qt::SolidLine;
}

} // namespace

QtZeichenflaeche::QtZeichenflaeche(QPainter& maler) : maler_(maler) {
    // Round ends and joins keep sharp bends of a polyline from growing spikes when the pen is
    // wide.
    stift_.setCapStyle(Qt::RoundCap);
    stift_.setJoinStyle(Qt::RoundJoin);
}

void QtZeichenflaeche::Schrift(int punkte, bool fett) {
    schrift_.setPointSize(punkte);
    schrift_.setBold(fett);
}

int QtZeichenflaeche::Textbreite(const std::string& text) {
    // The device matters because sizes are in points: 10 points are about 13 units at 96 per inch
    // but about 83 at 600.
    return QFontMetrics(schrift_, maler_.device()).horizontalAdvance(QText(text));
}

int QtZeichenflaeche::Zeilenhoehe() {
    return QFontMetrics(schrift_, maler_.device()).height();
}

void QtZeichenflaeche::Text(int x, int y, const std::string& text, Farbe farbe) {
    maler_.setFont(schrift_);
    maler_.setPen(Farbwert(farbe));
    // drawText expects the baseline while y is the top of the line. With y = 100 and an ascent of
    // 12 the baseline lies at 112.
    maler_.drawText(x, y + QFontMetrics(schrift_, maler_.device()).ascent(), QText(text));
}

void QtZeichenflaeche::Stift(Farbe farbe, int breite, Strichart art) {
    stift_.setColor(Farbwert(farbe));
    stift_.setWidth(breite);
    stift_.setStyle(Linienart(art));
}

void QtZeichenflaeche::Linienzug(const std::vector<Punkt>& punkte) {
    QPolygon zug;
    zug.reserve(static_cast<qsizetype>(punkte.size()));
    for (const auto& p : punkte)
        zug << QPoint(p.x, p.y);
    maler_.setPen(stift_);
    maler_.setBrush(Qt::NoBrush);
    maler_.drawPolyline(zug);
}

void QtZeichenflaeche::Marke(Punkt mitte, int groesse, Markenform form) {
    // Integer division: a size of 7 gives r = 3, so the marker spans 6 units.
    const int r = groesse / 2;
    const QPoint m(mitte.x, mitte.y);
    QPen rand(stift_);
    // The outline stays solid even for a dashed series, as dashes would break up so small a shape.
    // Working on a copy leaves stift_ as set for the next Linienzug.
    rand.setStyle(Qt::SolidLine);
    maler_.setPen(rand);
    maler_.setBrush(stift_.color());
    switch (form) {
    case Markenform::Kreis:
        maler_.drawEllipse(m, r, r);
        break;
    case Markenform::Quadrat:
        maler_.drawRect(m.x() - r, m.y() - r, 2 * r, 2 * r);
        break;
    case Markenform::Dreieck:
        // y grows downwards, so -r is the tip on top: around (10, 10) with r = 3 the corners are
        // (10, 7), (13, 13) and (7, 13).
        maler_.drawPolygon(QPolygon({m + QPoint(0, -r), m + QPoint(r, r), m + QPoint(-r, r)}));
        break;
    case Markenform::Raute:
        maler_.drawPolygon(
            QPolygon({m + QPoint(0, -r), m + QPoint(r, 0), m + QPoint(0, r), m + QPoint(-r, 0)}));
        break;
    case Markenform::Kreuz:
        maler_.drawLine(m + QPoint(-r, -r), m + QPoint(r, r));
        maler_.drawLine(m + QPoint(-r, r), m + QPoint(r, -r));
        break;
    case Markenform::Plus:
        maler_.drawLine(m + QPoint(-r, 0), m + QPoint(r, 0));
        maler_.drawLine(m + QPoint(0, -r), m + QPoint(0, r));
        break;
    }
}

void QtZeichenflaeche::Rechteck(int x, int y, int breite, int hoehe, Farbe fuellung) {
    maler_.fillRect(x, y, breite, hoehe, Farbwert(fuellung));
}

} // namespace zsf
