#pragma once

namespace zsf {

struct Programmzustand;

// Team tables of discipline `disznr`: start tables (mode 0) or ranked tables.
void MschTabellenAnzeigen(Programmzustand& z, int anzeige, int disznr);

} // namespace zsf
