#pragma once

namespace zsf {

struct Programmzustand;

// Clipboard text of the individual results tab: the rows of `eerg_liste` as the tab's view last
// left them, with the round's score (mode 0 or less), the average and the number of results
// (mode 1) or the average and every round's score (mode 2). Class number 0 or less stands for all
// classes; `endwertung` set calls the class line a final standing.
void EinzelErgebnisseText(Programmzustand& z, int disznr, int anzeige, int kampfindex,
                          int klassennr, int min_anzerg, int endwertung, int zehntelflag);

} // namespace zsf
