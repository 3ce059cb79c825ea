/*
 * Advances the state by a fixed step and scrambles a copy of it, so equal seeds give equal
 * sequences.
 */
#include "beispiel/zufall.h"

namespace zsf {

std::uint64_t Zufall::Naechste() {
    std::uint64_t z = (zustand_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int Zufall::Bis(int anzahl) {
    return static_cast<int>(Naechste() % static_cast<std::uint64_t>(anzahl));
}

} // namespace zsf
