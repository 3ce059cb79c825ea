/*
 * Checks the ranking of all teams of a discipline by their average rings, across its classes. Each
 * test stores teams and results, calls the function with the index of the last round to count, and
 * compares the list left in the program state. Teams without a counted result stay in the list,
 * and equal averages keep the order in which the teams were stored.
 */
#include "standings/merg_sortdaten_berechnen.h"
#include "storage/sprintf.h"
#include "support/testzustand.h"

#include <gtest/gtest.h>

#include <vector>

namespace zsf {
namespace {

using Zeilen = std::vector<std::string>;

// "team|class results average" per row, in ranking order.
Zeilen Rangliste(const Programmzustand& z) {
    // "%.9g" keeps every digit of a float; with the usual six, 5592405.5 would lose its end.
    Zeilen zeilen;
    for (const auto& m : z.merg_liste)
        zeilen.push_back(Sprintf("%s|%s %d %.9g", m.mschname.c_str(), m.klname.c_str(), m.anzerg,
                                 m.ringschnitt));
    return zeilen;
}

TEST(MergSortdatenBerechnen, SchnittDerGezaehltenDurchgaenge) {
    test::TestZustand t;
    t.Saison([](test::Saisonbauer& s) {
        s.Verein(1, "SV Tell").Verein(2, "SG Adler").Klasse(0, 1, "Kreisliga", 4);
        s.Mannschaft(0, 1, 1, 1, 1).Mannschaft(0, 1, 2, 2, 1);
        // Index 1 counts rounds 1 and 2: (3800 + 3750) / 2 = 3775, and the 3900 of round 3 stays
        // out. The other team has a single result, and its sum is divided by 1, not by the two
        // rounds.
        s.Mschergebnis(0, 1, 1, 1, 1, 3800, 2, 0).Mschergebnis(0, 1, 1, 1, 2, 3750, 0, 2);
        s.Mschergebnis(0, 1, 1, 1, 3, 3900, 2, 0);
        s.Mschergebnis(0, 1, 2, 1, 2, 3790, 2, 0);
    });
    MergSortdatenBerechnen(t.z, 1, 0);
    EXPECT_EQ(Rangliste(t.z),
              (Zeilen{"SG Adler I|Kreisliga 1 3790", "SV Tell I|Kreisliga 2 3775"}));
}

TEST(MergSortdatenBerechnen, AlleKlassenInEinerListe) {
    test::TestZustand t;
    t.Saison([](test::Saisonbauer& s) {
        s.Verein(1, "SV Tell").Verein(2, "SG Adler").Verein(3, "SSV Berg");
        s.Klasse(0, 1, "Kreisliga", 4).Klasse(0, 2, "Kreisklasse", 4);
        // Stored out of start order; ties keep this order.
        s.Mannschaft(0, 2, 2, 3, 1).Mannschaft(0, 1, 1, 1, 1).Mannschaft(0, 1, 3, 1, 2);
        // Stored order is 3/1, 1/1, 1/2, 2/1, 2/2, 3/2 (club/team), which is the order of the
        // second list below.
        s.Mannschaft(0, 2, 1, 2, 1).Mannschaft(0, 2, 3, 2, 2).Mannschaft(0, 1, 4, 3, 2);
        // 3/1: only results after round 3.
        s.Mschergebnis(0, 2, 3, 1, 4, 3900, 2, 0);
        // 1/1: round 1 filed twice, only the first row counts; round 2 filed under the
        // other class still counts.
        s.Mschergebnis(0, 1, 1, 1, 1, 3700, 2, 0).Mschergebnis(0, 1, 1, 1, 1, 3000, 2, 0);
        // With the 3700 of round 1 this makes 7500 / 2 = 3750; had the doubled row of 3000
        // counted, the average would be lower.
        s.Mschergebnis(0, 2, 1, 1, 2, 3800, 2, 0);
        // 1/2: a result of 0 rings counts as a result.
        s.Mschergebnis(0, 1, 1, 2, 1, 3900, 2, 0).Mschergebnis(0, 1, 1, 2, 2, 0, 0, 2);
        // 2/1 ties with 1/1.
        s.Mschergebnis(0, 2, 2, 1, 1, 3750, 2, 0).Mschergebnis(0, 2, 2, 1, 2, 3750, 2, 0);
        // 2/2: a sum of 0 gives no average.
        s.Mschergebnis(0, 2, 2, 2, 1, 0, 0, 2);
        // 3/2: the running sum is single precision: 2^24 + 1 + 1 stays 2^24.
        s.Mschergebnis(0, 1, 3, 2, 1, 16777216, 2, 0).Mschergebnis(0, 1, 3, 2, 2, 1, 0, 2);
        // The exact sum would give 5592406. In single precision 16777216 / 3 is rounded to the
        // nearest half, 5592405.5. The row of discipline 1 adds nothing.
        s.Mschergebnis(0, 1, 3, 2, 3, 1, 0, 2).Mschergebnis(1, 1, 3, 2, 1, 1, 0, 2);
    });
    // A result of 0 still divides: 3900 and 0 give 1950. The last two teams both have average 0,
    // one without a result and one with a single 0, and keep their stored order.
    MergSortdatenBerechnen(t.z, 2, 0);
    EXPECT_EQ(Rangliste(t.z), (Zeilen{
                                  "SSV Berg II|Kreisliga 3 5592405.5",
                                  "SV Tell I|Kreisliga 2 3750",
                                  "SG Adler I|Kreisklasse 2 3750",
                                  "SV Tell II|Kreisliga 2 1950",
                                  "SSV Berg I|Kreisklasse 0 0",
                                  "SG Adler II|Kreisklasse 1 0",
                              }));

    // Index -1 counts no round: all teams remain with zeros, and nothing of the call before is
    // left over.
    MergSortdatenBerechnen(t.z, -1, 0);
    EXPECT_EQ(Rangliste(t.z), (Zeilen{
                                  "SSV Berg I|Kreisklasse 0 0",
                                  "SV Tell I|Kreisliga 0 0",
                                  "SV Tell II|Kreisliga 0 0",
                                  "SG Adler I|Kreisklasse 0 0",
                                  "SG Adler II|Kreisklasse 0 0",
                                  "SSV Berg II|Kreisliga 0 0",
                              }));
}

TEST(MergSortdatenBerechnen, UnbekannteKlasseUndVereinBleibenLeer) {
    test::TestZustand t;
    t.Saison([](test::Saisonbauer& s) {
        // Neither class 9 nor club 4 exists. The team is still ranked, with both names empty and
        // no team number either.
        s.Mannschaft(0, 9, 1, 4, 1).Mschergebnis(0, 9, 4, 1, 1, 3600, 2, 0);
    });
    MergSortdatenBerechnen(t.z, 0, 0);
    EXPECT_EQ(Rangliste(t.z), Zeilen{"| 1 3600"});
}

} // namespace
} // namespace zsf
