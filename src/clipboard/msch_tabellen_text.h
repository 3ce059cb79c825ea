#pragma once

namespace zsf {

struct Programmzustand;

// Clipboard text of the team tables tab: the start tables (mode 0 or less) or the tables after
// the round as the tab's view last computed them into `msch_tabellen`.
void MschTabellenText(Programmzustand& z, int disznr, int anzeige, int kampfindex, int zehntelflag);

} // namespace zsf
