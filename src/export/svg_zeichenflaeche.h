#pragma once

#include "platform/zeichenflaeche.h"

#include <string>
#include <vector>

namespace zsf {

// A canvas that writes SVG markup, for charts inside web pages: pixel units, texts in a sans
// serif font whose widths are estimated from the widths of common sans serif letters, since no
// font is at hand to measure. A colour of `benannte` is written as the page's custom property
// "--fN" (N its place in the list), so that the page's style sheet chooses it.
class SvgZeichenflaeche : public Zeichenflaeche {
public:
    SvgZeichenflaeche(int breite, int hoehe, std::vector<Farbe> benannte = {})
        : breite_(breite), hoehe_(hoehe), benannte_(std::move(benannte)) {}

    void Schrift(int punkte, bool fett) override;
    int Textbreite(const std::string& text) override;
    int Zeilenhoehe() override;
    void Text(int x, int y, const std::string& text, Farbe farbe) override;
    void Stift(Farbe farbe, int breite, Strichart art) override;
    void Linienzug(const std::vector<Punkt>& punkte) override;
    void Marke(Punkt mitte, int groesse, Markenform form) override;
    void Rechteck(int x, int y, int breite, int hoehe, Farbe fuellung) override;

    // The drawing as one `<svg>` element (UTF-8), named by `titel` (Windows-1252) for readers
    // that cannot see it.
    std::string Svg(const std::string& titel) const;

private:
    double Pixel() const { return punkte_ * 4.0 / 3.0; }
    // The pen's stroke attributes, appended to the element being written.
    void StiftAnhaengen();
    // The element's colour, for its fill, its stroke or both.
    void FarbeAnhaengen(Farbe farbe, bool fuellung, bool strich);

    int breite_;
    int hoehe_;
    std::vector<Farbe> benannte_;
    int punkte_ = 10;
    bool fett_ = false;
    Farbe farbe_;
    int stiftbreite_ = 1;
    Strichart art_ = Strichart::Durchgezogen;
    std::string inhalt_;
};

} // namespace zsf
