#pragma once

namespace zsf {

struct Programmzustand;

// Clipboard text of the class results tab for class `klassennr` at round kampfindex + 1: the
// round's pairings and the individual scores the tab's view left in `eerg_liste` (mode 0 or
// less), the team table with the individual averages (mode 1) or the team table with the
// pairings of all rounds up to the round (mode 2).
void KlassenErgebnisseText(Programmzustand& z, int disznr, int anzeige, int kampfindex,
                           int klassennr, int min_ringe, int min_anzerg, int zehntelflag);

} // namespace zsf
