#pragma once

#include "beispiel/saisonmodell.h"

#include <vector>

namespace zsf {

// A home-and-away round robin of teams 0 .. anzahl - 1: every team meets every other once at
// home and once away, one match per round; with an odd count one team sits out each round
// (paired with kFrei). 2 × (anzahl - 1) rounds for an even count, 2 × anzahl for an odd one.
std::vector<std::vector<Paarung>> DoppelrundeBerechnen(int anzahl);

} // namespace zsf
