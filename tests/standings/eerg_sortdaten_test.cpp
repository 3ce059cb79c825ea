/*
 * Checks the ranking of single shooters, which one function computes in two modes: by average over
 * the rounds so far, or by the scores of one round. Each test fills a season, calls the function
 * and compares the list it leaves in the program state. The tables of cases run over one unchanged
 * season, so every call must also replace the list of the call before.
 */
#include "standings/eerg_sortdaten_berechnen.h"
#include "storage/sprintf.h"
#include "support/testzustand.h"

#include <gtest/gtest.h>

#include <vector>

namespace zsf {
namespace {

using Zeilen = std::vector<std::string>;

// "pass name|club club/team results average score" per row, in ranking order.
Zeilen Rangliste(const Programmzustand& z) {
    // Nine significant digits are enough to tell any two float values apart, so a rounding
    // difference in the average shows up in the text.
    Zeilen zeilen;
    for (const auto& e : z.eerg_liste)
        zeilen.push_back(Sprintf("%d %s|%s %d/%d %d %.9g %d", e.schnr, e.name.c_str(),
                                 e.vrname.c_str(), e.vrnr, e.mschnr, e.anzerg, e.ringschnitt,
                                 e.ringerg));
    return zeilen;
}

// The mode also changes the meaning of the round index: with the average, index 2 takes in rounds
// 1 to 3; with a single round it means round 3 alone.
constexpr int kSchnitt = 1;
constexpr int kDurchgang = 0;

TEST(EergSortdatenBerechnen, SchnittMitMindestergebnissenUndMindestringen) {
    test::TestZustand t;
    // Anna has 912 in round 1, no rings in round 2 and 921 only in round 4, so one result counts
    // and two are needed. Carl has two, but their average of 897.5 is below the minimum. Bert
    // remains with 905, 915 and 930.
    t.Saison([](test::Saisonbauer& s) {
        s.Verein(1, "SV Tell");
        s.Schuetze(1, 1, "Anna").Schuetze(2, 1, "Bert").Schuetze(3, 1, "Carl");
        s.Schuetzenergebnis(0, 1, 1, 912, 1, 1, 1).Schuetzenergebnis(0, 1, 2, 0, 1, 1, 1);
        s.Schuetzenergebnis(0, 1, 4, 921, 1, 1, 1);
        s.Schuetzenergebnis(0, 2, 1, 905, 1, 1, 1).Schuetzenergebnis(0, 2, 2, 915, 1, 1, 1);
        s.Schuetzenergebnis(0, 2, 3, 930, 1, 1, 1);
        s.Schuetzenergebnis(0, 3, 1, 880, 1, 1, 1).Schuetzenergebnis(0, 3, 2, 915, 1, 1, 1);
    });
    // The minimum is given in whole rings while scores are stored in tenths: 90 means 900.
    EergSortdatenBerechnen(t.z, kSchnitt, 0, 2, 90, 2, 0);
    ASSERT_EQ(t.z.eerg_liste.size(), 1u);
    const auto& bert = t.z.eerg_liste.front();
    EXPECT_EQ(bert.schnr, 2);
    EXPECT_EQ(bert.anzerg, 3);
    // 2750 / 3 has no exact value, so the expectation is rounded to float just like the stored
    // average.
    EXPECT_EQ(bert.ringschnitt, static_cast<float>(2750.0 / 3));
}

class EergRangliste : public ::testing::Test {
protected:
    void SetUp() override {
        t.Saison([](test::Saisonbauer& s) {
            s.Verein(1, "SV Tell").Verein(2, "SG Adler").Verein(3, "SSV Berg");
            // Out of pass number order; equal averages keep this order.
            s.Schuetze(30, 1, "Anna").Schuetze(10, 1, "Bert").Schuetze(20, 2, "Carl");
            // The "0" makes Dora inactive: she is missing from the averages but appears in the
            // ranking of a single round.
            s.Schuetze(40, 2, "Dora", "0").Schuetze(50, 3, "Emil");
            // Anna's first round is filed twice.
            s.Schuetzenergebnis(0, 30, 1, 950, 1, 1, 1).Schuetzenergebnis(0, 30, 1, 950, 1, 1, 1);
            // The 1100 belongs to discipline 1 and must not touch Anna's average: 950 counted once
            // and 930 give 940.
            s.Schuetzenergebnis(0, 30, 2, 930, 1, 1, 1).Schuetzenergebnis(1, 30, 1, 1100, 1, 1, 1);
            // Bert's last result, for another club's team, comes after round 3.
            s.Schuetzenergebnis(0, 10, 1, 940, 1, 1, 2).Schuetzenergebnis(0, 10, 2, 940, 1, 1, 2);
            // The team shown is that of the last result, even one after the counted rounds: Bert
            // stands under 2/3 when only rounds 1 and 2 count. Within class 1 this row is not
            // seen, and he stands under 1/2.
            s.Schuetzenergebnis(0, 10, 4, 900, 2, 2, 3);
            // Carl shot in two classes, once without rings.
            s.Schuetzenergebnis(0, 20, 1, 1000, 2, 2, 1).Schuetzenergebnis(0, 20, 2, 0, 2, 2, 1);
            // The row of round 5 has no rings and adds no result, yet it decides the team: Carl is
            // shown under 2/1, not under 2/2 from round 2.
            s.Schuetzenergebnis(0, 20, 2, 960, 1, 2, 2).Schuetzenergebnis(0, 20, 5, 0, 2, 2, 1);
            s.Schuetzenergebnis(0, 40, 1, 1050, 1, 2, 1);
            // Emil has two different scores in round 3.
            s.Schuetzenergebnis(0, 50, 3, 990, 1, 3, 1).Schuetzenergebnis(0, 50, 3, 970, 2, 3, 1);
        });
    }

