/*
 * Checks the three team printouts that one function produces, chosen by anzeige: the matches of a
 * round by class, the ranking by ring average, and the line-ups of a round. Each has its own
 * fixture, because each needs different season data: byes and unknown clubs, a variable number of
 * teams, or shooters with single results. A test prints onto the recording page and reads back
 * texts by height and rules by drawing order. The line height differs between the modes (20, 22
 * and 23 units), so positions cannot be carried from one group of tests to another.
 */
#include "print/drucktest.h"
#include "print/msch_ergebnisse_drucken.h"

namespace zsf {
namespace {

using Texte = std::vector<std::string>;

class MschErgebnisseDruck : public test::Drucktest {
protected:
    void SetUp() override {
        // Clubs 77 and 88 have no row. Class B has no match, and the one match of class C has no
        // result, so the list meets an empty class and a pairing without rings.
        t.Saison([](test::Saisonbauer& s) {
            s.Disziplin(0, "Luftgewehr", "2026/27", 1)
                .Verein(1, "SV Tell")
                .Verein(2, "SG Hubertus")
                .Klasse(0, 1, "A", 5)
                .Klasse(0, 2, "B", 5)
                .Klasse(0, 3, "C", 5)
                .Paarung(0, 1, 1, 1, 1, 2, 1)
                .Paarung(0, 1, 1, 0, 0, 2, 2)
                .Paarung(0, 1, 1, 1, 2, 0, 0)
                .Paarung(0, 1, 1, 77, 1, 88, 1)
                .Paarung(0, 3, 1, 2, 1, 1, 1)
                .Mschergebnis(0, 1, 1, 1, 1, 3795, 2, 0)
                .Mschergebnis(0, 1, 2, 1, 1, 3810, 0, 2)
                .Mschergebnis(0, 1, 2, 2, 1, 3700, 2, 0);
        });
    }
    _druckauftrag Auftrag(int anzeige, int zehntelflag = 0) {
        // The match list is not narrowed by mklnr: with class 1 set here, the first test still
        // finds class C on the page.
        return {.kampfindex = 0, .zehntelflag = zehntelflag, .mklnr = 1, .anzeige = anzeige};
    }
};

TEST_F(MschErgebnisseDruck, BegegnungenJeKlasseMitFreilosenUndErgebnissen) {
    MschErgebnisseDrucken(z(), flaeche, Auftrag(0));
    EXPECT_EQ(flaeche.titel(), "Mannschaftsbegegnungen Luftgewehr");
    EXPECT_EQ(Text("Mannschaftsergebnisse"),
              (GedruckterText{1, 80, 90, 14, "Mannschaftsergebnisse Durchgang Nr. 1 "}));
    EXPECT_EQ(Text("Klasse A"), (GedruckterText{1, 90, 130, 12, "Klasse A"}));
    // Results are stored in tenths and cut to whole rings, so 3795 prints as 379.
    EXPECT_EQ(Zeile(130), (Texte{"Klasse A", "SV Tell I - SG Hubertus I", "379 - 381"}));
    EXPECT_EQ(Text("379 - 381").x, 830);
    EXPECT_EQ(Text("SV Tell I - ").x, 270);
    // Byes print no result, even a stored one.
    EXPECT_EQ(Zeile(150), (Texte{"frei: SG Hubertus II"}));
    EXPECT_EQ(Zeile(170), (Texte{"SV Tell II = frei"}));
    // Neither club exists, so both sides count as free and no name is left between the two marks.
    EXPECT_EQ(Zeile(190), (Texte{"frei:  = frei"}));
    // 0.4 lines after each class; class B without matches prints nothing but the space.
    EXPECT_EQ(Zeile(230), (Texte{"Klasse C", "SG Hubertus I - SV Tell I"}));
    EXPECT_EQ(Linien()[0], (GedruckteLinie{1, 70, 126, 970, 126, 2}));
    // The fourth row of class A ends at 210. Gaps of 8 units after class A and after the empty
    // class B lead to 226, and the text of class C stands 4 units below the rule.
    EXPECT_EQ(Linien()[1], (GedruckteLinie{1, 70, 226, 970, 226, 2}));
    EXPECT_EQ(flaeche.seiten(), 1);
}

TEST_F(MschErgebnisseDruck, BegegnungenMitZehntelnJeSechsStellig) {
    MschErgebnisseDrucken(z(), flaeche, Auftrag(0, 1));
    // Whole rings print without padding, but with tenths each number fills six characters, which
    // adds the second blank after the dash.
    EXPECT_EQ(Zeile(130)[2], " 379.5 -  381.0");
}

TEST_F(MschErgebnisseDruck, AnzeigeUeberZweiDrucktNurTitelUndFusszeile) {
    MschErgebnisseDrucken(z(), flaeche, Auftrag(3));
    // The four texts are the title, the date, the director and the mark.
    EXPECT_EQ(flaeche.texte().size(), 4u);
}

class MschRingschnitteDruck : public test::Drucktest {
protected:
    // Teams 1 to `mitErgebnis` have results, best first, teams 2 and 3 tie; the others have
    // none.
    void Saison(int mannschaften, int mitErgebnis) {
        t.Saison([&](test::Saisonbauer& s) {
            s.Disziplin(0, "Luftgewehr", "2026/27", 1).Klasse(0, 1, "A", 5);
            // Each club enters one team. Scores fall by 10 per team, so team 2 gets 3980, and team
            // 3 is given the same 3980 to force the tie. Teams beyond mitErgebnis are in the class
            // but have no result, which leaves them an average of 0.
            for (int v = 1; v <= mannschaften; ++v) {
                s.Verein(v, "Verein " + std::to_string(v)).Mannschaft(0, 1, v, v, 1);
                if (v <= mitErgebnis)
                    s.Mschergebnis(0, 1, v, 1, 1, v == 3 ? 3980 : 4000 - 10 * v, 2, 0);
            }
        });
    }
    static constexpr int kErsteZeile = 166; // h = 1400 / 62 = 22, title and footer by 1400 / 70
};

TEST_F(MschRingschnitteDruck, GleicheSchnitteOhneRangNaechsterMitSeinerPosition) {
    Saison(4, 4);
    MschErgebnisseDrucken(z(), flaeche, {.anzeige = 1});
    EXPECT_EQ(flaeche.titel(), "Mannschaftsringschnitte Luftgewehr");
    EXPECT_EQ(Text("Mannschafts-Ringergebnisschnitte"),
              (GedruckterText{1, 130, 92, 14,
                              "Mannschafts-Ringergebnisschnitte bis einschl. Durchgang Nr. 1 "}));
    // 13 characters of size 10 end at 970, the right edge.
    EXPECT_EQ(Text("Blatt"), (GedruckterText{1, 840, 110, 10, "Blatt 1 von 1"}));
    EXPECT_EQ(Zeile(143), (Texte{"Rang", "Mannschaft", "Klasse", "Schnitt", "Erg"}));
    EXPECT_EQ(Zeile(kErsteZeile), (Texte{"  1", "Verein 1 I", "A", "399.00", "  1"}));
    EXPECT_EQ(Text("Verein 1 I").x, 210);
    EXPECT_EQ(Text("399.00").x, 680);
    EXPECT_EQ(Zeile(kErsteZeile + 22)[0], "  2");
    // Teams 2 and 3 both average 398.00. The second of them gets a blank rank, and team 4 then
    // shows its position, 4, not 3.
    EXPECT_EQ(Zeile(kErsteZeile + 44)[0], " ");
    EXPECT_EQ(Zeile(kErsteZeile + 66)[0], "  4");
}

TEST_F(MschRingschnitteDruck, NachFuenfzigZeilenFolgtEineSeiteAuchWennNurNulllistenFolgen) {
    Saison(52, 50);
    // The two teams without results print no row, yet they still bring on the second page and
    // count in the total of sheets.
    MschErgebnisseDrucken(z(), flaeche, {.anzeige = 1});
    EXPECT_EQ(flaeche.seiten(), 2);
    EXPECT_EQ(Text("Blatt", 1).text, "Blatt 1 von 2");
    // The fiftieth row stands at 166 + 49 * 22 = 1244.
    EXPECT_EQ(Zeile(kErsteZeile + 49 * 22)[1], "Verein 50 I");
    // The second page repeats title and heading, and the rows of average 0 are not printed.
    EXPECT_EQ(Text("Blatt", 2).text, "Blatt 2 von 2");
    EXPECT_EQ(Text("Mannschafts-Ring", 2).y, 92);
    EXPECT_TRUE(Zeile(kErsteZeile, 2).empty());
}

TEST_F(MschRingschnitteDruck, FuenfzigZeilenPassenAufEineSeite) {
    Saison(50, 50);
    // With exactly 50 entries nothing is left for another page, so the break after the fiftieth
    // row does not happen. One more entry would change the page count.
    MschErgebnisseDrucken(z(), flaeche, {.anzeige = 1});
    EXPECT_EQ(flaeche.seiten(), 1);
    EXPECT_EQ(Text("Blatt").text, "Blatt 1 von 1");
}

class AufstellungenDruck : public test::Drucktest {
protected:
    void SetUp() override {
        t.Saison([](test::Saisonbauer& s) {
            s.Disziplin(0, "Luftgewehr", "2026/27", 1)
                .Verein(1, "SV Tell")
                .Verein(2, "SG Hubertus")
                // four of a team count (sorted mode)
                .Zeile("Mschklassen", {1LL, std::string("A"), 5LL, 0LL, 3LL, 4LL, 1LL, 6LL, 0LL})
                .Termin(0, 1, 1, "05.10.2026")
                .Paarung(0, 1, 1, 1, 1, 2, 1)
                .Paarung(0, 1, 1, 0, 0, 2, 2)
                .Mschergebnis(0, 1, 1, 1, 1, 1520, 2, 0)
                .Mschergebnis(0, 1, 2, 1, 1, 1110, 0, 2);
            for (int p = 101; p <= 106; ++p) {
                if (p != 106) // a shooter the club does not know keeps his number and rings
                    s.Schuetze(p, 1, "Heim " + std::to_string(p));
                // Rings fall from 3799 to 3794 as the numbers rise, so order by rings and order by
                // number agree. In whole rings all six print as 379, which leaves the shooter's
                // number to tell the rows apart.
                s.Schuetzenergebnis(0, p, 1, 3900 - p, 1, 1, 1, p <= 104 ? 1 : 0);
            }
            // Three guests are fewer than the four that count, which brings out the case where the
            // sum follows the last shooter instead of the fourth.
            for (int p = 201; p <= 203; ++p)
                s.Schuetze(p, 2, "Gast " + std::to_string(p))
                    .Schuetzenergebnis(0, p, 1, 3700, 1, 2, 1);
        });
    }
};

TEST_F(AufstellungenDruck, SummenstrichNachDemKtenSchuetzenOderNachDemLetzten) {
    MschErgebnisseDrucken(z(), flaeche, {.kampfindex = 0, .mklnr = 1, .anzeige = 2});
    EXPECT_EQ(flaeche.titel(), "Mannschaftsaufstellungen Luftgewehr");
    // h = 1400 / 60 = 23
    EXPECT_EQ(
        Text("Mannschaftsaufstellungen"),
        (GedruckterText{1, 80, 93, 14, "Mannschaftsaufstellungen Durchgang Nr. 1 am 05.10.2026"}));
    EXPECT_EQ(Text("Klasse A"), (GedruckterText{1, 80, 122, 14, "Klasse A"}));
    EXPECT_EQ(Zeile(187), (Texte{"SV Tell I", "SG Hubertus I"}));
    EXPECT_EQ(Text("SG Hubertus I").x, 540);

    // Home and guest shooters share a height, so one line read back holds both halves, the home
    // side first.
    EXPECT_EQ(Zeile(234),
              (Texte{"      101", "Heim 101", "  379", "      201", "Gast 201", "  370"}));
    EXPECT_EQ(Text("      101").x, 110);
    EXPECT_EQ(Text("Heim 101").x, 210);
    EXPECT_EQ(Text("  379").x, 460);
    EXPECT_EQ(Text("      201").x, 560);
    EXPECT_EQ(Text("Gast 201").x, 660);
    // Home: four shooters, the sum rule, the team result, then the other two shooters.
    EXPECT_EQ(Zeile(303), (Texte{"      104", "Heim 104", "  379"}));
    // The sum is the stored team result, 1520 tenths, and not an addition of the rows above, which
    // would give 3799 + 3798 + 3797 + 3796 = 15190. The row stands 25 units below the fourth
    // shooter instead of the usual 23.
    EXPECT_EQ(Zeile(328), (Texte{"  152"}));
    EXPECT_EQ(Zeile(351), (Texte{"      105", "Heim 105", "  379"}));
    EXPECT_EQ(Zeile(374), (Texte{"      106", "  379"}));
    // Guest: three shooters, fewer than four, then the sum rule and the result.
    EXPECT_EQ(Zeile(305), (Texte{"  111"}));
    // The guest result starts 450 units to the right of the home result's 460, the same distance
    // as between the two shooter numbers, 110 and 560.
    EXPECT_EQ(Text("  111").x, 910);

    // The rules come back in drawing order, so the indexes below also fix that the divider follows
    // both sums. Its lower end, 420, lies two lines of 23 below the last home shooter at 374, the
    // longer half.
    const auto linien = Linien();
    EXPECT_EQ(linien[0], (GedruckteLinie{1, 70, 221, 970, 221, 2}));
    // A sum rule has the same height as the result it belongs to and starts at the same x.
    EXPECT_EQ(linien[1], (GedruckteLinie{1, 460, 328, 510, 328, 2}));
    EXPECT_EQ(linien[2], (GedruckteLinie{1, 910, 305, 960, 305, 2}));
    EXPECT_EQ(linien[3], (GedruckteLinie{1, 530, 164, 530, 420, 2})); // the divider
    EXPECT_EQ(linien.size(), 5u);                                     // and the footer's
    EXPECT_FALSE(Gedruckt("SG Hubertus II"));                         // a bye has no line-up
}

TEST_F(AufstellungenDruck, RingeMitZehnteln) {
    MschErgebnisseDrucken(z(), flaeche,
                          {.kampfindex = 0, .zehntelflag = 1, .mklnr = 1, .anzeige = 2});
    // With tenths the numbers take six characters instead of five, for the shooters and for the
    // sum alike.
    EXPECT_EQ(Zeile(234)[2], " 379.9");
    EXPECT_EQ(Zeile(328), (Texte{" 152.0"}));
}

} // namespace
} // namespace zsf
