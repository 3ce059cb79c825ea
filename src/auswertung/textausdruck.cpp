/*
 * Splits a text into lines and prints them page by page. The number of pages is worked out before
 * the first one is printed, because each page shows the total.
 */
#include "auswertung/textausdruck.h"

#include "print/seitenelemente.h"
#include "print/tabellenzelle.h"

#include <algorithm>
#include <vector>

namespace zsf {

std::vector<std::string> TextZeilen(const std::string& text) {
    std::vector<std::string> zeilen;
    std::size_t anfang = 0;
    // Empty lines in between are kept, but a line break at the very end adds none:
    // "a\r\n\r\nb\r\n" gives "a", "" and "b".
    while (anfang < text.size()) {
        auto ende = text.find('\n', anfang);
        if (ende == std::string::npos)
            ende = text.size();
        auto zeile = text.substr(anfang, ende - anfang);
        if (!zeile.empty() && zeile.back() == '\r')
            zeile.pop_back();
        zeilen.push_back(std::move(zeile));
        anfang = ende + 1;
    }
    return zeilen;
}

void TextDrucken(const Programmzustand& z, Druckflaeche& d, const std::string& titel, int disznr,
                 const std::string& text) {
    const auto l = DruckjobBeginnen(d, titel, {});
    auto zeilen = TextZeilen(text);
    for (auto& zeile : zeilen)
        std::replace(zeile.begin(), zeile.end(), '\t', ' ');
    const int h = l.zeilenhoehe;
    const int anfang = l.oben + 3 * h + h; // below the title line and the page number
    // At least one line per page, so that the division below is valid and each page makes
    // progress.
    const int proSeite = std::max(1, (l.unten - h - anfang) / h);
    // Rounded up: 101 lines at 50 per page need 3 pages. An empty text still gets one.
    const int gesamt = std::max(1, static_cast<int>((zeilen.size() + proSeite - 1) / proSeite));
    std::size_t i = 0;
    for (int seite = 1; seite <= gesamt; ++seite) {
        if (seite > 1) {
            // The footer belongs to the page being left, so it comes before the page change; the
            // last page gets its footer after the loop.
            FusszeileDrucken(z, d, l, disznr);
            d.NewPage();
        }
        int y = TitelblockDrucken(z, d, l, disznr);
        BlattnummerDrucken(d, l, y, gesamt);
        y += h;
        d.FontSize(12);
        for (int n = 0; n < proSeite && i < zeilen.size(); ++n, ++i, y += h)
            ZelleDrucken(d, l.links, y, zeilen[i], l.rechts);
    }
    FusszeileDrucken(z, d, l, disznr);
    d.EndDoc();
}

} // namespace zsf
