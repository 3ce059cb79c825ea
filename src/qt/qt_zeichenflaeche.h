#pragma once

#include "platform/zeichenflaeche.h"

#include <QFont>
#include <QPen>

class QPainter;

namespace zsf {

// The chart canvas on an active QPainter: a widget, a printer page or an SVG file. Every call
// sets the painter's font or pen it needs, so the painter may be shared with other drawing.
class QtZeichenflaeche : public Zeichenflaeche {
public:
    explicit QtZeichenflaeche(QPainter& maler);

    void Schrift(int punkte, bool fett) override;
    int Textbreite(const std::string& text) override;
    int Zeilenhoehe() override;
    void Text(int x, int y, const std::string& text, Farbe farbe) override;
    void Stift(Farbe farbe, int breite, Strichart art) override;
    void Linienzug(const std::vector<Punkt>& punkte) override;
    void Marke(Punkt mitte, int groesse, Markenform form) override;
    void Rechteck(int x, int y, int breite, int hoehe, Farbe fuellung) override;

private:
    QPainter& maler_;
    QFont schrift_;
    QPen stift_;
};

} // namespace zsf
