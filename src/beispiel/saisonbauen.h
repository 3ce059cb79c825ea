#pragma once

#include "beispiel/saisonmodell.h"

#include <cstdint>

namespace zsf {

// The whole demo season, played to its end; the same for the same size and seed.
Saison SaisonBauen(int groesse, std::uint32_t seed);

} // namespace zsf
