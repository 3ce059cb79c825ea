#pragma once

#include "beispiel/saisonmodell.h"

#include <vector>

namespace zsf {

class Zufall;

// The classes of a discipline, top league first: per level one class for each size unit
// (named as groups when there are several), then the ladies' cup where the discipline has one.
// Each class plans 5 to 8 teams and counts 3 or 4 scores per team; the teams come later.
std::vector<Klasse> KlassenPlanen(const Disziplinvorlage& disziplin, Zufall& zufall, int groesse);

} // namespace zsf
