#pragma once

namespace zsf {

struct Programmzustand;

// Fills `eerg_liste` with an individual ranking of the discipline, for all classes
// (mklnr 0 or less) or for the results filed under one class.
// art > 0: active shooters by their average over rounds 1 to kampfindex + 1, with at least
//          min_anzerg results and an average of at least min_ringe whole rings; equal
//          averages keep the order of the shooter table.
// art <= 0: every score of round kampfindex + 1 of at least min_ringe whole rings, best
//          first, in the order the database returns them.
void EergSortdatenBerechnen(Programmzustand& z, int art, int mklnr, int kampfindex, int min_ringe,
                            int min_anzerg, int disznr);

} // namespace zsf
