#pragma once

namespace zsf {

struct ListView;
struct Programmzustand;

// Columns of the individual results list for the display mode: 0 the round's score, 1 the
// average and the number of results, 2 the average and one column per round 1 to `runden`.
void EinzelSpaltenEinrichten(ListView& liste, int anzeige, int runden);

// One list row per row of `eerg_liste`, in its order; in mode 2 with the shooter's scores of
// rounds 1 to `runden`, read for the class `mklnr` (0: all classes).
void EinzelZeilenFuellen(Programmzustand& z, int anzeige, int mklnr, int runden, int disznr);

} // namespace zsf
