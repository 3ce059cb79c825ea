#include "export/svg_zeichenflaeche.h"

#include "export/html.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace zsf {
namespace {

// Numbers in tenths, written with one decimal.
struct Zehntel {
    double wert;
};

// The pieces of the markup appended in turn: texts, whole numbers, tenths and colours. A site's
// charts run to many megabytes, so this does without formatting.
void Stueck(std::string& s, std::string_view text) {
    s += text;
}

void Stueck(std::string& s, int zahl) {
    char puffer[16];
    const auto ende = std::to_chars(puffer, puffer + sizeof puffer, zahl).ptr;
    s.append(puffer, ende);
}

void Stueck(std::string& s, Zehntel z) {
    const long zehntel = std::lround(z.wert * 10);
    if (zehntel < 0)
        s += '-';
    Stueck(s, static_cast<int>(std::labs(zehntel) / 10));
    s += '.';
    s += static_cast<char>('0' + std::labs(zehntel) % 10);
}

void Stueck(std::string& s, Farbe f) {
    constexpr const char* kZiffern = "0123456789abcdef";
    s += '#';
    for (const unsigned anteil : {f.rot, f.gruen, f.blau}) {
        s += kZiffern[anteil >> 4];
        s += kZiffern[anteil & 15];
    }
}

template <typename... Teile> void Anhaengen(std::string& s, const Teile&... teile) {
    (Stueck(s, teile), ...);
}

// The width of a letter in a sans serif font, in parts of the font size.
double Zeichenbreite(unsigned char c) {
    if (std::string_view(" .,:;'|!il\xB7").find(static_cast<char>(c)) != std::string_view::npos)
        return 0.28;
    if (std::string_view("fjtrI()[]-/").find(static_cast<char>(c)) != std::string_view::npos)
        return 0.34;
    if (c == 'm' || c == 'w' || c == 'M' || c == 'W' || c == 0x85)
        return 0.85;
    if (c >= 'A' && c <= 'Z')
        return 0.68;
    if (c >= 0xC0 && c <= 0xDE)
        return 0.68; // capitals with accents
    return 0.56;
}

} // namespace

void SvgZeichenflaeche::Schrift(int punkte, bool fett) {
    punkte_ = punkte;
    fett_ = fett;
}

int SvgZeichenflaeche::Textbreite(const std::string& text) {
    double breite = 0;
    for (const unsigned char c : text)
        breite += Zeichenbreite(c);
    return static_cast<int>(std::ceil(breite * Pixel() * (fett_ ? 1.08 : 1.0)));
}

int SvgZeichenflaeche::Zeilenhoehe() {
    return static_cast<int>(std::ceil(Pixel() * 1.2));
}

void SvgZeichenflaeche::Text(int x, int y, const std::string& text, Farbe farbe) {
    // The baseline lies about four fifths of the font size below the line's top.
    Anhaengen(inhalt_, "<text x=\"", x, "\" y=\"", Zehntel{y + 0.9 * Pixel()}, "\" font-size=\"",
              Zehntel{Pixel()}, "\"", fett_ ? " font-weight=\"bold\"" : "");
    FarbeAnhaengen(farbe, true, false);
    Anhaengen(inhalt_, ">", HtmlText(text), "</text>\n");
}

void SvgZeichenflaeche::Stift(Farbe farbe, int breite, Strichart art) {
    farbe_ = farbe;
    stiftbreite_ = breite;
    art_ = art;
}

void SvgZeichenflaeche::FarbeAnhaengen(Farbe farbe, bool fuellung, bool strich) {
    const auto benannt = std::find(benannte_.begin(), benannte_.end(), farbe);
    if (benannt == benannte_.end()) {
        if (fuellung)
            Anhaengen(inhalt_, " fill=\"", farbe, "\"");
        if (strich)
            Anhaengen(inhalt_, " stroke=\"", farbe, "\"");
        return;
    }
    // The property reaches fill and stroke as the current colour.
    Anhaengen(inhalt_, " style=\"color:var(--f", static_cast<int>(benannt - benannte_.begin()),
              ")\"", fuellung ? " fill=\"currentColor\"" : "",
              strich ? " stroke=\"currentColor\"" : "");
}

