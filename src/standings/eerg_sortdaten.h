#pragma once

#include <cstdint>
#include <string>

namespace zsf {

// One shooter in an individual ranking, either by average or by a single round's score.
struct _eerg_sortdaten {
    std::int32_t anzerg = 0;
    float ringschnitt = 0;
    std::int32_t ringerg = 0;
    std::int32_t schnr = 0;
    std::string name;
    std::string vrname;
    std::int32_t vrnr = 0;
    std::int32_t mschnr = 0;
};

} // namespace zsf
