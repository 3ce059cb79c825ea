#pragma once

#include "print/druckauftrag.h"

namespace zsf {

class Druckflaeche;
struct Programmzustand;

// The team tables tab on one portrait page: the start tables from the database (anzeige 0 or
// less) or the team tables as the view last left them in `msch_tabellen`, two classes side by
// side per pair.
void MschTabellenDrucken(const Programmzustand& z, Druckflaeche& d, _druckauftrag a);

} // namespace zsf
