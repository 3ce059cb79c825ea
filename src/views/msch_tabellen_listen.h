#pragma once

namespace zsf {

struct Programmzustand;

// Fill the list of the team tables tab.

// Every class with its teams in start order, numbered from 1.
void StarttabellenFuellen(Programmzustand& z, int disznr);

// Every class's table after round kampfindex + 1, computed into `msch_tabellen`.
void RangtabellenFuellen(Programmzustand& z, int kampfindex, int disznr);

} // namespace zsf
