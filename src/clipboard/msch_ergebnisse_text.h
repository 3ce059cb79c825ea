#pragma once

namespace zsf {

struct Programmzustand;

// Clipboard text of the team results tab for round kampfindex + 1: the pairings of every class
// (mode 0 or less), the team ring averages after the round (mode 1) or the line-ups of class
// `klassennr` (mode 2).
void MschErgebnisseText(Programmzustand& z, int disznr, int anzeige, int kampfindex, int klassennr,
                        int zehntelflag);

} // namespace zsf
