#pragma once

namespace zsf {

struct Programmzustand;

// Class results: round results, table with individual averages, or table with matches.
void KlassenErgebnisseAnzeigen(Programmzustand& z, int anzeige, int mklindex, int kampfindex,
                               int disznr);

} // namespace zsf
