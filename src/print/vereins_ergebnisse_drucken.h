#pragma once

#include "print/druckauftrag.h"
#include "print/drucklayout.h"

namespace zsf {

struct Programmzustand;

// The club results tab on landscape pages: the club's shooters in name order with their pass
// number and their result in every round, 32 to a page.
void VereinsErgebnisseDrucken(const Programmzustand& z, Druckflaeche& d, _druckauftrag a);

// The page heading of the club; returns the y of the first row.
int VereinsKopfDrucken(const Programmzustand& z, Druckflaeche& d, const _drucklayout& l, int y,
                       const _druckauftrag& a, int gesamt);

} // namespace zsf
