#pragma once

namespace zsf {

struct Programmzustand;

// Ranks every team of the discipline, across its classes, by its team ring average over
// rounds 1 to kampfindex + 1 into `merg_liste`, higher averages first; equal averages keep
// the order in which the database stores the teams.
void MergSortdatenBerechnen(Programmzustand& z, int kampfindex, int disznr);

} // namespace zsf
