/*
 * Turns drawing calls into SVG markup. Shapes and texts are collected in separate strings which
 * Svg joins, so texts lie above all shapes whatever the order of calls. Successive lines and marks
 * of one style share a single path, written out when the style changes or a rectangle comes; texts
 * of one look share a group in the same way. Named colours become numbered classes, for which
 * SvgKlassenCss writes the rules, so the numbering there and in Farbattribut must agree.
 */
#include "export/svg_zeichenflaeche.h"

#include "export/html.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace zsf {
namespace {

// Numbers in tenths, written with one decimal where they have one.
struct Zehntel {
    // Holds the plain value, which is rounded only on writing: 14.67 appears as 14.7 and 12.0 as
    // 12.
    double wert;
};

// The pieces of the markup appended in turn: texts, whole numbers, tenths and colours. A site's
// charts run to many megabytes, so this does without formatting.
void Stueck(std::string& s, std::string_view text) {
    s += text;
}

void Stueck(std::string& s, int zahl) {
    char puffer[16];
    // to_chars writes no terminating zero, so the end it returns gives the length.
    const auto ende = std::to_chars(puffer, puffer + sizeof puffer, zahl).ptr;
    s.append(puffer, ende);
}

void Stueck(std::string& s, Zehntel z) {
    // Rounding comes first and everything else works on whole tenths. Thus -0.34 becomes -3 and is
    // written as "-0.3", while -0.04 becomes 0 and gets no minus sign.
    const long zehntel = std::lround(z.wert * 10);
    if (zehntel < 0)
        s += '-';
    Stueck(s, static_cast<int>(std::labs(zehntel) / 10));
    if (zehntel % 10 != 0) {
        s += '.';
        s += static_cast<char>('0' + std::labs(zehntel) % 10);
    }
}

void Stueck(std::string& s, Farbe f) {
    constexpr const char* kZiffern = "0123456789abcdef";
    s += '#';
    // Each part is split into its upper and lower four bits: 200 gives 12 and 8, written as "c8".
    for (const unsigned anteil : {f.rot, f.gruen, f.blau}) {
        s += kZiffern[anteil >> 4];
        s += kZiffern[anteil & 15];
    }
}

// Appends from left to right, choosing Stueck by the type of each piece. A single char would be
// taken as a whole number and written as its code, so it has to be passed as a string_view.
template <typename... Teile> void Anhaengen(std::string& s, const Teile&... teile) {
    (Stueck(s, teile), ...);
}

// The width of a letter in a sans serif font, in parts of the font size.
double Zeichenbreite(unsigned char c) {
    if (std::string_view(" .,:;'|!il\xB7").find(static_cast<char>(c)) != std::string_view::npos)
        return 0.28;
    if (std::string_view("fjtrI()[]-/").find(static_cast<char>(c)) != std::string_view::npos)
        return 0.34;
    // Tested before the range of capitals, which would otherwise give M and W the narrower 0.68.
    if (c == 'm' || c == 'w' || c == 'M' || c == 'W' || c == 0x85)
        return 0.85;
    if (c >= 'A' && c <= 'Z')
        return 0.68;
    if (c >= 0xC0 && c <= 0xDE)
        return 0.68; // capitals with accents
    return 0.56;
}

// The stroke width where it is not the style sheet's 1.
std::string Strichbreite(int breite) {
    std::string s;
    if (breite != 1)
        Anhaengen(s, " stroke-width=\"", breite, "\"");
    return s;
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

std::string SvgZeichenflaeche::Farbattribut(Farbe farbe, char art) const {
    std::string s;
    // A named colour gives a class from the letter and its place in the list, such as "s2"; any
    // other gives a declaration such as "stroke:#c80000;". The semicolon at its end is how
    // Farbattribute tells the two apart.
    const auto benannt = std::find(benannte_.begin(), benannte_.end(), farbe);
    if (benannt == benannte_.end())
        Anhaengen(s, art == 'f' ? "fill:" : "stroke:", farbe, ";");
    else
        Anhaengen(s, std::string_view(&art, 1), static_cast<int>(benannt - benannte_.begin()));
    return s;
}

namespace {

// The colour attributes from the pieces of Farbattribut: classes, or a style where a colour is
// unnamed, which the style sheet's rules for the shapes cannot override.
std::string Farbattribute(const std::string& fuellung, const std::string& strich) {
    std::string klassen, stil;
    for (const auto* teil : {&fuellung, &strich}) {
        if (teil->empty())
            continue;
        if (teil->back() == ';')
            stil += *teil;
        else
            klassen += (klassen.empty() ? "" : " ") + *teil;
    }
    std::string s;
    if (!klassen.empty())
        s += " class=\"" + klassen + "\"";
    if (!stil.empty())
        s += " style=\"" + stil + "\"";
    return s;
}

} // namespace

void SvgZeichenflaeche::Text(int x, int y, const std::string& text, Farbe farbe) {
    std::string gruppe = Farbattribute(Farbattribut(farbe, 'f'), {});
    Anhaengen(gruppe, " font-size=\"", Zehntel{Pixel()}, "\"",
              fett_ ? " font-weight=\"bold\"" : "");
    // The group always contains a font size, so an empty textgruppe_ can only mean that no group
    // is open yet. The group opened last stays open until Svg closes it.
    if (gruppe != textgruppe_) {
        if (!textgruppe_.empty())
            texte_ += "</g>";
        Anhaengen(texte_, "<g", gruppe, ">");
        textgruppe_ = std::move(gruppe);
    }
    // The baseline lies about four fifths of the font size below the line's top.
    Anhaengen(texte_, "<text x=\"", x, "\" y=\"", static_cast<int>(std::lround(y + 0.9 * Pixel())),
              "\">", HtmlText(text), "</text>");
}

void SvgZeichenflaeche::Stift(Farbe farbe, int breite, Strichart art) {
    farbe_ = farbe;
    stiftbreite_ = breite;
    art_ = art;
}

void SvgZeichenflaeche::Pfad(const std::string& stil) {
    if (stil == stil_ && !pfad_.empty())
        return;
    // Has to come before the new style is stored, because the path collected so far is written out
    // with the old one.
    PfadSchliessen();
    stil_ = stil;
}

void SvgZeichenflaeche::PfadSchliessen() {
    if (!pfad_.empty())
        Anhaengen(formen_, "<path", stil_, " d=\"", pfad_, "\"/>");
    pfad_.clear();
    befehl_ = 0;
}

// In SVG, further coordinates after a move are read as lines, so a move writes its letter even
// straight after another move.
void SvgZeichenflaeche::Befehl(char befehl) {
    // A command repeats itself for further coordinates.
    if (befehl != befehl_ || befehl == 'm' || befehl == 'M')
        pfad_ += befehl;
    befehl_ = befehl;
}

void SvgZeichenflaeche::Koordinate(int zahl) {
    // A space is needed only where two numbers would run together: 3 and 4 become "3 4", but 3 and
    // -4 become "3-4", the minus sign separating them.
    if (zahl >= 0 && !pfad_.empty() && pfad_.back() >= '0' && pfad_.back() <= '9')
        pfad_ += ' ';
    Stueck(pfad_, zahl);
}

void SvgZeichenflaeche::Ziehen(Punkt p) {
    // The first move of a path is absolute, later ones are relative to the current position, which
    // keeps the numbers short.
    if (pfad_.empty()) {
        Befehl('M');
        Koordinate(p.x);
        Koordinate(p.y);
    } else {
        Befehl('m');
        Koordinate(p.x - stelle_.x);
        Koordinate(p.y - stelle_.y);
    }
    // The start is kept too, for Schliessen to return to.
    stelle_ = anfang_ = p;
}

void SvgZeichenflaeche::Linie(Punkt p) {
    const int dx = p.x - stelle_.x, dy = p.y - stelle_.y;
    // Tested first, so a line to the current position becomes "h0" and is not dropped; Marke draws
    // its dots this way.
    if (dy == 0) {
        Befehl('h');
        Koordinate(dx);
    } else if (dx == 0) {
        Befehl('v');
        Koordinate(dy);
    } else {
        Befehl('l');
        Koordinate(dx);
        Koordinate(dy);
    }
    stelle_ = p;
}

void SvgZeichenflaeche::Schliessen() {
    pfad_ += 'z';
    befehl_ = 'z';
    // After a z the SVG position is the start of the closed figure, and without this the next
    // relative move would be measured from the wrong point.
    stelle_ = anfang_;
}

void SvgZeichenflaeche::Linienzug(const std::vector<Punkt>& punkte) {
    if (punkte.empty())
        return;
    const int b = stiftbreite_;
    std::string stil = Farbattribute({}, Farbattribut(farbe_, 's')) + Strichbreite(b);
    // Dashes and gaps grow with the pen: width 1 gives dashes of 4 and gaps of 2, width 3 dashes
    // of 12 and gaps of 6. Dots are b / 2 + 1 long in whole numbers, so at least 1.
    switch (art_) {
    case Strichart::Gestrichelt:
        Anhaengen(stil, " stroke-dasharray=\"", 4 * b, " ", 2 * b, "\"");
        break;
    case Strichart::Gepunktet:
        Anhaengen(stil, " stroke-dasharray=\"", b / 2 + 1, " ", 2 * b, "\"");
        break;
    case Strichart::StrichPunkt:
        Anhaengen(stil, " stroke-dasharray=\"", 4 * b, " ", 2 * b, " ", b / 2 + 1, " ", 2 * b,
                  "\"");
        break;
    case Strichart::Durchgezogen:
        break;
    }
    // Comes before the first move, since it may empty the path, and Ziehen decides by that whether
    // to move absolutely.
    Pfad(stil);
    Ziehen(punkte.front());
    for (std::size_t i = 1; i < punkte.size(); ++i)
        Linie(punkte[i]);
}

void SvgZeichenflaeche::Marke(Punkt m, int groesse, Markenform form) {
    // Halved in whole numbers, so sizes 6 and 7 both give 3, and a dot a stroke of 2 * 3 + 1 = 7,
    // the same on either side of the middle.
    const int r = groesse / 2;
    const auto strich = Farbattribut(farbe_, 's');
    switch (form) {
    case Markenform::Kreis:
    case Markenform::Quadrat:
        // A line of no length is a dot as wide as its stroke: the filled mark with its outline.
        Pfad(Farbattribute({}, strich) + Strichbreite(2 * r + 1) +
             (form == Markenform::Quadrat ? " stroke-linecap=\"square\"" : ""));
        Ziehen(m);
        Linie(m);
        break;
    case Markenform::Dreieck:
        Pfad(Farbattribute(Farbattribut(farbe_, 'f'), strich));
        Ziehen({m.x, m.y - r});
        Linie({m.x + r, m.y + r});
        Linie({m.x - r, m.y + r});
        Schliessen();
        break;
    case Markenform::Raute:
        Pfad(Farbattribute(Farbattribut(farbe_, 'f'), strich));
        Ziehen({m.x, m.y - r});
        Linie({m.x + r, m.y});
        Linie({m.x, m.y + r});
        Linie({m.x - r, m.y});
        Schliessen();
        break;
    case Markenform::Kreuz:
        Pfad(Farbattribute({}, strich) + Strichbreite(stiftbreite_));
        // Two moves within one path keep the strokes of the cross unconnected.
        Ziehen({m.x - r, m.y - r});
        Linie({m.x + r, m.y + r});
        Ziehen({m.x - r, m.y + r});
        Linie({m.x + r, m.y - r});
        break;
    case Markenform::Plus:
        Pfad(Farbattribute({}, strich) + Strichbreite(stiftbreite_));
        Ziehen({m.x - r, m.y});
        Linie({m.x + r, m.y});
        Ziehen({m.x, m.y - r});
        Linie({m.x, m.y + r});
        break;
    }
}

void SvgZeichenflaeche::Rechteck(int x, int y, int breite, int hoehe, Farbe fuellung) {
    // The rectangle goes straight to the finished shapes, so the lines drawn before it must be
    // written out first or they would end up on top of it.
    PfadSchliessen();
    formen_ += "<rect";
    // Zero is the default for x and y in SVG and can be left out.
    if (x != 0)
        Anhaengen(formen_, " x=\"", x, "\"");
    if (y != 0)
        Anhaengen(formen_, " y=\"", y, "\"");
    Anhaengen(formen_, " width=\"", breite, "\" height=\"", hoehe, "\"",
              Farbattribute(Farbattribut(fuellung, 'f'), {}), "/>");
}

// Changes nothing in the drawing: the open path and the open text group are completed only in the
// returned text. The given attributes are inserted as they are, so they must be finished markup
// starting with a space.
std::string SvgZeichenflaeche::Svg(const std::string& titel, const std::string& attribute) const {
    std::string svg;
    svg.reserve(formen_.size() + pfad_.size() + texte_.size() + 300);
    Anhaengen(svg, "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 ", breite_, " ", hoehe_,
              "\" width=\"", breite_, "\" height=\"", hoehe_, "\" role=\"img\"", attribute,
              "><title>", HtmlText(titel), "</title>", formen_);
    if (!pfad_.empty())
        Anhaengen(svg, "<path", stil_, " d=\"", pfad_, "\"/>");
    Anhaengen(svg, texte_, textgruppe_.empty() ? "" : "</g>", "</svg>\n");
    return svg;
}

std::string SvgKlassenCss(const std::string& bereich, std::size_t anzahl) {
    // SVG fills a path in black by default, so lines without a fill class need fill:none. The
    // class rules that follow outweigh this one and still fill the marks.
    std::string css = bereich + " svg{font-family:\"Liberation Sans\",Arial,Helvetica,sans-serif}" +
                      bereich + " path{fill:none;stroke-linecap:round;stroke-linejoin:round}";
    // The count must cover all named colours, or a class written by Farbattribut would have no
    // rule. The colours themselves come from the page's variables --f0, --f1 and so on.
    for (std::size_t i = 0; i < anzahl; ++i) {
        const int n = static_cast<int>(i);
        Anhaengen(css, bereich, " .f", n, "{fill:var(--f", n, ")}", bereich, " .s", n,
                  "{stroke:var(--f", n, ")}");
    }
    return css;
}

} // namespace zsf