void SvgZeichenflaeche::StiftAnhaengen() {
    const int b = stiftbreite_;
    FarbeAnhaengen(farbe_, false, true);
    Anhaengen(inhalt_, " stroke-width=\"", b, "\"");
    switch (art_) {
    case Strichart::Gestrichelt:
        Anhaengen(inhalt_, " stroke-dasharray=\"", 4 * b, " ", 2 * b, "\"");
        break;
    case Strichart::Gepunktet:
        Anhaengen(inhalt_, " stroke-dasharray=\"", b / 2 + 1, " ", 2 * b, "\"");
        break;
    case Strichart::StrichPunkt:
        Anhaengen(inhalt_, " stroke-dasharray=\"", 4 * b, " ", 2 * b, " ", b / 2 + 1, " ", 2 * b,
                  "\"");
        break;
    case Strichart::Durchgezogen:
        break;
    }
    inhalt_ += " stroke-linecap=\"round\" stroke-linejoin=\"round\"";
}

void SvgZeichenflaeche::Linienzug(const std::vector<Punkt>& punkte) {
    inhalt_ += "<polyline fill=\"none\"";
    StiftAnhaengen();
    inhalt_ += " points=\"";
    for (std::size_t i = 0; i < punkte.size(); ++i)
        Anhaengen(inhalt_, i == 0 ? "" : " ", punkte[i].x, ",", punkte[i].y);
    inhalt_ += "\"/>\n";
}

void SvgZeichenflaeche::Marke(Punkt m, int groesse, Markenform form) {
    const int r = groesse / 2;
    const auto flaeche = [&] {
        FarbeAnhaengen(farbe_, true, true);
        inhalt_ += "/>\n";
    };
    const auto linie = [&] {
        FarbeAnhaengen(farbe_, false, true);
        Anhaengen(inhalt_, " stroke-width=\"", stiftbreite_, "\" stroke-linecap=\"round\"/>\n");
    };
    switch (form) {
    case Markenform::Kreis:
        Anhaengen(inhalt_, "<circle cx=\"", m.x, "\" cy=\"", m.y, "\" r=\"", r, "\"");
        flaeche();
        break;
    case Markenform::Quadrat:
        Anhaengen(inhalt_, "<rect x=\"", m.x - r, "\" y=\"", m.y - r, "\" width=\"", 2 * r,
                  "\" height=\"", 2 * r, "\"");
        flaeche();
        break;
    case Markenform::Dreieck:
        Anhaengen(inhalt_, "<polygon points=\"", m.x, ",", m.y - r, " ", m.x + r, ",", m.y + r, " ",
                  m.x - r, ",", m.y + r, "\"");
        flaeche();
        break;
    case Markenform::Raute:
        Anhaengen(inhalt_, "<polygon points=\"", m.x, ",", m.y - r, " ", m.x + r, ",", m.y, " ",
                  m.x, ",", m.y + r, " ", m.x - r, ",", m.y, "\"");
        flaeche();
        break;
    case Markenform::Kreuz:
        Anhaengen(inhalt_, "<path d=\"M", m.x - r, " ", m.y - r, "L", m.x + r, " ", m.y + r, "M",
                  m.x - r, " ", m.y + r, "L", m.x + r, " ", m.y - r, "\"");
        linie();
        break;
    case Markenform::Plus:
        Anhaengen(inhalt_, "<path d=\"M", m.x - r, " ", m.y, "L", m.x + r, " ", m.y, "M", m.x, " ",
                  m.y - r, "L", m.x, " ", m.y + r, "\"");
        linie();
        break;
    }
}

void SvgZeichenflaeche::Rechteck(int x, int y, int breite, int hoehe, Farbe fuellung) {
    Anhaengen(inhalt_, "<rect x=\"", x, "\" y=\"", y, "\" width=\"", breite, "\" height=\"", hoehe,
              "\"");
    FarbeAnhaengen(fuellung, true, false);
    inhalt_ += "/>\n";
}

std::string SvgZeichenflaeche::Svg(const std::string& titel) const {
    std::string svg;
    svg.reserve(inhalt_.size() + 300);
    Anhaengen(svg, "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 ", breite_, " ", hoehe_,
              "\" width=\"", breite_, "\" height=\"", hoehe_,
              "\" role=\"img\" font-family=\"Liberation Sans, Arial, Helvetica, sans-serif\">\n"
              "<title>",
              HtmlText(titel), "</title>\n", inhalt_, "</svg>\n");
    return svg;
}

} // namespace zsf
