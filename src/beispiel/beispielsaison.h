#pragma once

#include <cstdint>
#include <filesystem>

namespace zsf {

// Writes a plausible fictional season as a results file, the same bytes for the same size and
// seed. Size 1 is a large district (about 50 clubs, 180 teams, 750 shooters, 10 000 shooter
// results); size N is N times that.
bool BeispielsaisonSchreiben(const std::filesystem::path& ziel, int groesse, std::uint32_t seed);

} // namespace zsf
