#pragma once

#include "app/cli/auswahl.h"

#include <string>
#include <vector>

namespace zsf {

// Every selection of a discipline worth looking at: each tab in each display mode with the
// first and the last class and round it offers, and the first and the last club with both
// filters.
std::vector<Auswahl> Rundgang(Programmzustand& z, long long disziplin);

// A selection in a few words, for messages.
std::string AuswahlText(const Auswahl& a);

} // namespace zsf
