#pragma once

#include "storage/gruppenlesung.h"

#include <cstdint>
#include <vector>

namespace zsf {

// A result as the average ranking reads it.
struct Ranglistenergebnis {
    std::int32_t ergnr = 0;
    std::int32_t vrnr = 0;
    std::int32_t ringerg = 0;
    std::int32_t mschnr = 0;
};

// The distinct results (`Ergnr`, `Vrnr`, `Ringerg`, `Mschnr`) of each shooter of a discipline
// by ascending round: in every class when `mklnr` is 0 or less, otherwise in that class only.
// The results of the discipline (or class) are read once for all shooters.
class Ranglistenergebnisse {
public:
    Ranglistenergebnisse(const Datenbank& db, int disznr, int mklnr);

    std::vector<Ranglistenergebnis> Fuer(long passnr);

private:
    Gruppenlesung alle_;
};

} // namespace zsf
