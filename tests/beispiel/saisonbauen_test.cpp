/*
 * Builds seasons in memory with the same seed and the sizes 1 and 3, and checks that the size
 * scales the amount of data while club names and the class names within a discipline stay unique.
 */
#include "beispiel/saisonbauen.h"

#include <gtest/gtest.h>

#include <set>

namespace zsf {
namespace {

struct Umfang {
    std::size_t vereine = 0, schuetzen = 0, mannschaften = 0, ergebnisse = 0;
};

Umfang UmfangZaehlen(const Saison& saison) {
    // Sets the first two members; the other two start at 0 and are summed over the disciplines.
    Umfang u{saison.vereine.size(), saison.schuetzen.size()};
    for (const auto& d : saison.disziplinen) {
        for (const auto& k : d.klassen)
            u.mannschaften += k.mannschaften.size();
        u.ergebnisse += d.schuetzenergebnisse.size();
    }
    return u;
}

TEST(SaisonBauen, GroesseVervielfachtDenUmfangMitEindeutigenNamen) {
    const Umfang eins = UmfangZaehlen(SaisonBauen(1, 5));
    const Saison saison = SaisonBauen(3, 5);
    const Umfang drei = UmfangZaehlen(saison);
    // Whole numbers stand in for a factor of 2.5 to 3.5: for a = 700, b may run from 1750 to 2450.
    const auto etwaDreifach = [](std::size_t a, std::size_t b) {
        return b * 10 >= a * 25 && b * 10 <= a * 35;
    };
    EXPECT_EQ(drei.vereine, 3 * eins.vereine);
    EXPECT_TRUE(etwaDreifach(eins.schuetzen, drei.schuetzen)) << drei.schuetzen;
    EXPECT_TRUE(etwaDreifach(eins.mannschaften, drei.mannschaften)) << drei.mannschaften;
    EXPECT_TRUE(etwaDreifach(eins.ergebnisse, drei.ergebnisse)) << drei.ergebnisse;

    // A set drops repeated names, so equal sizes mean that no name occurs twice.
    std::set<std::string> vereinsnamen;
    for (const auto& v : saison.vereine)
        vereinsnamen.insert(v.name);
    EXPECT_EQ(vereinsnamen.size(), saison.vereine.size());
    // The views find a class by its name within the discipline.
    for (const auto& d : saison.disziplinen) {
        std::set<std::string> klassennamen;
        for (const auto& k : d.klassen) {
            klassennamen.insert(k.name);
            EXPECT_GE(k.mannschaften.size(), 5u) << k.name;
            EXPECT_LE(k.mannschaften.size(), 8u) << k.name;
        }
        EXPECT_EQ(klassennamen.size(), d.klassen.size());
    }
}

} // namespace
} // namespace zsf
