/*
 * Draws a line chart onto an abstract canvas: background, title, legend or names at the line ends,
 * grid, axes and the lines with their marks. Every distance is derived from the measured line
 * height, so the layout follows the font size. The layout runs from top to bottom and settles the
 * plot area before any value is mapped to a position, because the mapping reads that area. Texts
 * are shortened to the room they have, and axis steps are chosen so that the labels stay apart.
 */
#include "auswertung/diagramm_zeichnen.h"

#include "auswertung/diagramm.h"
#include "storage/sprintf.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace zsf {
namespace {

// Splits the number into its three bytes from high to low; the casts cut off the higher bits.
// 0xD55E00 gives 0xD5, 0x5E and 0x00.
constexpr Farbe Rgb(unsigned wert) {
    return {static_cast<std::uint8_t>(wert >> 16), static_cast<std::uint8_t>(wert >> 8),
            static_cast<std::uint8_t>(wert)};
}

// No text gets more of its bytes measured than a line could ever show.
constexpr std::size_t kHoechstensZeichen = 300;
// One byte in Windows-1252, the encoding of the chart's texts. There each character is one byte,
// so the shortening below can cut at any position.
constexpr const char* kAuslassung = "\x85"; // "…"

// Returns the text unchanged if it fits, otherwise its longest beginning that fits together with
// the ellipsis. A text over the byte limit gets the ellipsis even if its first 300 bytes would
// fit, since something is missing.
std::string Gekuerzt(Zeichenflaeche& f, const std::string& text, int breite) {
    std::string kurz = text.substr(0, kHoechstensZeichen);
    if (kurz.size() == text.size() && f.Textbreite(kurz) <= breite)
        return kurz;
    // Binary search: `passt` is the longest length found to fit, `zuviel` the shortest taken as
    // too long. It starts one above the full length so that the whole of `kurz` with the ellipsis
    // can be tried as well.
    std::size_t passt = 0, zuviel = kurz.size() + 1;
    while (zuviel - passt > 1) {
        const std::size_t mitte = (passt + zuviel) / 2;
        if (f.Textbreite(kurz.substr(0, mitte) + kAuslassung) <= breite)
            passt = mitte;
        else
            zuviel = mitte;
    }
    // If not even one character fits beside the ellipsis, nothing is drawn rather than a lone
    // ellipsis.
    return passt == 0 ? std::string() : kurz.substr(0, passt) + kAuslassung;
}

// A step of 1, 2 or 5 times a power of ten that divides `spanne` into at most `teile` parts;
// whole numbers only without decimals.
double Schrittweite(double spanne, int teile, int nachkommastellen) {
    // A span of 12 in at most 5 parts needs steps of 2.4 or more; the power of ten is 1, the
    // factors 1 and 2 are too small, so the step is 5. The lower bound of 1e-9 keeps the logarithm
    // away from zero.
    const double roh = spanne / std::max(1, teile);
    const double zehnerpotenz = std::pow(10.0, std::floor(std::log10(std::max(roh, 1e-9))));
    // Stays in force when even the factor 5 is too small: a raw step of 7 becomes 10.
    double schritt = 10 * zehnerpotenz;
    for (const double faktor : {1.0, 2.0, 5.0})
        if (faktor * zehnerpotenz >= roh) {
            schritt = faktor * zehnerpotenz;
            break;
        }
    // The smallest step the labels can tell apart: 1 without decimals, 0.1 with one. A finer step
    // would print the same label on neighbouring marks.
    const double kleinster = std::pow(10.0, -nachkommastellen);
    return std::max(schritt, kleinster);
}

struct Marken {
    std::vector<double> werte;
    int nachkommastellen = 0; // none where the step is whole
};

// Marks are multiples of the step, not offsets from the start of the axis: from 3 to 17 with step
// 5 they are 5, 10 and 15.
Marken Markenwerte(const Diagrammachse& a, int teile) {
    const double schritt = Schrittweite(a.bis - a.von, teile, a.nachkommastellen);
    Marken marken{.nachkommastellen = schritt >= 1 ? 0 : a.nachkommastellen};
    auto& werte = marken.werte;
    // The small tolerances, relative to the step, keep a mark that lies exactly on an end of the
    // axis despite rounding errors. A value that should be zero but misses it slightly is set to
    // 0.0, or its label could read "-0".
    for (double v = std::ceil(a.von / schritt - 1e-9) * schritt; v <= a.bis + schritt * 1e-9;
         v += schritt)
        werte.push_back(std::abs(v) < schritt * 1e-9 ? 0.0 : v);
    return marken;
}

std::string Markentext(int nachkommastellen, double wert) {
    // As "%.*f" writes it; the marks are measured often while they are thinned out.
    char puffer[64];
    // The characters written are not null-terminated, so the string is built from the range. If
    // the number does not fit the buffer, the formatted print takes over.
    const auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, wert,
                                              std::chars_format::fixed, nachkommastellen);
    return fehler == std::errc() ? std::string(puffer, ende)
                                 : Sprintf("%.*f", nachkommastellen, wert);
}

