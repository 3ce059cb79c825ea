#pragma once

#include "print/druckauftrag.h"
#include "print/drucklayout.h"

namespace zsf {

struct Programmzustand;

// The team results tab on portrait pages: the matches of the round (anzeige 0), the team ring
// averages up to the round with numbered pages (anzeige 1) or the line-ups of one class in the
// round (anzeige 2).
void MschErgebnisseDrucken(Programmzustand& z, Druckflaeche& d, _druckauftrag a);

// The page heading of the team ring averages; returns the y of the first row.
int MergKopfDrucken(Druckflaeche& d, const _drucklayout& l, int y, const _druckauftrag& a,
                    int gesamt);

} // namespace zsf
