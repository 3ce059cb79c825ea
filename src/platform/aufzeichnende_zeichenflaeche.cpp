/*
 * Holds the current page, font and pen and copies them into each record as it is drawn, so a later
 * change leaves earlier records as they were. Measuring depends on the font size alone, which
 * makes layouts predictable.
 */
#include "platform/aufzeichnende_zeichenflaeche.h"

#include <algorithm>

namespace zsf {

void AufzeichnendeZeichenflaeche::Schrift(int punkte, bool fett) {
    groesse_ = punkte;
    fett_ = fett;
}

// Four bytes at 10 points give 40.
int AufzeichnendeZeichenflaeche::Textbreite(const std::string& text) {
    return static_cast<int>(text.size()) * groesse_;
}

int AufzeichnendeZeichenflaeche::Zeilenhoehe() {
    return 2 * groesse_;
}

void AufzeichnendeZeichenflaeche::Text(int x, int y, const std::string& text, Farbe farbe) {
    texte_.push_back({seite_, x, y, groesse_, fett_, text, farbe});
}

void AufzeichnendeZeichenflaeche::Stift(Farbe farbe, int breite, Strichart art) {
    farbe_ = farbe;
    breite_ = breite;
    art_ = art;
}

void AufzeichnendeZeichenflaeche::Linienzug(const std::vector<Punkt>& punkte) {
    linienzuege_.push_back({seite_, punkte, farbe_, breite_, art_});
}

// A mark takes its colour from the pen, but not the pen's width or line style.
void AufzeichnendeZeichenflaeche::Marke(Punkt mitte, int groesse, Markenform form) {
    marken_.push_back({seite_, mitte, groesse, form, farbe_});
}

void AufzeichnendeZeichenflaeche::Rechteck(int x, int y, int breite, int hoehe, Farbe fuellung) {
    rechtecke_.push_back({seite_, x, y, breite, hoehe, fuellung});
}

// The pointer is into the growing list, so drawing another text may invalidate it.
const GezeichneterText* AufzeichnendeZeichenflaeche::Text(const std::string& anfang) const {
    const auto t = std::find_if(texte_.begin(), texte_.end(),
                                [&](const auto& t) { return t.text.starts_with(anfang); });
    return t == texte_.end() ? nullptr : &*t;
}

} // namespace zsf
