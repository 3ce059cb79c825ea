#pragma once

#include "platform/druckflaeche.h"

#include <cstdint>
#include <vector>

namespace zsf {

// The page geometry of one print job, in device units of the printer.
struct _drucklayout {
    std::int32_t einheit = 0;     // horizontal unit
    std::int32_t zeilenhoehe = 0; // line height
    std::int32_t links = 0;       // x of titles, headings and the first text column
    std::int32_t rechts = 0;      // end of rules and of right-aligned texts
    std::int32_t oben = 0;        // y of the title line
    std::int32_t zeilen_pro_seite = 60;
    std::int32_t unten = 0;            // y where the footer begins
    std::vector<std::int32_t> spalten; // column x positions of the printout
};

// How a printout sets up its pages; everything is a whole multiple or a whole fraction of the
// page size.
struct Seitenvorgabe {
    Druckausrichtung ausrichtung = Druckausrichtung::Hochformat;
    int einheiten_pro_breite = 100;
    int zeilen_pro_hoehe = 70;
    int rand_zeilen_pro_hoehe = 0; // line height that places title and footer; 0: the line height
    int links_einheiten = 8;
    int rechts_einheiten = 3; // space between the right edge and the page's edge
    int zeilen_pro_seite = 60;
    std::vector<int> spalten_einheiten; // each column is `links` plus so many units
};

// The layout of a page of the given size; every division drops the remainder.
_drucklayout DrucklayoutBerechnen(int seitenbreite, int seitenhoehe, const Seitenvorgabe& vorgabe);

// wert + zehntel / 10 × masz, computed exactly and truncated toward zero: the printouts place
// things at fractions of the line height or of the unit (y + 0.3 h is Versetzt(y, 3, h)).
constexpr int Versetzt(int wert, int zehntel, int masz) {
    return (10 * wert + zehntel * masz) / 10;
}

} // namespace zsf
