#pragma once

#include "app/cli/auswahl.h"

#include <string>
#include <vector>

namespace zsf {

// Every selection of a discipline worth looking at: each tab in each display mode with the
// first and the last class and round it offers, and the first and the last club with both
// filters.
std::vector<Auswahl> Rundgang(Programmzustand& z, long long disziplin);

// Builds the lists, the clipboard text and the printout (on a recording surface) of every
// selection of the walk, for the disciplines numbered below `disziplinen`.
void AllesAnsehen(Programmzustand& z, long long disziplinen);

// A selection in a few words, for messages.
std::string AuswahlBeschreibung(const Auswahl& a);

} // namespace zsf
