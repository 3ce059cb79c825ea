/*
 * Appends each call to one list in call order, across jobs, and keeps beside it only the state
 * that measuring and page numbering need. The placed texts and lines are derived later: texte()
 * and linien() let Auswerten replay the calls not yet replayed, with its own page, font size, pen
 * and position. Chart drawing goes to a separate canvas, which is told the current page when it is
 * fetched.
 */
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

// Width and height swap at the query, so a 1000 x 1400 surface is 1400 wide in landscape.
int AufzeichnendeDruckflaeche::PageWidth() const {
    return ausrichtung_ == Druckausrichtung::Querformat ? hoehe_ : breite_;
}

int AufzeichnendeDruckflaeche::PageHeight() const {
    return ausrichtung_ == Druckausrichtung::Querformat ? breite_ : hoehe_;
}

// The replay counter and replay state must go back together with the calls; a counter left behind
// would make Auswerten skip the first calls recorded afterwards.
void AufzeichnendeDruckflaeche::Leeren() {
    ausrichtung_ = Druckausrichtung::Hochformat;
    titel_.clear();
    seite_ = auftraege_ = groesse_ = 0;
    aufrufe_.clear();
    ausgewertet_ = 0;
    texte_.clear();
    linien_.clear();
    stand_ = {};
    zeichnung_ = {};
}

// The page number restarts with each job, while the job count and the recorded calls go on
// growing.
void AufzeichnendeDruckflaeche::BeginDoc() {
    seite_ = 1;
    ++auftraege_;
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
    aufrufe_.push_back({.art = Art::PenWidth, .wert = breite});
}

void AufzeichnendeDruckflaeche::TextOut(int x, int y, const std::string& text) {
    aufrufe_.push_back({.art = Art::TextOut, .x = x, .y = y, .wert = groesse_, .text = text});
}

// "abc" at 10 points is 30 units wide; before the first FontSize every width is 0.
int AufzeichnendeDruckflaeche::TextWidth(const std::string& text) {
    return static_cast<int>(text.size()) * groesse_;
}

void AufzeichnendeDruckflaeche::MoveTo(int x, int y) {
    aufrufe_.push_back({.art = Art::MoveTo, .x = x, .y = y});
}

void AufzeichnendeDruckflaeche::LineTo(int x, int y) {
    aufrufe_.push_back({.art = Art::LineTo, .x = x, .y = y});
}

// The canvas learns its page only here, so it has to be fetched again after NewPage, or its
// drawings are recorded on the earlier page.
Zeichenflaeche& AufzeichnendeDruckflaeche::Zeichnen() {
    zeichnung_.Seite(seite_);
    return zeichnung_;
}

// Const because it only brings the mutable caches up to date; the counter stays at the end of the
// list, so a second query without new calls costs nothing.
void AufzeichnendeDruckflaeche::Auswerten() const {
    auto& s = stand_;
    for (; ausgewertet_ < aufrufe_.size(); ++ausgewertet_) {
        const Aufruf& a = aufrufe_[ausgewertet_];
        switch (a.art) {
        case Art::BeginDoc:
            s.seite = 1;
            // Drops the previous job's results, so the lists cover the last job only; font size
            // and pen width carry over.
            texte_.clear();
            linien_.clear();
            break;
        case Art::NewPage:
            ++s.seite;
            break;
        case Art::FontSize:
            s.groesse = a.wert;
            break;
        case Art::PenWidth:
            s.stift = a.wert;
            break;
        case Art::TextOut:
            texte_.push_back({s.seite, a.x, a.y, s.groesse, a.text});
            break;
        case Art::MoveTo:
            s.x = a.x;
            s.y = a.y;
            break;
        case Art::LineTo:
            // A line starts where the last move or line ended: MoveTo(0, 0), LineTo(10, 0),
            // LineTo(10, 5) gives a second line from (10, 0) to (10, 5).
            linien_.push_back({s.seite, s.x, s.y, a.x, a.y, s.stift});
            s.x = a.x;
            s.y = a.y;
            break;
        default:
            break;
        }
    }
}

const std::vector<GedruckterText>& AufzeichnendeDruckflaeche::texte() const {
    Auswerten();
    return texte_;
}

const std::vector<GedruckteLinie>& AufzeichnendeDruckflaeche::linien() const {
    Auswerten();
    return linien_;
}

// Searching backwards from position 0 can match only at the very start. The pointer refers into
// the cached list and may dangle once further calls have been replayed.
const GedruckterText* AufzeichnendeDruckflaeche::Text(const std::string& anfang) const {
    for (const auto& t : texte())
        if (t.text.rfind(anfang, 0) == 0)
            return &t;
    return nullptr;
}

} // namespace zsf
