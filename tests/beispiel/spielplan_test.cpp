/*
 * Checks the double round robin for 1 to 9 teams: the number of rounds, one match or bye per team
 * and round, and each pairing once at home and once away.
 */
#include "beispiel/spielplan.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace zsf {
namespace {

TEST(DoppelrundeBerechnen, JederSpieltZweimalGegenJedenEinmalProRunde) {
    for (int n = 1; n <= 9; ++n) {
        SCOPED_TRACE(n);
        const auto runden = DoppelrundeBerechnen(n);
        ASSERT_EQ(static_cast<int>(runden.size()), n % 2 == 0 ? 2 * (n - 1) : 2 * n);

        std::map<std::pair<int, int>, int> begegnungen;
        for (const auto& runde : runden) {
            std::vector<int> einsaetze(static_cast<std::size_t>(n), 0);
            int freilose = 0;
            for (const Paarung& p : runde) {
                for (const int team : {p.heim, p.gast}) {
                    // The bye is sorted out before the number is used as an index; at() throws if
                    // a team number is outside 0 to n - 1.
                    if (team == kFrei)
                        ++freilose;
                    else
                        ++einsaetze.at(static_cast<std::size_t>(team));
                }
                if (p.heim != kFrei && p.gast != kFrei)
                    ++begegnungen[{p.heim, p.gast}];
            }
            EXPECT_EQ(freilose, n % 2);
            for (const int e : einsaetze)
                EXPECT_EQ(e, 1);
        }
        // Every ordered pair once: each pairing at home and away.
        EXPECT_EQ(static_cast<int>(begegnungen.size()), n * (n - 1));
        // With 4 teams there are 4 * 3 = 12 keys, and a count of 1 for each rules out a repeated
        // match.
        for (const auto& [paar, anzahl] : begegnungen)
            EXPECT_EQ(anzahl, 1) << paar.first << "-" << paar.second;
    }
}

} // namespace
} // namespace zsf
