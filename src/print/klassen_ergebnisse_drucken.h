#pragma once

#include "print/druckauftrag.h"
#include "print/drucklayout.h"

namespace zsf {

struct Programmzustand;

// The class results tab on portrait pages: the class's matches and individual results of the
// round (anzeige 0), its team table with the individual averages (1) or with the matches of
// every round up to the chosen one (2). The individual lists print `eerg_liste` as the view
// left it; the lists break pages by position.
void KlassenErgebnisseDrucken(Programmzustand& z, Druckflaeche& d, _druckauftrag a);

// The class's page heading: class, round and date, page number and a rule. Returns the y of
// the rule.
int KlassenKopfDrucken(const Programmzustand& z, Druckflaeche& d, const _drucklayout& l, int y,
                       const _druckauftrag& a, int gesamt);

// The heading of the round's individual results; returns the y of the first row.
int KlassenEergKopfDrucken(Druckflaeche& d, const _drucklayout& l, int y);

// The class's team table after the round, recomputed; returns the y below its last row.
int KlassenTabelleDrucken(Programmzustand& z, Druckflaeche& d, const _drucklayout& l, int y,
                          const _druckauftrag& a);

} // namespace zsf
