/*
 * Checks how the team tables of a discipline are put into ListViewMschTabelle, as start tables
 * (display 0) and as ranking tables (display 1). The fixture loads one small season; a test sets
 * the stored round index or the tenths flag, calls MschTabellenAnzeigen or a form handler, and
 * reads the form back. The handlers take display and round from the form controls, so these have
 * to be set before the call. Cells are compared as exact strings, padding blanks included.
 */
#include "support/testzustand.h"
#include "views/msch_tabellen_anzeigen.h"

#include <gtest/gtest.h>

namespace zsf {
namespace {

using Zeilen = std::vector<ListItem>;

// Kreisliga: four teams, one of them from a club missing in Vereine_gau; after round 1 the
// first and third are level on points and rings. Bezirksliga: one team without results.
// Leer: no teams.
void Saison(test::Saisonbauer& s) {
    // Discipline 1 gets no classes below, which makes it the empty case for
    // DisziplinOhneKlassenZeigtNichts.
    s.Disziplin(0, "Luftgewehr", "2026").Disziplin(1, "Ohne Klassen", "2026");
    s.Verein(5, "SV Tell").Verein(3, "SG M\xFChlbach");
    s.Klasse(0, 1, "Kreisliga", 3).Klasse(0, 2, "Bezirksliga", 2).Klasse(0, 3, "Leer", 1);
    // Arguments are discipline, class, start number, club and team number: club 5 with team 2 at
    // start number 4 becomes "SV Tell II". Club 7 has no Verein row.
    s.Mannschaft(0, 1, 1, 5, 1).Mannschaft(0, 1, 2, 3, 1).Mannschaft(0, 1, 3, 7, 1);
    s.Mannschaft(0, 1, 4, 5, 2).Mannschaft(0, 2, 1, 3, 2);
    // After discipline, class, club, team and round come the rings in tenths, then points won and
    // lost: 4529 stands for 452.9 rings.
    s.Mschergebnis(0, 1, 5, 1, 1, 4529, 2, 0).Mschergebnis(0, 1, 3, 1, 1, 4400, 0, 2);
    s.Mschergebnis(0, 1, 7, 1, 1, 4529, 2, 0).Mschergebnis(0, 1, 5, 2, 1, 4300, 0, 2);
    s.Mschergebnis(0, 1, 3, 1, 2, 4600, 2, 0);
}

class MschTabellen : public ::testing::Test {
protected:
    void SetUp() override { t.Saison(Saison); }
    TForm1& f() { return t.z.Form1; }
    // A reference to the live list, so it shows the new rows after the next call without being
    // fetched again.
    const Zeilen& zeilen() { return f().ListViewMschTabelle.Items; }
    std::vector<std::string> wertspalten() {
        std::vector<std::string> k;
        // Column 0 belongs to the item's Caption, so column s heads SubItems[s - 1]; 3 to 6 are
        // the value columns that only ranking tables label.
        for (std::size_t s = 3; s <= 6; ++s)
            k.push_back(f().ListViewMschTabelle.Columns[s].Caption);
        return k;
    }
    test::TestZustand t;
};

TEST_F(MschTabellen, StarttabellenInStartreihenfolge) {
    t.z.zsfl_intdat.kampfindex = 1;
    MschTabellenAnzeigen(t.z, 0, 0);
    // An empty item closes a class. A class without teams still gets its heading here, with the
    // number 1 and no name.
    EXPECT_EQ(zeilen(), (Zeilen{{"Kreisliga", {"1", "SV Tell I"}},
                                {"", {"2", "SG M\xFChlbach I"}},
                                {"", {"3"}}, // club not in Vereine_gau: no name, position kept
                                {"", {"4", "SV Tell II"}},
                                {},
                                {"Bezirksliga", {"1", "SG M\xFChlbach II"}},
                                {},
                                {"Leer", {"1"}},
                                {}}));
    EXPECT_EQ(wertspalten(), (std::vector<std::string>{"", "", "", ""}));
    EXPECT_EQ(f().ComboBoxSortart.Items, (std::vector<std::string>{"1", "2", "3"}));
    // The selector is locked under start tables but still shows the stored round.
    EXPECT_EQ(f().ComboBoxSortart.ItemIndex, 1);
    EXPECT_FALSE(f().ComboBoxSortart.Enabled);
    EXPECT_TRUE(f().ListViewMschTabelle.Fokus);
    // One change to the hourglass and one back; an unbalanced or repeated change would alter this
    // history.
    EXPECT_EQ(t.aufzeichnung.zeigerverlauf(),
              (std::vector<Zeigerform>{Zeigerform::Sanduhr, Zeigerform::Normal}));
}

TEST_F(MschTabellen, RangtabelleMitUndOhneZehntel) {
    // The flag switches only the rings column; the average keeps two decimals in both cases,
    // 452.90.
    const struct {
        int zehntelflag;
        std::string r4529, r4400, r4300, r0;
    } faelle[] = {
        {0, "   452", "   440", "   430", "     0"}, // cut, not rounded
        {1, " 452.9", " 440.0", " 430.0", "   0.0"},
    };
    for (const auto& fall : faelle) {
        t.z.zsfl_intdat.zehntelflag = fall.zehntelflag;
        // Index 0 counts round 1 only, so the 4600 of round 2 must not show up in the row of SG
        // M\xFChlbach I.
        t.z.zsfl_intdat.kampfindex = 0;
        MschTabellenAnzeigen(t.z, 1, 0);
        // Level on points and rings: consecutive ranks in start order.
        EXPECT_EQ(
            zeilen(),
            (Zeilen{
                {"Kreisliga", {"1", "SV Tell I", "  2 : 0  ", fall.r4529, "1", "   452.90"}},
                {"", {"2", "", "  2 : 0  ", fall.r4529, "1", "   452.90"}},
                {"", {"3", "SG M\xFChlbach I", "  0 : 2  ", fall.r4400, "1", "   440.00"}},
                {"", {"4", "SV Tell II", "  0 : 2  ", fall.r4300, "1", "   430.00"}},
                {},
                {"Bezirksliga", {"1", "SG M\xFChlbach II", "  0 : 0  ", fall.r0, "0", "     0.00"}},
                {},
                {}}))
            << fall.zehntelflag;
    }
    EXPECT_EQ(wertspalten(), (std::vector<std::string>{"Punkte", "Ringe", "Erg", "   Schnitt   "}));
    EXPECT_TRUE(f().ComboBoxSortart.Enabled);
}

TEST_F(MschTabellen, GespeicherterDurchgangJenseitsDerAuswahlZaehltNichts) {
    t.z.zsfl_intdat.kampfindex = 7;
    MschTabellenAnzeigen(t.z, 1, 0);
    // Index 7 lies beyond the three entries, so nothing is selected, and the stored value must not
    // be overwritten by that -1.
    EXPECT_EQ(f().ComboBoxSortart.ItemIndex, -1);
    EXPECT_EQ(t.z.zsfl_intdat.kampfindex, 7);
    const std::vector<std::string> ohneErgebnis = {"  0 : 0  ", "     0", "0", "     0.00"};
    const std::vector<std::string> startreihenfolge = {"SV Tell I", "SG M\xFChlbach I", "",
                                                       "SV Tell II"};
    for (std::size_t i = 0; i < startreihenfolge.size(); ++i) {
        const auto& zellen = zeilen()[i].SubItems;
        EXPECT_EQ(zellen[1], startreihenfolge[i]);
        // Skips rank and name; the rest must equal a team that has not competed, even though
        // rounds 1 and 2 hold results.
        EXPECT_EQ(std::vector<std::string>(zellen.begin() + 2, zellen.end()), ohneErgebnis);
    }
}

TEST_F(MschTabellen, DisziplinOhneKlassenZeigtNichts) {
    for (int anzeige : {0, 1}) {
        MschTabellenAnzeigen(t.z, anzeige, 1);
        EXPECT_TRUE(zeilen().empty()) << anzeige;
        EXPECT_TRUE(f().ComboBoxSortart.Items.empty()) << anzeige;
    }
}

TEST_F(MschTabellen, HandlerWechselnAnzeigeUndDurchgang) {
    t.z.zsfl_intdat.kampfindex = 0;
    f().RadioGroup1.ItemIndex = 0;
    RadioGroup1Click(t.z);
    EXPECT_FALSE(f().ComboBoxSortart.Enabled);
    // Start rows carry only position and name, ranking rows six cells.
    EXPECT_EQ(zeilen()[0].SubItems.size(), 2u);

    f().RadioGroup1.ItemIndex = 1;
    RadioGroup1Click(t.z);
    EXPECT_TRUE(f().ComboBoxSortart.Enabled);
    EXPECT_EQ(zeilen()[2].SubItems[2], "  0 : 2  ");

    f().ComboBoxSortart.ItemIndex = 1;
    ComboBoxSortartChange(t.z);
    EXPECT_EQ(t.z.zsfl_intdat.kampfindex, 1);
    EXPECT_EQ(f().ComboBoxSortart.ItemIndex, 1);
    // Round index 1 adds up two rounds: 4400 + 4600 = 9000 tenths gives 900 rings, 9000 / 2 gives
    // an average of 450.00, and 0 : 2 plus 2 : 0 gives 2 : 2. That stays third behind the two
    // teams at 2 : 0.
    EXPECT_EQ(zeilen()[2].SubItems, (std::vector<std::string>{"3", "SG M\xFChlbach I", "  2 : 2  ",
                                                              "   900", "2", "   450.00"}));

    // The tables of the screen stay for printing and the clipboard, also under start tables.
    f().RadioGroup1.ItemIndex = 0;
    RadioGroup1Click(t.z);
    // Key 1 is the class number of Kreisliga and [2] its third row; the rings are kept in tenths
    // here, uncut by the display.
    EXPECT_EQ(t.z.msch_tabellen.at(1)[2].ringe, 9000);
}

} // namespace
} // namespace zsf
