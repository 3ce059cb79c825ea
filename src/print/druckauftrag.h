#pragma once

#include <cstdint>

namespace zsf {

// What the print command hands to the printout of the active tab, built anew for every command.
struct _druckauftrag {
    std::int32_t disznr = 0;
    std::int32_t nur_mit_erg = 0; // club printout: only shooters with a result
    std::int32_t kampfindex = 0;  // round number = kampfindex + 1
    std::int32_t zehntelflag = 0; // > 0: ring values with one decimal
    std::int32_t mklnr = 0;       // 0: no class chosen
    std::int32_t vrnr = 0;        // club printout only
    std::int32_t min_anzerg = 1;
    std::int32_t anzeige = 0;    // item index of the tab's "Anzeige" group
    std::int32_t endwertung = 0; // 1: the chosen round is the chosen class's last
    bool operator==(const _druckauftrag&) const = default;
};

} // namespace zsf
