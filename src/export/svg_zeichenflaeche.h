#pragma once

#include "platform/zeichenflaeche.h"

#include <string>
#include <vector>

namespace zsf {

// A canvas that writes compact SVG markup, for charts inside web pages: pixel units, texts in a
// sans serif font whose widths are estimated from the widths of common sans serif letters, since
// no font is at hand to measure. A colour of `benannte` is written as the classes "fN" (fill) and
// "sN" (stroke), N its place in the list, which the site's style sheet (SvgKlassenCss) maps to
// the page's custom property "--fN", so that the page's colour scheme chooses it. Lines and marks
// of one style drawn in a row share one path; the texts lie above all shapes, those of one font
// and colour in a row in one group.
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
    // that cannot see it; `attribute` (e.g. ` aria-describedby="..."`) go into its tag.
    std::string Svg(const std::string& titel, const std::string& attribute = {}) const;

private:
    double Pixel() const { return punkte_ * 4.0 / 3.0; }
    // The colour as a class of `art` ('f' fill, 's' stroke), or as the attribute when unnamed.
    std::string Farbattribut(Farbe farbe, char art) const;
    // Continues the open path when its style is `stil`, else ends it and opens one.
    void Pfad(const std::string& stil);
    void PfadSchliessen();
    void Ziehen(Punkt p);
    void Linie(Punkt p);
    void Schliessen();
    void Befehl(char befehl);
    void Koordinate(int zahl);

    int breite_;
    int hoehe_;
    std::vector<Farbe> benannte_;
    int punkte_ = 10;
    bool fett_ = false;
    Farbe farbe_;
    int stiftbreite_ = 1;
    Strichart art_ = Strichart::Durchgezogen;
    std::string formen_;     // the finished shapes
    std::string stil_;       // the attributes of the open path
    std::string pfad_;       // its data
    char befehl_ = 0;        // its last command
    Punkt stelle_;           // and where it stands
    Punkt anfang_;           // where its last piece began
    std::string texte_;      // the texts, in groups
    std::string textgruppe_; // the attributes of the open group
};

// The style sheet's rules for the drawings inside `bereich` (a selector): the font, the shapes'
// defaults and the classes of the first `anzahl` colours.
std::string SvgKlassenCss(const std::string& bereich, std::size_t anzahl);

} // namespace zsf
