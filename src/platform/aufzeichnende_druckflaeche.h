#pragma once

#include "platform/aufzeichnende_zeichenflaeche.h"
#include "platform/druckflaeche.h"

#include <string>
#include <vector>

namespace zsf {

// A text as it was placed on a page.
struct GedruckterText {
    int seite = 0;
    int x = 0;
    int y = 0;
    int groesse = 0; // points
    std::string text;
    bool operator==(const GedruckterText&) const = default;
};

// A line from (x1, y1) to (x2, y2) on a page.
struct GedruckteLinie {
    int seite = 0;
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    int breite = 0; // pen width
    bool operator==(const GedruckteLinie&) const = default;
};

// The print surface of the tests: records every call with its values, and the texts and lines
// with their page. A text is as wide as its bytes times the font size, in device units.
class AufzeichnendeDruckflaeche : public Druckflaeche {
public:
    enum class Art {
        Title,
        Orientation,
        BeginDoc,
        NewPage,
        EndDoc,
        FontName,
        FontSize,
        PenWidth,
        TextOut,
        MoveTo,
        LineTo
    };
    struct Aufruf {
        Art art;
        int x = 0;
        int y = 0;
        int wert = 0; // font size, pen width, orientation (1: landscape)
        std::string text;
    };

    // The page size in portrait orientation; landscape swaps width and height.
    AufzeichnendeDruckflaeche(int breite, int hoehe) : breite_(breite), hoehe_(hoehe) {}

    void Title(const std::string& titel) override;
    void Orientation(Druckausrichtung ausrichtung) override;
    int PageWidth() const override;
    int PageHeight() const override;
    int PageNumber() const override { return seite_; }
    void BeginDoc() override;
    void NewPage() override;
    void EndDoc() override;
    void FontName(const std::string& name) override;
    void FontSize(int punkte) override;
    void PenWidth(int breite) override;
    void TextOut(int x, int y, const std::string& text) override;
    int TextWidth(const std::string& text) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    Zeichenflaeche& Zeichnen() override;

    // What was drawn on the pages as on a canvas.
    const AufzeichnendeZeichenflaeche& zeichnung() const { return zeichnung_; }

    const std::vector<Aufruf>& aufrufe() const { return aufrufe_; }
    // The texts and lines of the last job, worked out from the calls when asked for: recording
    // them twice would make long printouts measure the recording more than the printout.
    const std::vector<GedruckterText>& texte() const;
    const std::vector<GedruckteLinie>& linien() const;
    const std::string& titel() const { return titel_; }
    Druckausrichtung ausrichtung() const { return ausrichtung_; }
    int seiten() const { return seite_; } // pages of the last job
    int auftraege() const { return auftraege_; }

    // Forgets everything recorded, as a new surface of the same size; the memory is kept.
    void Leeren();

    // The first text that starts with `anfang`, or nullptr.
    const GedruckterText* Text(const std::string& anfang) const;

private:
    int breite_;
    int hoehe_;
    Druckausrichtung ausrichtung_ = Druckausrichtung::Hochformat;
    std::string titel_;
    int seite_ = 0;
    int auftraege_ = 0;
    int groesse_ = 0;
    std::vector<Aufruf> aufrufe_;
    AufzeichnendeZeichenflaeche zeichnung_;
    // Worked out from the first `ausgewertet_` calls.
    void Auswerten() const;
    mutable std::size_t ausgewertet_ = 0;
    mutable std::vector<GedruckterText> texte_;
    mutable std::vector<GedruckteLinie> linien_;
    struct Zustand {
        int seite = 0;
        int groesse = 0;
        int stift = 1;
        int x = 0;
        int y = 0;
    };
    mutable Zustand stand_;
};

} // namespace zsf
