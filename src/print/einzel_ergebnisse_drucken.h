#pragma once

#include "print/druckauftrag.h"
#include "print/drucklayout.h"

namespace zsf {

struct Programmzustand;

// The individual results tab as the view last left `eerg_liste`: the round's results
// (anzeige 0), the averages (1) or the averages with every round's result (2, landscape), paged
// by counting rows.
void EinzelErgebnisseDrucken(const Programmzustand& z, Druckflaeche& d, _druckauftrag a);

// The page heading of the individual results; returns the y of the first row.
int EergKopfDrucken(const Programmzustand& z, Druckflaeche& d, const _drucklayout& l, int y,
                    const _druckauftrag& a, int gesamt);

} // namespace zsf
