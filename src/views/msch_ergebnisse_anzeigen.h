#pragma once

namespace zsf {

struct Programmzustand;

// Team results: matches of a round, team ring averages or team line-ups.
void MschErgebnisseAnzeigen(Programmzustand& z, int mklindex, int anzeige, int kampfindex,
                            int disznr);

} // namespace zsf