    test::TestZustand t;
};

// Minimum 95 drops Anna although her 950 of round 1 reaches it, because her average is 940; Carl's
// 1000 just meets the minimum of 100. Emil's 990 and 970 in one round both count and give 980,
// unlike Anna's two equal rows. With index -1 nobody is listed, so even a required count of 0
// needs at least one counted result.
TEST_F(EergRangliste, Schnitt) {
    const struct {
        const char* fall;
        int mklnr, kampfindex, min_ringe, min_anzerg;
        Zeilen liste;
    } faelle[] = {
        {"alle Klassen",
         0,
         1,
         0,
         0,
         {"20 Carl|SG Adler 2/1 2 980 0", "30 Anna|SV Tell 1/1 2 940 0",
          "10 Bert|SG Adler 2/3 2 940 0"}},
        {"Mindestringe", 0, 1, 95, 0, {"20 Carl|SG Adler 2/1 2 980 0"}},
        {"Mindestringe 100", 0, 0, 100, 0, {"20 Carl|SG Adler 2/1 1 1000 0"}},
        {"Mindestringe 0, ein Ergebnis genuegt",
         0,
         0,
         0,
         1,
         {"20 Carl|SG Adler 2/1 1 1000 0", "30 Anna|SV Tell 1/1 1 950 0",
          "10 Bert|SG Adler 2/3 1 940 0"}},
        {"zu wenige Ergebnisse", 0, 1, 0, 3, {}},
        {"zwei Ergebnisse in einem Durchgang",
         0,
         2,
         0,
         0,
         {"20 Carl|SG Adler 2/1 2 980 0", "50 Emil|SSV Berg 3/1 2 980 0",
          "30 Anna|SV Tell 1/1 2 940 0", "10 Bert|SG Adler 2/3 2 940 0"}},
        {"Klasse 1",
         1,
         1,
         0,
         0,
         {"20 Carl|SG Adler 2/2 1 960 0", "30 Anna|SV Tell 1/1 2 940 0",
          "10 Bert|SV Tell 1/2 2 940 0"}},
        {"Klasse 2", 2, 1, 0, 0, {"20 Carl|SG Adler 2/1 1 1000 0"}},
        {"kein Durchgang", 0, -1, 0, 0, {}},
    };
    for (const auto& f : faelle) {
        EergSortdatenBerechnen(t.z, kSchnitt, f.mklnr, f.kampfindex, f.min_ringe, f.min_anzerg, 0);
        EXPECT_EQ(Rangliste(t.z), f.liste) << f.fall;
    }
}

// Each score is a row of its own, so Emil appears twice, while Anna's doubled 950 appears once.
// Average and score are the same number here, and the team is 0/0. In round 4 Bert shot for club 2
// but belongs to club 1: the score stays, with name and club left empty.
TEST_F(EergRangliste, EinDurchgang) {
    const struct {
        const char* fall;
        int mklnr, kampfindex, min_ringe;
        Zeilen liste;
    } faelle[] = {
        {"auch Inaktive",
         0,
         0,
         0,
         {"40 Dora|SG Adler 0/0 1 1050 1050", "20 Carl|SG Adler 0/0 1 1000 1000",
          "30 Anna|SV Tell 0/0 1 950 950", "10 Bert|SV Tell 0/0 1 940 940"}},
        {"Mindestringe",
         0,
         0,
         95,
         {"40 Dora|SG Adler 0/0 1 1050 1050", "20 Carl|SG Adler 0/0 1 1000 1000",
          "30 Anna|SV Tell 0/0 1 950 950"}},
        {"ohne Ringe",
         0,
         1,
         0,
         {"20 Carl|SG Adler 0/0 1 960 960", "10 Bert|SV Tell 0/0 1 940 940",
          "30 Anna|SV Tell 0/0 1 930 930"}},
        {"Klasse 2", 2, 0, 0, {"20 Carl|SG Adler 0/0 1 1000 1000"}},
        {"zwei Ergebnisse",
         0,
         2,
         0,
         {"50 Emil|SSV Berg 0/0 1 990 990", "50 Emil|SSV Berg 0/0 1 970 970"}},
        {"Verein passt nicht zum Schuetzen", 0, 3, 0, {"10 | 0/0 1 900 900"}},
    };
    for (const auto& f : faelle) {
        // The required count of 5 has no effect in this mode: every row here has one result and is
        // still listed.
        EergSortdatenBerechnen(t.z, kDurchgang, f.mklnr, f.kampfindex, f.min_ringe, 5, 0);
        EXPECT_EQ(Rangliste(t.z), f.liste) << f.fall;
    }
}

} // namespace
} // namespace zsf
