#pragma once

#include "views/steuerelemente.h"

#include <cstddef>
#include <string>
#include <vector>

namespace zsf {

struct TForm1;

// The result lists of the active tab, top to bottom (two on the class results, one elsewhere).
std::vector<const ListView*> GezeigteListen(const TForm1& f);

// The columns a list shows, in their order: all but the hidden ones (width 0).
std::vector<std::size_t> GezeigteSpalten(const ListView& liste);

// The text of a row in column `spalte`: the caption in the first, a sub-item after it, empty
// where the row has no sub-item that far.
std::string Zelltext(const ListItem& zeile, std::size_t spalte);

} // namespace zsf
