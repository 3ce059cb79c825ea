#pragma once

#include <chrono>
#include <optional>
#include <string_view>

namespace zsf {

// A round's date as a calendar can take it: the day, and the time of day where the text gives
// one.
struct Termindatum {
    std::chrono::year_month_day tag;
    std::optional<std::chrono::minutes> uhrzeit;
    bool operator==(const Termindatum&) const = default;
};

// Reads the date text of a round (Windows-1252) in the forms whose meaning is certain:
// "1.10.2026" or "2026-10-01", optionally led by the weekday ("Sa.", "Samstag,") and followed by
// a time ("19:30", "19.30 Uhr", ", um 19 Uhr"). Nothing for any other text, a two-digit year, an
// impossible day or time, or a weekday that is not the date's.
std::optional<Termindatum> TerminLesen(std::string_view text);

} // namespace zsf