// An axis whose range is not empty, so that values map to positions.
Diagrammachse Gespreizt(Diagrammachse a) {
    // Also catches an end below the start, which is then ignored. A single value 7 becomes the
    // range 6.5 to 7.5 and so lands in the middle of the axis; without this the mapping would
    // divide by zero.
    if (!(a.bis > a.von)) {
        const double mitte = a.von;
        a.von = mitte - 0.5;
        a.bis = mitte + 0.5;
    }
    return a;
}

// One drawing of one chart. The object keeps references to the canvas, the chart and the colours,
// so these must outlive it. `Zeichnen` fills the measures and the plot area that the other methods
// rely on.
class Zeichnung {
public:
    Zeichnung(Zeichenflaeche& f, const Diagramm& d, const Diagrammrahmen& r,
              const Diagrammfarben& farben, int groesse)
        : f_(f), d_(d), r_(r), farben_(farben), groesse_(groesse), x_(Gespreizt(d.x)),
          y_(Gespreizt(d.y)) {}

    void Zeichnen() {
        f_.Rechteck(r_.x, r_.y, r_.breite, r_.hoehe, farben_.hintergrund);
        // The font has to be set before it is measured. The line height is at least 1 because the
        // number of y marks is found by dividing by it.
        f_.Schrift(groesse_, false);
        zh_ = std::max(1, f_.Zeilenhoehe());
        rand_ = zh_ / 2;
        // `oben` is the running upper edge: each block returns or adds the height it used. The
        // title leaves its larger bold font set, which is why the normal font is chosen again
        // before further text.
        int oben = Titel();
        const bool leer = std::none_of(d_.reihen.begin(), d_.reihen.end(),
                                       [](const auto& r) { return !r.punkte.empty(); });
        if (leer) {
            f_.Schrift(groesse_, false);
            Mittig(Gekuerzt(f_, d_.leertext, r_.breite - 2 * rand_),
                   (oben + Unten()) / 2 - zh_ / 2);
            return;
        }
        if (d_.beschriftung == Beschriftung::Legende)
            oben = Legende(oben);
        f_.Schrift(groesse_, false);
        // The y axis's title stands above the axis, its marks' labels left of it.
        f_.Text(r_.x + rand_, oben, Gekuerzt(f_, d_.y.titel, r_.breite - 2 * rand_), farben_.text);
        oben += zh_ + rand_;
        // Below the plot area two text rows stay free, for the mark labels and the title of the x
        // axis.
        flaeche_.y = oben;
        flaeche_.hoehe = Unten() - 2 * zh_ - rand_ - oben;
        const int namen = d_.beschriftung == Beschriftung::Linienende ? Namensbreite() : 0;
        // Allows one part per two line heights: an area 200 high with a line height of 16 gets at
        // most 6. The marks are needed this early because their widest label decides where the
        // plot area begins on the left.
        const auto ymarken = Markenwerte(y_, std::max(1, flaeche_.hoehe / (2 * zh_)));
        int markenbreite = 0;
        for (const double v : ymarken.werte)
            markenbreite =
                std::max(markenbreite, f_.Textbreite(Markentext(ymarken.nachkommastellen, v)));
        flaeche_.x = r_.x + rand_ + markenbreite + rand_;
        // Room for the marks at the lines' ends.
        flaeche_.breite = r_.x + r_.breite - rand_ - namen - Markengroesse() / 2 - flaeche_.x;
        // In a frame too small for a readable plot, only the texts drawn so far remain.
        if (flaeche_.breite < 2 * zh_ || flaeche_.hoehe < 2 * zh_)
            return;
        Achsen(ymarken);
        Linien();
    }

private:
    int Unten() const { return r_.y + r_.hoehe - rand_; }

