#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace zsf {

// One team in the table of its class; ring values in tenths of a ring.
struct _mschtabellen {
    std::int32_t mklnr = 0;
    std::int32_t rmschnr = 0;
    std::int32_t pluspunkte = 0;
    std::int32_t minuspunkte = 0;
    std::int32_t korrekturpunkte = 0;
    std::int32_t anzerg = 0;
    std::string klname;
    float ringschnitt = 0;
    std::int32_t vrnr = 0;
    std::int32_t ringe = 0;
};

// Class number to the class's teams in ranking order, classes ascending.
using MschTabellen = std::map<std::int32_t, std::vector<_mschtabellen>>;

} // namespace zsf
