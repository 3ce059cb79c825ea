#pragma once

namespace zsf {

struct Programmzustand;

// Individual results of a round or individual ring averages.
void EinzelErgebnisseAnzeigen(Programmzustand& z, int mklindex, int kampfindex, int disznr);

} // namespace zsf
