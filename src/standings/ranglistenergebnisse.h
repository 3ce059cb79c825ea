#pragma once

#include "storage/datenbank.h"

#include <cstdint>
#include <map>
#include <optional>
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
// While the database keeps lookups, the results of the discipline (or class) are read once at
// the first shooter and handed out shooter by shooter, exactly as each shooter's own query
// returns them; otherwise each shooter is asked for on their own.
class Ranglistenergebnisse {
public:
    Ranglistenergebnisse(const Datenbank& db, int disznr, int mklnr)
        : db_(db), disznr_(disznr), mklnr_(mklnr) {}

    std::vector<Ranglistenergebnis> Fuer(long passnr);

private:
    std::vector<Ranglistenergebnis> Abfragen(long passnr) const;
    bool AlleLesen();

    const Datenbank& db_;
    int disznr_;
    int mklnr_;
    std::optional<std::map<long long, std::vector<Ranglistenergebnis>>> alle_;
    bool gelesen_ = false;
};

} // namespace zsf