    void Mittig(const std::string& text, int y) {
        f_.Text(r_.x + (r_.breite - f_.Textbreite(text)) / 2, y, text, farben_.text);
    }

    int Titel() {
        f_.Schrift(groesse_ + 3, true);
        const int hoehe = f_.Zeilenhoehe();
        Mittig(Gekuerzt(f_, d_.titel, r_.breite - 2 * rand_), r_.y + rand_);
        return r_.y + rand_ + hoehe + rand_;
    }

    int Linienbreite() const { return std::max(2, zh_ / 8); }
    int Markengroesse() const { return std::max(6, zh_ / 2); }

    void StilSetzen(std::size_t i) {
        const auto stil = ReihenstilFuer(farben_, i);
        f_.Stift(stil.farbe, Linienbreite(), stil.art);
    }

    // A piece of the line with its mark in the middle, as the legend shows it.
    void Muster(std::size_t i, int x, int y, int breite) {
        StilSetzen(i);
        f_.Linienzug({{x, y}, {x + breite, y}});
        f_.Marke({x + breite / 2, y}, Markengroesse(), ReihenstilFuer(farben_, i).form);
    }

    // Names in rows below the title, at most three rows; what does not fit is counted.
    int Legende(int oben) {
        f_.Schrift(groesse_, false);
        const int muster = 2 * zh_;
        const int links = r_.x + rand_, rechts = r_.x + r_.breite - rand_;
        constexpr int kZeilen = 3;
        int x = links, zeile = 0;
        for (std::size_t i = 0; i < d_.reihen.size(); ++i) {
            // A name gets at most a third of the row, so one long name cannot crowd out the
            // others.
            const auto name = Gekuerzt(f_, d_.reihen[i].name, (rechts - links) / 3);
            const int breite = muster + rand_ + f_.Textbreite(name) + zh_;
            // The first entry of a row never wraps, which would only leave an empty row behind.
            if (x > links && x + breite > rechts) {
                x = links;
                ++zeile;
            }
            const int y = oben + zeile * zh_;
            // In the last row six line heights are kept free for the count of the remaining names.
            // The current one is counted too: stopping at index 7 of 10 gives "und 3 weitere". The
            // last name needs no such reserve.
            if (zeile == kZeilen - 1 && i + 1 < d_.reihen.size() && x + breite + 6 * zh_ > rechts) {
                f_.Text(x, y, Sprintf("und %zu weitere", d_.reihen.size() - i), farben_.text);
                break;
            }
            Muster(i, x, y + zh_ / 2, muster);
            f_.Text(x + muster + rand_, y, name, farben_.text);
            x += breite;
        }
        // Counts the rows really used, so a short legend leaves more height to the plot.
        return oben + (zeile + 1) * zh_ + rand_;
    }

    int Namensbreite() {
        int breite = 0;
        for (const auto& r : d_.reihen)
            breite = std::max(breite, f_.Textbreite(r.name.substr(0, kHoechstensZeichen)));
        // The names take at most a quarter of the frame from the plot; longer ones are shortened
        // when they are drawn.
        return std::min(breite + Markengroesse() + rand_, r_.breite / 4);
    }

    // Linear mapping, valid only once the plot area is set. For an axis from 1 to 5 and an area
    // starting at 100 with width 400, the value 2 lands at 200.
    int X(double v) const {
        return flaeche_.x +
               static_cast<int>(std::lround((v - x_.von) / (x_.bis - x_.von) * flaeche_.breite));
    }
    // Positions grow downwards, so the share is turned round unless the axis is reversed. From 1
    // to 5 on an area at 50 with height 200, the value 2 lands at 200, or at 100 on a reversed
    // axis.
    int Y(double v) const {
        const double anteil = (v - y_.von) / (y_.bis - y_.von);
        return flaeche_.y +
               static_cast<int>(std::lround((y_.umgekehrt ? anteil : 1 - anteil) * flaeche_.hoehe));
    }

