#pragma once

#include "platform/druckflaeche.h"

#include <string>

namespace zsf {

// A text cell of a table row, a name for instance, at (x, y) in the current font. `bis` is where
// the cell's column ends: the x of the next column, or the page's width after the last one. A
// text that would reach it is cut short by whole characters, keeping the width of a blank free
// before `bis`, so that it never runs into its neighbour; a text that fits prints unchanged.
// A team's name keeps its numeral, the club's name before it is cut ("SV Tell II" becomes
// "SV Te II"), so that the teams of a club stay apart. Numbers are never cut, as a cut number
// reads as another value: a number in a name goes whole or not at all, and the columns of
// numbers are laid out wide enough for them.
void ZelleDrucken(Druckflaeche& d, int x, int y, const std::string& text, int bis);

} // namespace zsf
