#include "print/tabellenzelle.h"

namespace zsf {

std::string Zellentext(Druckflaeche& d, int x, const std::string& text, int bis) {
    if (x + d.TextWidth(text) <= bis)
        return text;
    // The longest start that fits: `passt` characters do, `zuviel` do not.
    const int platz = bis - x - d.TextWidth(" ");
    std::size_t passt = 0, zuviel = text.size();
    while (zuviel - passt > 1) {
        const std::size_t mitte = passt + (zuviel - passt) / 2;
        if (d.TextWidth(text.substr(0, mitte)) <= platz)
            passt = mitte;
        else
            zuviel = mitte;
    }
    while (passt > 0 && text[passt - 1] == ' ')
        --passt;
    return text.substr(0, passt);
}

void ZelleDrucken(Druckflaeche& d, int x, int y, const std::string& text, int bis) {
    const auto gekuerzt = Zellentext(d, x, text, bis);
    if (!gekuerzt.empty())
        d.TextOut(x, y, gekuerzt);
}

} // namespace zsf