    void Achsen(const Marken& ymarken) {
        const int links = flaeche_.x, rechts = flaeche_.x + flaeche_.breite;
        const int oben = flaeche_.y, unten = flaeche_.y + flaeche_.hoehe;
        f_.Stift(farben_.gitter, 1, Strichart::Durchgezogen);
        for (const double v : ymarken.werte)
            f_.Linienzug({{links, Y(v)}, {rechts, Y(v)}});
        for (const double v : ymarken.werte) {
            const auto text = Markentext(ymarken.nachkommastellen, v);
            f_.Text(links - rand_ - f_.Textbreite(text), Y(v) - zh_ / 2, text, farben_.text);
        }
        // The labels at the two ends of the range serve as an estimate for the widest one. With a
        // label width of 20 and a line height of 16, an area 400 wide allows 400 / 36, so 11
        // parts.
        int breitestes = 0;
        for (const double v : {x_.von, x_.bis})
            breitestes = std::max(breitestes, f_.Textbreite(Markentext(x_.nachkommastellen, v)));
        const auto xmarken = Markenwerte(x_, flaeche_.breite / (breitestes + zh_));
        for (const double v : xmarken.werte) {
            const auto text = Markentext(xmarken.nachkommastellen, v);
            f_.Stift(farben_.gitter, 1, Strichart::Durchgezogen);
            f_.Linienzug({{X(v), oben}, {X(v), unten}});
            f_.Text(X(v) - f_.Textbreite(text) / 2, unten + rand_ / 2, text, farben_.text);
        }
        // Drawn after the grid, so that the axis lines cover the grid lines at the edge.
        f_.Stift(farben_.text, std::max(1, Linienbreite() / 2), Strichart::Durchgezogen);
        f_.Linienzug({{links, oben}, {links, unten}, {rechts, unten}});
        const auto titel = Gekuerzt(f_, d_.x.titel, flaeche_.breite);
        f_.Text(links + (flaeche_.breite - f_.Textbreite(titel)) / 2, unten + rand_ / 2 + zh_,
                titel, farben_.text);
    }

    void Linien() {
        // Keeps the index of the series, because series without points are skipped and sorting by
        // height changes the order again; name and colour are looked up by it.
        struct Ende {
            std::size_t reihe;
            Punkt punkt;
        };
        std::vector<Ende> enden;
        const int marke = Markengroesse();
        for (std::size_t i = 0; i < d_.reihen.size(); ++i) {
            const auto& reihe = d_.reihen[i];
            if (reihe.punkte.empty())
                continue;
            std::vector<Punkt> zug;
            zug.reserve(reihe.punkte.size());
            for (const auto& p : reihe.punkte)
                zug.push_back({X(p.x), Y(p.y)});
            // The style follows the index in the chart, empty series included, so the colours
            // agree with the legend.
            StilSetzen(i);
            f_.Linienzug(zug);
            // Marks where they stay apart, and always at the line's end.
            const auto form = ReihenstilFuer(farben_, i).form;
            std::optional<int> zuletzt;
            for (std::size_t j = 0; j < zug.size(); ++j) {
                // With marks of size 8 the distance is 24. Points at 0, 10, 30, 50 and 60 get
                // marks at 0, 30 and 60: 10 is too near the previous mark, 50 too near the end,
                // whose mark is always drawn.
                const bool frei = !zuletzt || zug[j].x - *zuletzt >= 3 * marke;
                const bool vorDemEnde = zug.back().x - zug[j].x >= 3 * marke;
                if (j + 1 == zug.size() || (frei && vorDemEnde)) {
                    f_.Marke(zug[j], marke, form);
                    zuletzt = zug[j].x;
                }
            }
            enden.push_back({i, zug.back()});
        }
        // The names come after all lines, so no line is drawn across a name.
        if (d_.beschriftung == Beschriftung::Linienende)
            Namen(enden);
    }

