#include "print/tabellenzelle.h"

namespace zsf {
namespace {

bool Ziffer(char c) {
    return c >= '0' && c <= '9';
}

// The longest start of `text` that, followed by `ende`, is no wider than `platz`, without the
// blanks at its end. A number in the text (the year in "SG Au 1865") goes whole or not at all.
std::string Anfang(Druckflaeche& d, const std::string& text, const std::string& ende, int platz) {
    std::size_t passt = 0, zuviel = text.size() + 1; // so many characters do fit, do not
    while (zuviel - passt > 1) {
        const std::size_t mitte = passt + (zuviel - passt) / 2;
        if (d.TextWidth(text.substr(0, mitte) + ende) <= platz)
            passt = mitte;
        else
            zuviel = mitte;
    }
    if (passt < text.size() && Ziffer(text[passt]))
        while (passt > 0 && Ziffer(text[passt - 1]))
            --passt;
    while (passt > 0 && text[passt - 1] == ' ')
        --passt;
    return text.substr(0, passt);
}

// The numeral that ends a team's name, with the blank before it (" II" of "SV Tell II"); empty
// for other texts.
std::string Mannschaftsziffer(const std::string& text) {
    const auto blank = text.find_last_of(' ');
    if (blank == std::string::npos || blank + 1 == text.size() ||
        text.find_first_not_of("IVX", blank + 1) != std::string::npos)
        return "";
    return text.substr(blank);
}

// The text as `ZelleDrucken` prints it.
std::string Zellentext(Druckflaeche& d, int x, const std::string& text, int bis) {
    if (x + d.TextWidth(text) <= bis)
        return text;
    const int platz = bis - x - d.TextWidth(" ");
    const auto ziffer = Mannschaftsziffer(text);
    if (!ziffer.empty()) {
        const auto verein = Anfang(d, text.substr(0, text.size() - ziffer.size()), ziffer, platz);
        if (!verein.empty())
            return verein + ziffer;
    }
    return Anfang(d, text, "", platz);
}

} // namespace

void ZelleDrucken(Druckflaeche& d, int x, int y, const std::string& text, int bis) {
    const auto gekuerzt = Zellentext(d, x, text, bis);
    if (!gekuerzt.empty())
        d.TextOut(x, y, gekuerzt);
}

} // namespace zsf
