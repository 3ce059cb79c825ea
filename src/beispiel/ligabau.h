#pragma once

#include "beispiel/saisonmodell.h"

namespace zsf {

class Zufall;

// The league of one discipline: its classes, teams and squads, start order, home-and-away
// schedule and match dates. No results yet.
Disziplin LigaBauen(const Saison& saison, int disznr, Zufall& zufall, int groesse);

} // namespace zsf