    // Each name beside its line's end, in the line's colour. Names that would cover each other
    // move apart; where there is no room for all, the names that do not fit are left out.
    template <typename Enden> void Namen(Enden enden) {
        // Works on its own copy. Lines that end at the same height keep the order of the series.
        std::stable_sort(enden.begin(), enden.end(),
                         [](const auto& a, const auto& b) { return a.punkt.y < b.punkt.y; });
        const int oben = flaeche_.y - zh_ / 2;
        // The first pass pushes names down, the second pushes them up from the lower edge. With a
        // line height of 16, wished positions 100, 104 and 106 become 100, 116 and 132; if the
        // lowest allowed is 120, the second pass makes them 88, 104 and 120.
        std::vector<int> y(enden.size());
        for (std::size_t i = 0; i < enden.size(); ++i)
            y[i] = std::max(enden[i].punkt.y - zh_ / 2, i > 0 ? y[i - 1] + zh_ : oben);
        for (std::size_t i = enden.size(); i-- > 0;)
            y[i] = std::min(y[i], i + 1 < enden.size() ? y[i + 1] - zh_ : Unten() - zh_);
        const int marke = Markengroesse();
        std::optional<int> frei;
        // If there are too many names, the second pass has pushed the upper ones beyond the top;
        // these are skipped, and the lower ones keep their places.
        for (std::size_t i = 0; i < enden.size(); ++i) {
            if (y[i] < oben || (frei && y[i] < *frei))
                continue;
            const auto& e = enden[i];
            const int x = e.punkt.x + marke;
            f_.Text(x, y[i], Gekuerzt(f_, d_.reihen[e.reihe].name, r_.x + r_.breite - rand_ - x),
                    ReihenstilFuer(farben_, e.reihe).farbe);
            frei = y[i] + zh_;
        }
    }

    Zeichenflaeche& f_;
    const Diagramm& d_;
    const Diagrammrahmen r_;
    const Diagrammfarben& farben_;
    const int groesse_;
    const Diagrammachse x_;
    const Diagrammachse y_;
    int zh_ = 1;
    int rand_ = 0;
    // The plot area without labels and titles. It is filled step by step in `Zeichnen`, and
    // positions computed earlier would be meaningless.
    Diagrammrahmen flaeche_;
};

} // namespace

// Has seven series colours, as the dark set does, so line styles begin to repeat their colours at
// the same index in both.
Diagrammfarben HelleDiagrammfarben() {
    return {Rgb(0xFFFFFF),
            Rgb(0x000000),
            Rgb(0xDDDDDD),
            {Rgb(0x0072B2), Rgb(0xD55E00), Rgb(0x009E73), Rgb(0xCC79A7), Rgb(0xE69F00),
             Rgb(0x56B4E9), Rgb(0x000000)}};
}

Diagrammfarben DunkleDiagrammfarben() {
    return {Rgb(0x1E1E1E),
            Rgb(0xF0F0F0),
            Rgb(0x444444),
            {Rgb(0x56B4E9), Rgb(0xE69F00), Rgb(0x2FC59B), Rgb(0xE08FC0), Rgb(0xF0E442),
             Rgb(0xFF7F3F), Rgb(0xF0F0F0)}};
}

// Colour and mark change with every series, the stroke only after all colours are used up. With
// seven colours, series 0 is solid with a circle, while series 7 has the same colour but is dashed
// with a square. The list of colours must not be empty, since its size is a divisor.
Reihenstil ReihenstilFuer(const Diagrammfarben& farben, std::size_t i) {
    constexpr Strichart kArten[] = {Strichart::Durchgezogen, Strichart::Gestrichelt,
                                    Strichart::Gepunktet, Strichart::StrichPunkt};
    constexpr Markenform kFormen[] = {Markenform::Kreis, Markenform::Quadrat, Markenform::Dreieck,
                                      Markenform::Raute, Markenform::Kreuz,   Markenform::Plus};
    const std::size_t farben_anzahl = farben.reihen.size();
    return {farben.reihen[i % farben_anzahl], kArten[(i / farben_anzahl) % 4], kFormen[i % 6]};
}

void DiagrammZeichnen(Zeichenflaeche& f, const Diagramm& d, const Diagrammrahmen& rahmen,
                      const Diagrammfarben& farben, int schriftgroesse) {
    // The temporary object lives until the drawing is done, so its references to the arguments
    // stay valid.
    Zeichnung(f, d, rahmen, farben, schriftgroesse).Zeichnen();
}

} // namespace zsf
