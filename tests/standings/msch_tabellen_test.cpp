/*
 * Checks the league tables of the teams, one per class of a discipline, kept in the program state
 * under the class number. Rows are ranked by plus points, then fewer minus points, then rings, and
 * what is still equal stays in start order. Each call counts the rounds up to the given index and
 * replaces the tables of the call before. A second function computes the table of one class, and
 * the last test holds it against the one that computes them all.
 */
#include "standings/msch_tabellen_berechnen.h"
#include "storage/sprintf.h"
#include "support/testzustand.h"

#include <gtest/gtest.h>

#include <vector>

namespace zsf {
namespace {

// "club/team plus:minus rings results" per row, in table order.
std::vector<std::string> Tabelle(const Programmzustand& z, int mklnr) {
    // at() throws for a class without a table, so a missing class fails the test instead of
    // passing as an empty table.
    std::vector<std::string> zeilen;
    for (const auto& m : z.msch_tabellen.at(mklnr))
        zeilen.push_back(Sprintf("%d/%d %d:%d %d %d", m.vrnr, m.rmschnr, m.pluspunkte,
                                 m.minuspunkte, m.ringe, m.anzerg));
    return zeilen;
}

using Zeilen = std::vector<std::string>;

TEST(MschTabellenBerechnen, PunkteVorRingenGleichstandInStartreihenfolge) {
    test::TestZustand t;
    t.Saison([](test::Saisonbauer& s) {
        s.Klasse(0, 1, "Kreisliga", 4);
        // Start order A, B, C, D; D is the second team of B's club.
        s.Mannschaft(0, 1, 1, 1, 1).Mannschaft(0, 1, 2, 2, 1).Mannschaft(0, 1, 3, 3, 1);
        s.Mannschaft(0, 1, 4, 2, 2);
        // A gets 1500 + 1511 + 1510 = 4521 rings and 4:2 points. Its win with 1600 lies in round 4
        // and is not counted at index 2; with it A would have 6:2.
        s.Mschergebnis(0, 1, 1, 1, 1, 1500, 2, 0).Mschergebnis(0, 1, 1, 1, 2, 1511, 2, 0);
        s.Mschergebnis(0, 1, 1, 1, 3, 1510, 0, 2).Mschergebnis(0, 1, 1, 1, 4, 1600, 2, 0);
        s.Mschergebnis(0, 1, 2, 1, 1, 1510, 2, 0).Mschergebnis(0, 1, 2, 1, 2, 1510, 0, 2);
        s.Mschergebnis(0, 1, 2, 1, 3, 1510, 2, 0);
        // C has the fewest rings, 4400, but all six points, so it must come first.
        s.Mschergebnis(0, 1, 3, 1, 1, 1470, 2, 0).Mschergebnis(0, 1, 3, 1, 2, 1460, 2, 0);
        s.Mschergebnis(0, 1, 3, 1, 3, 1470, 2, 0);
        // D reaches 4530 rings and 4:2 points, exactly like B, so only the start order puts B
        // ahead.
        s.Mschergebnis(0, 1, 2, 2, 1, 1500, 0, 2).Mschergebnis(0, 1, 2, 2, 2, 1520, 2, 0);
        s.Mschergebnis(0, 1, 2, 2, 3, 1510, 2, 0);
    });
    MschTabellenBerechnen(t.z, 2, 0);
    EXPECT_EQ(Tabelle(t.z, 1),
              (Zeilen{"3/1 6:0 4400 3", "2/1 4:2 4530 3", "2/2 4:2 4530 3", "1/1 4:2 4521 3"}));
    // The last row is A: 4521 / 3 = 1507 exactly, so the float can be compared directly.
    const auto& a = t.z.msch_tabellen.at(1).back();
    EXPECT_EQ(a.mklnr, 1);
    EXPECT_EQ(a.klname, "Kreisliga");
    EXPECT_EQ(a.ringschnitt, 1507.0f);
}

TEST(MschTabellenBerechnen, GezaehlteDurchgaenge) {
    test::TestZustand t;
    t.Saison([](test::Saisonbauer& s) {
        s.Klasse(0, 1, "Kreisliga", 6);
        s.Mannschaft(0, 1, 1, 1, 1).Mannschaft(0, 1, 2, 2, 1);
        s.Mschergebnis(0, 1, 1, 1, 1, 1400, 0, 2).Mschergebnis(0, 1, 1, 1, 2, 1450, 2, 0);
        s.Mschergebnis(0, 1, 2, 1, 1, 1500, 2, 0).Mschergebnis(0, 1, 2, 1, 2, 1300, 0, 2);
    });
    // The leader changes between rounds: 1500 against 1400 after the first, then 2800 against 2850
    // with equal points after the second. An index beyond the last round gives the same as the
    // last.
    const struct {
        int kampfindex;
        Zeilen tabelle;
    } faelle[] = {
        {-1, {"1/1 0:0 0 0", "2/1 0:0 0 0"}}, // nothing counted: start order
        {0, {"2/1 2:0 1500 1", "1/1 0:2 1400 1"}},
        {1, {"1/1 2:2 2850 2", "2/1 2:2 2800 2"}},
        {5, {"1/1 2:2 2850 2", "2/1 2:2 2800 2"}}, // beyond the last round played
    };
    for (const auto& f : faelle) {
        MschTabellenBerechnen(t.z, f.kampfindex, 0);
        EXPECT_EQ(Tabelle(t.z, 1), f.tabelle) << f.kampfindex;
    }
}

TEST(MschTabellenBerechnen, Rangfolgeschluessel) {
    // The points go on the first result row only, so the sums in the table equal the numbers given
    // here, however many rows there are.
    struct Mannschaft {
        int plus, minus, korrektur;
        std::vector<int> ringe; // one result row per entry, points on the first
    };
    // In the first three cases the team that starts second must win, so start order alone cannot
    // give the expected table. In the last two only a value that must not count differs, and start
    // order decides. 2000 + 2000 and 4000 + 0 both make 4000 rings, with averages of 2000 and
    // 4000.
    const struct {
        const char* fall;
        Mannschaft erste, zweite; // in start order
        Zeilen tabelle;
    } faelle[] = {
        {"Pluspunkte", {4, 4, 0, {5000}}, {6, 0, 0, {3000}}, {"2/1 6:0 3000 1", "1/1 4:4 5000 1"}},
        {"weniger Minuspunkte vor Ringen",
         {5, 5, 0, {4500}},
         {5, 3, 0, {4000}},
         {"2/1 5:3 4000 1", "1/1 5:5 4500 1"}},
        {"Ringe", {4, 2, 0, {4000}}, {4, 2, 0, {4100}}, {"2/1 4:2 4100 1", "1/1 4:2 4000 1"}},
        {"Schnitt zaehlt nicht",
         {4, 2, 0, {2000, 2000}},
         {4, 2, 0, {4000, 0}},
         {"1/1 4:2 4000 2", "2/1 4:2 4000 1"}},
        {"Korrekturpunkte zaehlen nicht",
         {4, 2, -10, {4000}},
         {4, 2, 30, {4000}},
         {"1/1 4:2 4000 1", "2/1 4:2 4000 1"}},
    };
    for (const auto& f : faelle) {
        // A fresh state per case, since teams and results of the case before would otherwise still
        // be stored.
        test::TestZustand t;
        t.Saison([&](test::Saisonbauer& s) {
            s.Klasse(0, 1, "Kreisliga", 4);
            int vrnr = 0;
            for (const auto& m : {f.erste, f.zweite}) {
                // One number serves as start number and club, so "1/1" is the first team of the
                // case and "2/1" the second.
                ++vrnr;
                s.Mannschaft(0, 1, vrnr, vrnr, 1);
                for (std::size_t i = 0; i < m.ringe.size(); ++i)
                    s.Mschergebnis(0, 1, vrnr, 1, static_cast<int>(i) + 1, m.ringe[i],
                                   i == 0 ? m.plus : 0, i == 0 ? m.minus : 0,
                                   i == 0 ? m.korrektur : 0);
            }
        });
        MschTabellenBerechnen(t.z, 3, 0);
        EXPECT_EQ(Tabelle(t.z, 1), f.tabelle) << f.fall;
    }
}

TEST(MschTabellenBerechnen, ZaehltJedeZeileNurRingeAlsErgebnisUndLiestFremdesNicht) {
    test::TestZustand t;
    t.Saison([](test::Saisonbauer& s) {
        s.Klasse(0, 1, "Kreisliga", 4).Klasse(0, 2, "Kreisklasse", 4);
        s.Mannschaft(0, 1, 1, 1, 1);
        // Over the counted rows the points add up to 2+2+0+1 = 5 and 0+0+2+1 = 3, the rings to
        // 3800+0+3700+3802 = 11302 and the corrections to 1+2 = 3. Three rows have rings, so there
        // are three results.
        s.Mschergebnis(0, 1, 1, 1, 1, 3800, 2, 0, 1);
        s.Mschergebnis(0, 1, 1, 1, 2, 0, 2, 0, 2); // no rings: points, but no result
        s.Mschergebnis(0, 1, 1, 1, 2, 3700, 0, 2); // the round filed twice counts twice
        s.Mschergebnis(0, 1, 1, 1, 3, 3802, 1, 1);
        // Written cell by cell, because it puts text and nulls where numbers belong; it must
        // neither stop the calculation nor change a sum.
        s.Zeile("Mscherg", {1LL, 1LL, 1LL, std::string("x"), nullptr, std::string("zwei"), nullptr,
                            0LL, 1LL});            // unreadable cells count 0
        s.Mschergebnis(0, 2, 1, 1, 1, 9999, 2, 0); // same team in another class
        s.Mschergebnis(1, 1, 1, 1, 1, 9999, 2, 0); // another discipline
    });
    MschTabellenBerechnen(t.z, 3, 0);
    EXPECT_EQ(Tabelle(t.z, 1), Zeilen{"1/1 5:3 11302 3"});
    const auto& zeile = t.z.msch_tabellen.at(1).front();
    EXPECT_EQ(zeile.korrekturpunkte, 3);
    // Divided by the three results with rings, not by the number of rows.
    EXPECT_EQ(zeile.ringschnitt, static_cast<float>(11302.0 / 3));
}

TEST(MschTabellenBerechnen, EineTabelleJeKlasseDerDisziplin) {
    test::TestZustand t;
    t.Saison([](test::Saisonbauer& s) {
        // Class 3 is stored twice, before and after others: it must give one table with one team
        // row, not two.
        s.Klasse(0, 3, "Kreisliga", 4).Klasse(0, 1, "Bezirksliga", 4);
        s.Klasse(0, 2, "Ohne Mannschaften", 4).Klasse(0, 3, "Kreisliga neu", 4);
        s.Klasse(1, 5, "Pistole", 4);
        s.Mannschaft(0, 3, 1, 1, 1).Mannschaft(0, 1, 1, 2, 1).Mannschaft(1, 5, 1, 3, 1);
    });
    MschTabellenBerechnen(t.z, 0, 0);
    std::vector<int> klassen;
    // The map is sorted by class number, so the order here is 1, 2, 3 although class 3 was stored
    // first.
    for (const auto& [mklnr, tabelle] : t.z.msch_tabellen)
        klassen.push_back(mklnr);
    EXPECT_EQ(klassen, (std::vector<int>{1, 2, 3}));
    // A class without teams still has its entry, with an empty table.
    EXPECT_TRUE(t.z.msch_tabellen.at(2).empty());
    ASSERT_EQ(t.z.msch_tabellen.at(3).size(), 1u);
    EXPECT_EQ(t.z.msch_tabellen.at(3).front().klname, "Kreisliga neu"); // the later class row

    // Changing the discipline leaves no class of the other one behind.
    MschTabellenBerechnen(t.z, 0, 1);
    EXPECT_EQ(t.z.msch_tabellen.size(), 1u);
    EXPECT_EQ(Tabelle(t.z, 5), Zeilen{"3/1 0:0 0 0"});

    // A discipline with no classes gives an empty map, not an error.
    MschTabellenBerechnen(t.z, 0, 2);
    EXPECT_TRUE(t.z.msch_tabellen.empty());
}

// Every table in full, class name and average included.
std::string Alles(const MschTabellen& tabellen) {
    std::string s;
    for (const auto& [mklnr, tabelle] : tabellen) {
        // The heading is written even for an empty table, so a class without teams and a class
        // that is absent give different texts.
        s += Sprintf("Klasse %d:\n", mklnr);
        for (const auto& m : tabelle)
            s += Sprintf("%d %s %d/%d %d:%d %d %d %d %.3f\n", m.mklnr, m.klname.c_str(), m.vrnr,
                         m.rmschnr, m.pluspunkte, m.minuspunkte, m.korrekturpunkte, m.ringe,
                         m.anzerg, static_cast<double>(m.ringschnitt));
    }
    return s;
}

// Runs both functions over the same season and compares their results, so the expected tables need
// not be written out. The data holds the awkward cases: a class stored twice, one without teams, a
// class number used in both disciplines, a round filed twice and a result filed under the wrong
// class.
TEST(MschTabelleBerechnen, GibtDerKlasseDieTabelleAllerKlassen) {
    test::TestZustand t;
    t.Saison([](test::Saisonbauer& s) {
        s.Klasse(0, 3, "Kreisliga", 4).Klasse(0, 1, "Bezirksliga", 4);
        s.Klasse(0, 2, "Ohne Mannschaften", 4).Klasse(0, 3, "Kreisliga neu", 4);
        s.Klasse(1, 1, "Pistole", 4);
        s.Mannschaft(0, 3, 1, 1, 1).Mannschaft(0, 3, 2, 2, 1).Mannschaft(0, 1, 1, 2, 2);
        s.Mannschaft(1, 1, 1, 3, 1);
        s.Mschergebnis(0, 3, 1, 1, 1, 1500, 2, 0).Mschergebnis(0, 3, 2, 1, 1, 1500, 0, 2);
        s.Mschergebnis(0, 3, 2, 1, 2, 1600, 2, 0).Mschergebnis(0, 3, 1, 1, 2, 1400, 0, 2, 1);
        s.Mschergebnis(0, 1, 2, 2, 1, 1450, 2, 0).Mschergebnis(0, 1, 2, 2, 1, 0, 0, 0);
        s.Mschergebnis(0, 3, 2, 2, 1, 9999, 2, 0); // the team of class 1, filed under class 3
        s.Mschergebnis(1, 1, 3, 1, 1, 9999, 2, 0);
    });
    // 32 combinations, among them no counted round (-1), an index beyond the last round (5), and
    // classes that the discipline does not have, such as 4.
    for (const int disznr : {0, 1})
        for (const int kampfindex : {-1, 0, 1, 5})
            for (const int mklnr : {1, 2, 3, 4}) {
                // Names the combination in a failure message, which would otherwise show only two
                // long texts.
                SCOPED_TRACE(
                    Sprintf("Disziplin %d, Kampfindex %d, Klasse %d", disznr, kampfindex, mklnr));
                MschTabellenBerechnen(t.z, kampfindex, disznr);
                // Copied before the second call, because both functions write to the same map in
                // the state.
                MschTabellen erwartet;
                // Looked up with find, since operator[] would add an empty table for an unknown
                // class. For such a class the expectation stays an empty map.
                if (const auto klasse = t.z.msch_tabellen.find(mklnr);
                    klasse != t.z.msch_tabellen.end())
                    erwartet.insert(*klasse);
                // Afterwards the map may hold this class at most; tables left from the call for
                // all classes would show up as a difference.
                MschTabelleBerechnen(t.z, mklnr, kampfindex, disznr);
                EXPECT_EQ(Alles(t.z.msch_tabellen), Alles(erwartet));
            }
}

} // namespace
} // namespace zsf
