/*
 * Checks the club view in ListViewVErg, which has a row per shooter and a column per round, filled
 * with rings or, under the team change filter, with team numbers. The fixture opens the window,
 * turns to page 4 and lets the handlers read club, filter and shooter choice from the form. The
 * later tests call VereinsErgebnisseAnzeigen directly with a hand-made club entry. The number of
 * round columns follows from the results listed, so several tests check which results may widen
 * the table.
 */
#include "support/testzustand.h"
#include "views/rahmen.h"
#include "views/vereins_ergebnisse_anzeigen.h"

#include <gtest/gtest.h>

namespace zsf {
namespace {

using Zeilen = std::vector<std::vector<std::string>>;

// Returns the cells without the Caption, after checking that it is empty: column 0 has no width
// and the visible text starts with SubItems[0].
Zeilen Zellen(const ListView& liste) {
    Zeilen zeilen;
    for (const auto& item : liste.Items) {
        EXPECT_EQ(item.Caption, "");
        zeilen.push_back(item.SubItems);
    }
    return zeilen;
}

// Club 5 in discipline 0, whose results are kept with tenths.
void VereinMitSchuetzen(test::Saisonbauer& s) {
    // Shooter arguments are pass number, club and name; a result gives discipline, pass number,
    // round, rings in tenths, a flag, club and team. Shooter 103 has no result, 104 only a zero
    // for club 5 and a real one for club 7, and 105 also one in discipline 1.
    s.Disziplin(0, "Luftgewehr", "2026", 0, 1)
        .Disziplin(1, "Luftpistole", "2026")
        .Verein(5, "SV Tell")
        .Verein(7, "SG Nachbar")
        .Mannschaft(0, 1, 1, 5, 1)
        .Mannschaft(0, 1, 2, 5, 2)
        .Mannschaft(0, 1, 3, 7, 1)
        .Schuetze(101, 5, "Berger, Anna")
        .Schuetze(102, 5, "Adler, Max")
        .Schuetze(103, 5, "Zeller, Ute")
        .Schuetze(104, 5, "Maier, Tom")
        .Schuetze(105, 5, "Huber, Eva")
        .Schuetze(201, 7, "Fremd, Fritz")
        .Schuetzenergebnis(0, 101, 1, 3795, 1, 5, 1)
        .Schuetzenergebnis(0, 101, 3, 3801, 1, 5, 1)
        .Schuetzenergebnis(0, 102, 1, 3700, 1, 5, 1)
        .Schuetzenergebnis(0, 102, 2, 3650, 1, 5, 1)
        .Schuetzenergebnis(0, 102, 3, 3600, 1, 5, 2)
        .Schuetzenergebnis(0, 104, 2, 0, 1, 5, 1)
        .Schuetzenergebnis(0, 104, 5, 3500, 1, 7, 1)
        .Schuetzenergebnis(0, 105, 2, 3333, 1, 5, 1)
        .Schuetzenergebnis(1, 105, 4, 3000, 1, 5, 1)
        .Schuetzenergebnis(0, 201, 1, 3900, 1, 7, 1);
}

class VereinsErgebnisse : public ::testing::Test {
protected:
    void SetUp() override {
        t.Saison(VereinMitSchuetzen);
        // Has to precede the page change, because a list takes its font size when it is built.
        t.z.stammdaten.schriftgroesse.Setzen(14);
        FormShow(t.z);
        // Drops the cursor changes made by FormShow, so the history covers the page change alone.
        t.aufzeichnung.zeigerverlauf().clear();
        f().PageControl1.ActivePageIndex = 4;
        PageControl1Change(t.z);
    }
    TForm1& f() { return t.z.Form1; }
    const ListView& liste() { return t.z.Form1.ListViewVErg; }
    test::TestZustand t;
};

TEST_F(VereinsErgebnisse, RingergebnisseInGanzenRingenNurMitErgebnis) {
    // The tenths flag is set, yet this view shows whole rings: 3795 becomes 379, cut and not
    // rounded.
    ASSERT_EQ(t.z.zsfl_intdat.zehntelflag, 1);
    using A = Ausrichtung;
    const std::vector<ListColumn> spalten = {{"", A::Links, 0},
                                             {"Passnr.", A::Rechts, Spaltenbreite::kText},
                                             {"Name", A::Links, Spaltenbreite::kText},
                                             {"E1", A::Zentriert, Spaltenbreite::kText},
                                             {"E2", A::Zentriert, Spaltenbreite::kText},
                                             {"E3", A::Zentriert, Spaltenbreite::kText}};
    EXPECT_EQ(liste().Columns, spalten);
    EXPECT_EQ(liste().FontSize, 14);
    // Round 5 was shot for another club and round 4 in another discipline: neither widens.
    EXPECT_EQ(Zellen(liste()), (Zeilen{{"       102", "Adler, Max", " 370", " 365", " 360"},
                                       {"       101", "Berger, Anna", " 379", " ", " 380"},
                                       {"       105", "Huber, Eva", " ", " 333", " "}}));
    EXPECT_TRUE(t.aufzeichnung.zeigerverlauf().empty());
}

TEST_F(VereinsErgebnisse, AlleSchuetzenAuchOhneErgebnis) {
    // The test sets just one button; clearing the other is up to the handler.
    f().RadioButtonVErgAlle.Checked = true;
    RadioButtonVErgAlleClick(t.z);
    EXPECT_FALSE(f().RadioButtonVErgAktive.Checked);
    // Here the zero of 104 is printed as 0, unlike the blank of a round not shot, and his round 5
    // for club 7 still adds no column.
    EXPECT_EQ(Zellen(liste()), (Zeilen{{"       102", "Adler, Max", " 370", " 365", " 360"},
                                       {"       101", "Berger, Anna", " 379", " ", " 380"},
                                       {"       105", "Huber, Eva", " ", " 333", " "},
                                       {"       104", "Maier, Tom", " ", "   0", " "},
                                       {"       103", "Zeller, Ute", " ", " ", " "}}));

    f().RadioButtonVErgAktive.Checked = true;
    RadioButtonVErgAktiveClick(t.z);
    EXPECT_FALSE(f().RadioButtonVErgAlle.Checked);
    EXPECT_EQ(liste().Items.size(), 3u);
}

TEST_F(VereinsErgebnisse, AuswahlDerHandlerBestimmtVereinUndFilter) {
    f().ComboBoxVrEa.ItemIndex = 1;
    ComboBoxVrEaChange(t.z);
    EXPECT_EQ(liste().Columns.size(), 6u);
    // Entry 1 filters for team changes and the cells hold team numbers. Only 102 shot for team 1
    // and later for team 2.
    EXPECT_EQ(Zellen(liste()),
              (Zeilen{{"       102", "Adler, Max", "   1  ", "   1  ", "   2  "}}));

    f().ComboBoxVrEa.ItemIndex = 0;
    f().ComboBoxVrVereine.ItemIndex = 1;
    ComboBoxVrVereineChange(t.z);
    // One round column is left: the round 5 result that 104 shot for club 7 does not count, since
    // he is registered with club 5.
    EXPECT_EQ(liste().Columns.back().Caption, "E1");
    EXPECT_EQ(Zellen(liste()), (Zeilen{{"       201", "Fremd, Fritz", " 390"}}));

    // No club selected: club number 0, no round columns, no rows.
    f().ComboBoxVrVereine.ItemIndex = -1;
    ComboBoxVrVereineChange(t.z);
    EXPECT_EQ(liste().Columns.size(), 3u);
    EXPECT_TRUE(liste().Items.empty());
}

TEST(VereinsErgebnisseMannschaftswechsel, ZaehltPositiveErgebnisseNachDemWechsel) {
    struct Ergebnis {
        // mschflag 0 marks a result as substitute; cases that leave it out get 1.
        int ergnr, ringe, mschnr, mschflag = 1;
    };
    // A shooter is listed when a positive, non-substitute result comes with or after a change of
    // team, in database order. In the third case round 2 is read first and sets team 2; round 1
    // then brings team 1 with 3500, so the shooter counts. With the same two results the other way
    // round, the change brings 0 rings and he is left out.
    const struct {
        const char* fall;
        std::vector<Ergebnis> ergebnisse; // in the order the database holds them
        std::vector<std::string> runden;  // empty: not listed
    } faelle[] = {
        {"immer Mannschaft 1", {{1, 3500, 1}, {2, 3500, 1}}, {}},
        {"Wechsel ohne Ringe", {{1, 3500, 1}, {2, 0, 2}}, {}},
        {"Reihenfolge der Datenbank", {{2, 0, 2}, {1, 3500, 1}}, {"   1  ", "   2  "}},
        {"Ersatz zaehlt nicht", {{1, 3500, 1}, {2, 3500, 2, 0}}, {}},
        {"hin und zurueck, Ersatz erweitert nicht",
         {{1, 3500, 1}, {2, 3500, 2}, {3, 3500, 1}, {4, 3500, 3, 0}},
         {"   1  ", "   2  ", "   1  "}},
    };
    for (const auto& fall : faelle) {
        test::TestZustand t;
        t.Saison([&](test::Saisonbauer& s) {
            s.Disziplin(0, "Luftgewehr", "2026").Verein(5, "SV Tell").Schuetze(301, 5, "Kern, Ida");
            for (const auto& e : fall.ergebnisse)
                s.Schuetzenergebnis(0, 301, e.ergnr, e.ringe, 1, 5, e.mschnr, e.mschflag);
        });
        // The season has no teams, so the selector is filled by hand; the entry supplies club
        // number 5.
        t.z.Form1.ComboBoxVrVereine.Items = {"       5  SV Tell"};
        // The last argument is the filter, 1 for team changes, as with ComboBoxVrEa.
        VereinsErgebnisseAnzeigen(t.z, 0, 0, 1);
        const auto zeilen = Zellen(t.z.Form1.ListViewVErg);
        if (fall.runden.empty()) {
            EXPECT_TRUE(zeilen.empty()) << fall.fall;
            continue;
        }
        auto erwartet = std::vector<std::string>{"       301", "Kern, Ida"};
        erwartet.insert(erwartet.end(), fall.runden.begin(), fall.runden.end());
        EXPECT_EQ(zeilen, Zeilen{erwartet}) << fall.fall;
    }
}

TEST(VereinsErgebnisseRunden, UnsinnigeRundennummerBegrenztDieSpalten) {
    test::TestZustand t;
    t.Saison([](test::Saisonbauer& s) {
        // Taken literally, round 2000000000 would ask for that many columns; the cap bounds them.
        s.Disziplin(0, "Luftgewehr", "2026")
            .Schuetze(301, 5, "Kern, Ida")
            .Schuetzenergebnis(0, 301, 2000000000, 3500, 1, 5, 1)
            .Schuetzenergebnis(0, 301, 2, 3600, 1, 5, 1);
    });
    t.z.Form1.ComboBoxVrVereine.Items = {"       5  SV Tell"};
    VereinsErgebnisseAnzeigen(t.z, 0, 0, 0);
    const auto& liste = t.z.Form1.ListViewVErg;
    // Pass number, name and the empty first column make up the 3.
    EXPECT_EQ(liste.Columns.size(), 3u + kHoechsteRundenspalten);
    ASSERT_EQ(liste.Items.size(), 1u);
    // Cells 0 and 1 are pass number and name, so 3 is round 2, which must survive the cap.
    EXPECT_EQ(liste.Items[0].SubItems[3], " 360");
}

} // namespace
} // namespace zsf
