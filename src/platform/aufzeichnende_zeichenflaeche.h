#pragma once

#include "platform/zeichenflaeche.h"

#include <string>
#include <vector>

namespace zsf {

struct GezeichneterText {
    int seite = 0;
    int x = 0;
    int y = 0;
    int groesse = 0; // points
    bool fett = false;
    std::string text;
    Farbe farbe;
};

struct GezeichneterLinienzug {
    int seite = 0;
    std::vector<Punkt> punkte;
    Farbe farbe;
    int breite = 0;
    Strichart art = Strichart::Durchgezogen;
};

struct GezeichneteMarke {
    int seite = 0;
    Punkt mitte;
    int groesse = 0;
    Markenform form = Markenform::Kreis;
    Farbe farbe;
};

struct GezeichnetesRechteck {
    int seite = 0;
    int x = 0;
    int y = 0;
    int breite = 0;
    int hoehe = 0;
    Farbe farbe;
};

// The canvas of the tests: records what is drawn, with the page it is drawn on. A text is as
// wide as its bytes times the font size and its line twice the font size high, in device units.
class AufzeichnendeZeichenflaeche : public Zeichenflaeche {
public:
    void Schrift(int punkte, bool fett) override;
    int Textbreite(const std::string& text) override;
    int Zeilenhoehe() override;
    void Text(int x, int y, const std::string& text, Farbe farbe) override;
    void Stift(Farbe farbe, int breite, Strichart art) override;
    void Linienzug(const std::vector<Punkt>& punkte) override;
    void Marke(Punkt mitte, int groesse, Markenform form) override;
    void Rechteck(int x, int y, int breite, int hoehe, Farbe fuellung) override;

    void Seite(int seite) { seite_ = seite; } // the page what follows is drawn on

    const std::vector<GezeichneterText>& texte() const { return texte_; }
    const std::vector<GezeichneterLinienzug>& linienzuege() const { return linienzuege_; }
    const std::vector<GezeichneteMarke>& marken() const { return marken_; }
    const std::vector<GezeichnetesRechteck>& rechtecke() const { return rechtecke_; }
    // The first text that starts with `anfang`, or nullptr.
    const GezeichneterText* Text(const std::string& anfang) const;

private:
    int seite_ = 0;
    int groesse_ = 10;
    bool fett_ = false;
    Farbe farbe_;
    int breite_ = 1;
    Strichart art_ = Strichart::Durchgezogen;
    std::vector<GezeichneterText> texte_;
    std::vector<GezeichneterLinienzug> linienzuege_;
    std::vector<GezeichneteMarke> marken_;
    std::vector<GezeichnetesRechteck> rechtecke_;
};

} // namespace zsf
