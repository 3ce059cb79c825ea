#pragma once

#include <cstdint>
#include <string>

namespace zsf {

// One team in the ranking by team ring average across all classes of a discipline.
struct _merg_sortdaten {
    std::int32_t anzerg = 0;
    float ringschnitt = 0;
    std::string klname;
    std::string mschname;
};

} // namespace zsf
