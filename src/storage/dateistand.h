#pragma once

#include <cstdint>
#include <filesystem>

namespace zsf {

// What tells one file at a path from another that replaced it: the file's identity on its
// device, and when and how long it was last written.
struct Dateistand {
    bool vorhanden = false;
    std::uint64_t geraet = 0;
    std::uint64_t knoten = 0;
    std::int64_t geschrieben = 0; // nanoseconds
    std::int64_t groesse = 0;

    // The same file, whatever has been written into it since.
    bool SelbeDatei(const Dateistand& anderer) const {
        return vorhanden == anderer.vorhanden && geraet == anderer.geraet &&
               knoten == anderer.knoten;
    }
    bool operator==(const Dateistand&) const = default;
};

// The state of the file at `pfad` now; not `vorhanden` when there is none.
Dateistand DateistandLesen(const std::filesystem::path& pfad);

} // namespace zsf
