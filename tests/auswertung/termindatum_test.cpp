/*
 * Feeds date texts to TerminLesen and compares each result with one expected value: a date,
 * optionally with a time of day, or nothing. A text that is open to two readings or carries extra
 * words has to give nothing rather than a guess.
 */
#include "auswertung/termindatum.h"

#include <gtest/gtest.h>

namespace zsf {
namespace {

using namespace std::chrono;

TEST(TerminLesen, NurEindeutigeFormen) {
    constexpr year_month_day kTag{2026y, October, 3d}; // a Saturday
    const struct {
        const char* text;
        // An empty optional means the whole text is refused; a Termindatum whose second part is
        // empty is a date without a time. 19:30 is expected as 19 h plus 30 min.
        std::optional<Termindatum> datum;
    } faelle[] = {
        {"03.10.2026", Termindatum{kTag, {}}},
        {" 3.10.2026 ", Termindatum{kTag, {}}},
        {"2026-10-03", Termindatum{kTag, {}}},
        {"Sa. 03.10.2026", Termindatum{kTag, {}}},
        {"Samstag, 3.10.2026", Termindatum{kTag, {}}},
        {"SA 03.10.2026", Termindatum{kTag, {}}},
        {"03.10.2026 19:30", Termindatum{kTag, hours(19) + minutes(30)}},
        {"Sa., 03.10.2026, 19.30 Uhr", Termindatum{kTag, hours(19) + minutes(30)}},
        {"03.10.2026 um 9 Uhr", Termindatum{kTag, hours(9)}},
        {"29.02.2028", Termindatum{{2028y, February, 29d}, {}}},
        {"", std::nullopt},
        {"bald", std::nullopt},
        {"03.10.26", std::nullopt},         // which century
        {"10/03/2026", std::nullopt},       // which is the month
        {"So. 03.10.2026", std::nullopt},   // the weekday says another day
        {"29.02.2027", std::nullopt},       // no such day
        {"03.10.2026 24:00", std::nullopt}, // no such time
        {"03.10.2026 19", std::nullopt},    // a number, not a time
        {"03.10.2026 abends", std::nullopt},
        {"03.10.20261", std::nullopt},
        {"2026-10-3", std::nullopt},
        {"03.10.2026 bis 04.10.2026", std::nullopt},
    };
    // The text is printed on failure because the rows have no other name.
    for (const auto& f : faelle)
        EXPECT_EQ(TerminLesen(f.text), f.datum) << f.text;
}

} // namespace
} // namespace zsf
