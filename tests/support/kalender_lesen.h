#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace zsf::test {

// One event of an iCalendar file as a real parser reads it (UTF-8, escapes resolved; line ends
// shown as "|", tabs as "\\t").
struct Kalenderereignis {
    std::string uid, start, summary, kategorien; // start ISO, categories "a|b"
    bool operator==(const Kalenderereignis&) const = default;
};

struct Kalenderdatei {
    std::string name; // X-WR-CALNAME
    std::vector<Kalenderereignis> ereignisse;
    std::string fehler; // what the parser refused, empty when it read the file
};

// Parses the file with Debian's python3-icalendar.
Kalenderdatei KalenderLesen(const std::filesystem::path& datei);

} // namespace zsf::test
