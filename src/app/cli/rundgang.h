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

// Goes on from what the main window shows through each tab in each display mode, with the
// class, round and club that the view state of the shown discipline selects, and through both
// filters of the club tab: every view, clipboard text and printout once, at a fraction of the
// cost of the whole walk.
void JedeAnsichtEinmalAnsehen(Programmzustand& z);

// A selection in a few words, for messages.
std::string AuswahlBeschreibung(const Auswahl& a);

} // namespace zsf
