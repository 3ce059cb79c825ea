/*
 * Collects drawing calls as SVG elements in `inhalt_`, in call order, so that later shapes lie
 * over earlier ones. Schrift and Stift write nothing themselves: they set the font and the pen
 * that the following calls read. Svg wraps what has been gathered so far and leaves it in place.
 * Coordinates are whole pixels, while font sizes come in points and are converted by Pixel.
 */
#include "export/svg_zeichenflaeche.h"

#include "export/html.h"
#include "storage/sprintf.h"

#include <cmath>
#include <string_view>

namespace zsf {
namespace {

// Two digits per channel with a leading zero keep the value at six digits: 255, 128, 0 gives
// "#ff8000".
std::string Farbwert(Farbe f) {
    return Sprintf("#%02x%02x%02x", f.rot, f.gruen, f.blau);
}

// The width of a letter in a sans serif font, in parts of the font size.
double Zeichenbreite(unsigned char c) {
    // The first matching test decides, so the order matters: "I" gets 0.34 and "M" 0.85 before the
    // range of capitals could give them 0.68. The bytes are Windows-1252, where 0xB7 is the middle
    // dot and 0x85 the ellipsis.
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

// Sums the letter widths, scales them to pixels and rounds up. "Bild" at 12 points (16 pixels)
// gives 0.68 + 0.28 + 0.28 + 0.56 = 1.80, times 16 is 28.8, so 29; bold adds 8 percent and gives
// 32.
int SvgZeichenflaeche::Textbreite(const std::string& text) {
    double breite = 0;
    for (const unsigned char c : text)
        breite += Zeichenbreite(c);
    return static_cast<int>(std::ceil(breite * Pixel() * (fett_ ? 1.08 : 1.0)));
}

// At 12 points this is 16 * 1.2 = 19.2, rounded up to 20.
int SvgZeichenflaeche::Zeilenhoehe() {
    return static_cast<int>(std::ceil(Pixel() * 1.2));
}

// `y` is the top of the line, but SVG places text by its baseline. A tenth of the font size, half
// of the extra fifth in Zeilenhoehe, is left above the letters: at 12 points the baseline lies at
// y + 1.6 + 12.8 = y + 14.4.
void SvgZeichenflaeche::Text(int x, int y, const std::string& text, Farbe farbe) {
    // The baseline lies about four fifths of the font size below the line's top.
    inhalt_ +=
        Sprintf("<text x=\"%d\" y=\"%.1f\" font-size=\"%.1f\"%s fill=\"", x,
                y + 0.1 * Pixel() + 0.8 * Pixel(), Pixel(), fett_ ? " font-weight=\"bold\"" : "") +
        Farbwert(farbe) + "\">" + HtmlText(text) + "</text>\n";
}

void SvgZeichenflaeche::Stift(Farbe farbe, int breite, Strichart art) {
    farbe_ = farbe;
    stiftbreite_ = breite;
    art_ = art;
}

// Dashes and gaps grow with the pen: width 2 gives "8 4" dashed and "2 4" dotted. The + 1 keeps a
// dot at least one pixel long at width 1, where b / 2 is 0. Round caps lengthen each dash by half
// the width at both ends, so gaps look narrower than their number.
std::string SvgZeichenflaeche::StiftAttribute() const {
    const int b = stiftbreite_;
    std::string striche;
    switch (art_) {
    case Strichart::Gestrichelt:
        striche = Sprintf(" stroke-dasharray=\"%d %d\"", 4 * b, 2 * b);
        break;
    case Strichart::Gepunktet:
        striche = Sprintf(" stroke-dasharray=\"%d %d\"", b / 2 + 1, 2 * b);
        break;
    case Strichart::StrichPunkt:
        striche = Sprintf(" stroke-dasharray=\"%d %d %d %d\"", 4 * b, 2 * b, b / 2 + 1, 2 * b);
        break;
    case Strichart::Durchgezogen:
        break;
    }
    return " stroke=\"" + Farbwert(farbe_) + Sprintf("\" stroke-width=\"%d\"", b) + striche +
           " stroke-linecap=\"round\" stroke-linejoin=\"round\"";
}

// Without fill="none" SVG would fill the area that the line encloses with black. No points give an
// empty element that draws nothing.
void SvgZeichenflaeche::Linienzug(const std::vector<Punkt>& punkte) {
    inhalt_ += "<polyline fill=\"none\"" + StiftAttribute() + " points=\"";
    for (std::size_t i = 0; i < punkte.size(); ++i)
        inhalt_ += Sprintf(i == 0 ? "%d,%d" : " %d,%d", punkte[i].x, punkte[i].y);
    inhalt_ += "\"/>\n";
}

// The half size is a whole number, so the mark stays centred on `m`: size 7 gives r = 3 and a
// square 6 wide. Closed forms are filled in the pen's colour; cross and plus are lines in the
// pen's width. The pen's dash style is not applied to marks.
void SvgZeichenflaeche::Marke(Punkt m, int groesse, Markenform form) {
    const int r = groesse / 2;
    const std::string farbe = Farbwert(farbe_);
    const std::string flaeche = " fill=\"" + farbe + "\" stroke=\"" + farbe + "\"";
    const std::string linie =
        " stroke=\"" + farbe +
        Sprintf("\" stroke-width=\"%d\" stroke-linecap=\"round\"", stiftbreite_);
    switch (form) {
    case Markenform::Kreis:
        inhalt_ += Sprintf("<circle cx=\"%d\" cy=\"%d\" r=\"%d\"", m.x, m.y, r) + flaeche + "/>\n";
        break;
    case Markenform::Quadrat:
        inhalt_ += Sprintf("<rect x=\"%d\" y=\"%d\" width=\"%d\" height=\"%d\"", m.x - r, m.y - r,
                           2 * r, 2 * r) +
                   flaeche + "/>\n";
        break;
    case Markenform::Dreieck:
        inhalt_ += Sprintf("<polygon points=\"%d,%d %d,%d %d,%d\"", m.x, m.y - r, m.x + r, m.y + r,
                           m.x - r, m.y + r) +
                   flaeche + "/>\n";
        break;
    case Markenform::Raute:
        inhalt_ += Sprintf("<polygon points=\"%d,%d %d,%d %d,%d %d,%d\"", m.x, m.y - r, m.x + r,
                           m.y, m.x, m.y + r, m.x - r, m.y) +
                   flaeche + "/>\n";
        break;
    case Markenform::Kreuz:
        inhalt_ += Sprintf("<path d=\"M%d %dL%d %dM%d %dL%d %d\"", m.x - r, m.y - r, m.x + r,
                           m.y + r, m.x - r, m.y + r, m.x + r, m.y - r) +
                   linie + "/>\n";
        break;
    case Markenform::Plus:
        inhalt_ += Sprintf("<path d=\"M%d %dL%d %dM%d %dL%d %d\"", m.x - r, m.y, m.x + r, m.y, m.x,
                           m.y - r, m.x, m.y + r) +
                   linie + "/>\n";
        break;
    }
}

void SvgZeichenflaeche::Rechteck(int x, int y, int breite, int hoehe, Farbe fuellung) {
    inhalt_ +=
        Sprintf("<rect x=\"%d\" y=\"%d\" width=\"%d\" height=\"%d\" fill=\"", x, y, breite, hoehe) +
        Farbwert(fuellung) + "\"/>\n";
}

// The viewBox equals the pixel size, so one unit is one pixel until the style sheet shrinks the
// drawing to a narrow screen. `inhalt_` is already markup and must not be escaped again.
std::string SvgZeichenflaeche::Svg(const std::string& titel) const {
    return Sprintf("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 %d %d\" width=\"%d\" "
                   "height=\"%d\" role=\"img\" font-family=\"Liberation Sans, Arial, Helvetica, "
                   "sans-serif\">\n<title>",
                   breite_, hoehe_, breite_, hoehe_) +
           HtmlText(titel) + "</title>\n" + inhalt_ + "</svg>\n";
}

} // namespace zsf
