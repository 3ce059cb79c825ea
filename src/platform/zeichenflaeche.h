#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zsf {

struct Farbe {
    std::uint8_t rot = 0;
    std::uint8_t gruen = 0;
    std::uint8_t blau = 0;
    bool operator==(const Farbe&) const = default;
};

struct Punkt {
    int x = 0;
    int y = 0;
    bool operator==(const Punkt&) const = default;
};

enum class Strichart { Durchgezogen, Gestrichelt, Gepunktet, StrichPunkt };

enum class Markenform { Kreis, Quadrat, Dreieck, Raute, Kreuz, Plus };

// A canvas for charts: on a window, a printed page or an SVG file. Coordinates are device units
// of the canvas, x to the right and y downwards; a text placed at (x, y) has the top-left corner
// of its line there. Texts are Windows-1252 bytes, font sizes points.
class Zeichenflaeche {
public:
    virtual ~Zeichenflaeche() = default;

    virtual void Schrift(int punkte, bool fett) = 0;
    virtual int Textbreite(const std::string& text) = 0; // in the current font
    virtual int Zeilenhoehe() = 0;                       // of the current font
    virtual void Text(int x, int y, const std::string& text, Farbe farbe) = 0;

    // Lines and the outlines of marks are drawn with the pen.
    virtual void Stift(Farbe farbe, int breite, Strichart art) = 0;
    virtual void Linienzug(const std::vector<Punkt>& punkte) = 0;
    // A mark of `groesse` units around `mitte`, filled with the pen's colour.
    virtual void Marke(Punkt mitte, int groesse, Markenform form) = 0;
    virtual void Rechteck(int x, int y, int breite, int hoehe, Farbe fuellung) = 0;
};

} // namespace zsf
