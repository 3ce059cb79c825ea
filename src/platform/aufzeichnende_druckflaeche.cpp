#include "platform/aufzeichnende_druckflaeche.h"

namespace zsf {

void AufzeichnendeDruckflaeche::Title(const std::string& titel) {
    titel_ = titel;
    aufrufe_.push_back({.art = Art::Title, .text = titel});
}

void AufzeichnendeDruckflaeche::Orientation(Druckausrichtung ausrichtung) {
    ausrichtung_ = ausrichtung;
    aufrufe_.push_back(
        {.art = Art::Orientation, .wert = ausrichtung == Druckausrichtung::Querformat ? 1 : 0});
}

int AufzeichnendeDruckflaeche::PageWidth() const {
    return ausrichtung_ == Druckausrichtung::Querformat ? hoehe_ : breite_;
}

int AufzeichnendeDruckflaeche::PageHeight() const {
    return ausrichtung_ == Druckausrichtung::Querformat ? breite_ : hoehe_;
}

void AufzeichnendeDruckflaeche::Leeren() {
    ausrichtung_ = Druckausrichtung::Hochformat;
    titel_.clear();
    seite_ = auftraege_ = groesse_ = stiftX_ = stiftY_ = 0;
    stift_ = 1;
    aufrufe_.clear();
    texte_.clear();
    linien_.clear();
}

void AufzeichnendeDruckflaeche::BeginDoc() {
    seite_ = 1;
    ++auftraege_;
    texte_.clear();
    linien_.clear();
    aufrufe_.push_back({.art = Art::BeginDoc});
}

void AufzeichnendeDruckflaeche::NewPage() {
    ++seite_;
    aufrufe_.push_back({.art = Art::NewPage});
}

void AufzeichnendeDruckflaeche::EndDoc() {
    aufrufe_.push_back({.art = Art::EndDoc});
}

void AufzeichnendeDruckflaeche::FontName(const std::string& name) {
    aufrufe_.push_back({.art = Art::FontName, .text = name});
}

void AufzeichnendeDruckflaeche::FontSize(int punkte) {
    groesse_ = punkte;
    aufrufe_.push_back({.art = Art::FontSize, .wert = punkte});
}

void AufzeichnendeDruckflaeche::PenWidth(int breite) {
    stift_ = breite;
    aufrufe_.push_back({.art = Art::PenWidth, .wert = breite});
}

void AufzeichnendeDruckflaeche::TextOut(int x, int y, const std::string& text) {
    texte_.push_back({seite_, x, y, groesse_, text});
    aufrufe_.push_back({.art = Art::TextOut, .x = x, .y = y, .wert = groesse_, .text = text});
}

int AufzeichnendeDruckflaeche::TextWidth(const std::string& text) {
    return static_cast<int>(text.size()) * groesse_;
}

void AufzeichnendeDruckflaeche::MoveTo(int x, int y) {
    stiftX_ = x;
    stiftY_ = y;
    aufrufe_.push_back({.art = Art::MoveTo, .x = x, .y = y});
}

void AufzeichnendeDruckflaeche::LineTo(int x, int y) {
    linien_.push_back({seite_, stiftX_, stiftY_, x, y, stift_});
    stiftX_ = x;
    stiftY_ = y;
    aufrufe_.push_back({.art = Art::LineTo, .x = x, .y = y});
}

const GedruckterText* AufzeichnendeDruckflaeche::Text(const std::string& anfang) const {
    for (const auto& t : texte_)
        if (t.text.rfind(anfang, 0) == 0)
            return &t;
    return nullptr;
}

} // namespace zsf
