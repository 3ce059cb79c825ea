/*
 * Checks the frame around the result pages: opening and closing the window, changing discipline or
 * page, and filling the club selector. Tests prepare database rows, stored settings or form
 * controls, call the handler directly and compare the form, or for FormClose the database.
 * FormShow fills the selectors from the stored discipline number, so tests that change discipline
 * or page call it first. The view settings in zsfl_intdat belong to the discipline on show and
 * have to follow it when it changes.
 */
#include "storage/feldtext.h"
#include "support/testzustand.h"
#include "views/ansicht_zustand.h"
#include "views/rahmen.h"
#include "views/vereins_ergebnisse_anzeigen.h"

#include <gtest/gtest.h>

namespace zsf {
namespace {

// The fourth argument of Disziplin is the number of its Wettkampfleiter. Club 5 has two teams in
// discipline 0, club 9 has one only in discipline 1, and discipline 2 has none, which the tests of
// the club selector rely on.
void DreiDisziplinen(test::Saisonbauer& s) {
    s.Disziplin(0, "Luftgewehr", "2025/26", 1)
        .Disziplin(1, "Luftpistole", "2026", 2)
        .Disziplin(2, "KK-Gewehr", "2027", 3)
        .Wettkampfleiter(1, "Anna", "1", "a@example.org")
        .Wettkampfleiter(2, "Bernd", "2", "b@example.org")
        .Wettkampfleiter(3, "Carla", "3", "c@example.org")
        .Verein(5, "SV Tell")
        .Verein(3, "SG M\xFChlbach")
        .Verein(9, "Ohne Mannschaft")
        .Mannschaft(0, 1, 1, 5, 1)
        .Mannschaft(0, 2, 1, 5, 2)
        .Mannschaft(0, 1, 2, 3, 1)
        .Mannschaft(1, 1, 1, 9, 1);
}

class Rahmen : public ::testing::Test {
protected:
    // FormShow is not called here, so a test can still change the stored data that FormShow reads.
    void SetUp() override { t.Saison(DreiDisziplinen); }
    TForm1& f() { return t.z.Form1; }
    test::TestZustand t;
};

TEST_F(Rahmen, StartZeigtGespeicherteDisziplin) {
    t.z.stammdaten.disznr = 2;
    FeldSchreiben(t.z.stammdaten.gauname, "Kreis Nord");
    // Already enabled before FormShow, so the EXPECT_FALSE in the test with the empty database
    // shows that FormShow really switches it off.
    EXPECT_TRUE(f().Datenspeichernunter1.Enabled);
    FormShow(t.z);
    EXPECT_EQ(f().ComboBoxDisz.Items,
              (std::vector<std::string>{"Luftgewehr", "Luftpistole", "KK-Gewehr"}));
    EXPECT_EQ(f().ComboBoxDisz.ItemIndex, 2);
    // The region comes from gauname, the season from the row of discipline 2.
    EXPECT_EQ(f().Caption, "Zielstaffel-Ergebnisse Kreis Nord Saison 2027");
    EXPECT_EQ(f().LabelWettkampfleiter.Caption,
              "Wettkampfleiter: Carla, Fax: 3, Mail: c@example.org");
    EXPECT_TRUE(f().Datenspeichernunter1.Enabled);
    EXPECT_TRUE(f().DruckenF61.Enabled);
    EXPECT_TRUE(f().ZwischenspeicherF41.Enabled);
}

TEST_F(Rahmen, DisziplinAusserhalbDerListeZeigtNichts) {
    // Valid indexes are 0 to 2. With 5 the title loses region and season, and the label keeps only
    // its prefix.
    t.z.stammdaten.disznr = 5;
    FormShow(t.z);
    EXPECT_EQ(f().ComboBoxDisz.ItemIndex, -1);
    EXPECT_EQ(f().Caption, "Zielstaffel-Ergebnisse");
    EXPECT_EQ(f().LabelWettkampfleiter.Caption, "Wettkampfleiter:");
}

TEST_F(Rahmen, LeereDatenbankLaesstMenuepunkteAus) {
    t.z.db.Ausfuehren("DELETE FROM Disznamen;");
    FormShow(t.z);
    EXPECT_FALSE(f().Datenspeichernunter1.Enabled);
    EXPECT_FALSE(f().DruckenF61.Enabled);
    EXPECT_FALSE(f().ZwischenspeicherF41.Enabled);
    EXPECT_TRUE(f().ComboBoxDisz.Items.empty());
    EXPECT_EQ(f().StatusBar1.Panel0, "");
}

TEST_F(Rahmen, DisziplinwechselHinUndZurueckStelltAnsichtWiederHer) {
    FormShow(t.z);
    // These two values stand for the view of discipline 0. They have to be kept under the old
    // number before disznr moves on, or the way back below could not bring them back.
    t.z.zsfl_intdat.kampfindex = 4;
    t.z.zsfl_intdat.mklindex = 1;
    f().ComboBoxDisz.ItemIndex = 1;
    ComboBoxDiszChange(t.z);
    EXPECT_EQ(t.z.stammdaten.disznr, 1);
    // Discipline 1 has no stored round yet, so it starts at 0 instead of inheriting the 4.
    EXPECT_EQ(t.z.zsfl_intdat.kampfindex, 0);
    EXPECT_EQ(f().Caption, "Zielstaffel-Ergebnisse Testgau Saison 2026");
    EXPECT_EQ(f().LabelWettkampfleiter.Caption,
              "Wettkampfleiter: Bernd, Fax: 2, Mail: b@example.org");

    f().ComboBoxDisz.ItemIndex = 0;
    ComboBoxDiszChange(t.z);
    EXPECT_EQ(t.z.zsfl_intdat.kampfindex, 4);
    EXPECT_EQ(t.z.zsfl_intdat.mklindex, 1);
}

TEST_F(Rahmen, VereinslisteZeigtVereineMitMannschaftenEinmal) {
    FormShow(t.z);
    // Club 5 appears once despite its two teams, and club 9 is left out for lack of a team in
    // discipline 0. The order is neither by number nor by name; numbers are right-aligned to eight
    // characters.
    EXPECT_EQ(f().ComboBoxVrVereine.Items,
              (std::vector<std::string>{"       5  SV Tell", "       3  SG M\xFChlbach"}));
    EXPECT_EQ(f().ComboBoxVrVereine.ItemIndex, 0);
    // Discipline 2 has no teams: the old entries must go and the selection falls back to -1.
    VereinslisteFuellen(t.z, 2);
    EXPECT_TRUE(f().ComboBoxVrVereine.Items.empty());
    EXPECT_EQ(f().ComboBoxVrVereine.ItemIndex, -1);
}

// Club 9 has a shooter with a result in the second discipline, so that its club view is not
// empty.
void DreiDisziplinenMitSchuetzin(test::Saisonbauer& s) {
    DreiDisziplinen(s);
    // Discipline 1, shooter 91, round 1, 380.0 rings, shot for team 1 of club 9.
    s.Schuetze(91, 9, "Neun, Nina").Schuetzenergebnis(1, 91, 1, 3800, 1, 9, 1);
}

TEST(Disziplinwechsel, BautVereinsansichtMitDerNeuenVereinsliste) {
    test::TestZustand t;
    t.Saison(DreiDisziplinenMitSchuetzin);
    auto& f = t.z.Form1;
    f.PageControl1.ActivePageIndex = 4;
    FormShow(t.z);
    // Index 1 is valid only in the old list. Discipline 1 has a single club, so the selection must
    // return to 0 before the club view is built, or the view would be built for no club or the
    // wrong one.
    f.ComboBoxVrVereine.ItemIndex = 1;
    f.ComboBoxDisz.ItemIndex = 1;
    ComboBoxDiszChange(t.z);
    EXPECT_EQ(f.ComboBoxVrVereine.Items, (std::vector<std::string>{"       9  Ohne Mannschaft"}));
    EXPECT_EQ(f.ComboBoxVrVereine.ItemIndex, 0);

    // The reference is a second state that opens directly in discipline 1; both ways must lead to
    // the same rows.
    test::TestZustand frisch;
    frisch.Saison(DreiDisziplinenMitSchuetzin);
    frisch.z.stammdaten.disznr = 1;
    frisch.z.Form1.PageControl1.ActivePageIndex = 4;
    FormShow(frisch.z);
    ComboBoxVrVereineChange(frisch.z);
    const auto& erwartet = frisch.z.Form1.ListViewVErg.Items;
    // Without this, two empty lists would compare as equal and the test would prove nothing.
    ASSERT_FALSE(erwartet.empty());
    ASSERT_EQ(f.ListViewVErg.Items.size(), erwartet.size());
    for (std::size_t i = 0; i < erwartet.size(); ++i) {
        EXPECT_EQ(f.ListViewVErg.Items[i].Caption, erwartet[i].Caption);
        EXPECT_EQ(f.ListViewVErg.Items[i].SubItems, erwartet[i].SubItems);
    }
}

// Club numbers as a results file may hold them: the selector lists a club under the number its
// number reads as (cut to 32 bits), and with the teams of that number.
TEST(Vereinsliste, VereinsnummernJederArt) {
    // 4294967303 is 2^32 + 7 and -4294967289 is -2^32 + 7, so both leave 7 in the low 32 bits.
    // Text is read up to the first character that is not a digit, 7.5 loses its fraction, and the
    // blob x'37' holds the character 7. Club 8 has a team, but in discipline 1, and NULL matches
    // no team.
    const struct {
        const char* nummer; // SQL literal
        std::vector<std::string> eintraege;
    } faelle[] = {
        {"7", {"       7  Verein"}},
        {"'7abc'", {"       7  Verein"}},
        {"' 7'", {"       7  Verein"}},
        {"7.5", {"       7  Verein"}},
        {"4294967303", {"       7  Verein"}},
        {"-4294967289", {"       7  Verein"}},
        {"8", {}},
        {"x'37'", {"       7  Verein"}},
        {"NULL", {}},
    };
    for (const auto& fall : faelle) {
        test::TestZustand t;
        t.Saison([&](test::Saisonbauer& s) {
            // The literal is pasted into the INSERT as it stands, so it decides itself whether
            // number, text, blob or NULL is handed to the database.
            s.Disziplin(0, "Luftgewehr", "2026")
                .Sql(std::string("INSERT INTO Vereine_gau VALUES (") + fall.nummer + ", 'Verein');")
                .Mannschaft(0, 1, 1, 7, 1)
                .Mannschaft(1, 1, 1, 8, 1);
        });
        VereinslisteFuellen(t.z, 0);
        EXPECT_EQ(t.z.Form1.ComboBoxVrVereine.Items, fall.eintraege) << fall.nummer;
    }
}

TEST_F(Rahmen, LeereVereinstabelleLaesstVereinsauswahlLeer) {
    // The teams remain; without club rows they yield no entries.
    t.z.db.Ausfuehren("DELETE FROM Vereine_gau;");
    FormShow(t.z);
    EXPECT_TRUE(f().ComboBoxVrVereine.Items.empty());
    EXPECT_EQ(f().ComboBoxVrVereine.ItemIndex, -1);
}

TEST_F(Rahmen, AuffrischenSetztFilterMindestwerteUndDatenstand) {
    t.z.db.Ausfuehren("UPDATE Disznamen SET SortEErgMinAnzErg=150 WHERE Nr=0;");
    // The date lies as a 20-byte text field inside the raw byte block, so it is written at its
    // offset and not through a named member.
    FeldSchreiben(t.z.stammdaten.wettkampfdaten.bytes + _wettkampfdaten::kDatenstandOffset, 20,
                  "24.11.2026");
    // Switched on beforehand so that the check below can tell whether FormShow switches them off.
    f().ComboBoxMinErgAnz.Enabled = true;
    f().ComboBoxMinErgAnzKl.Enabled = true;
    FormShow(t.z);
    EXPECT_EQ(f().EditMinErgRinge.Text, "150");
    EXPECT_EQ(f().ComboBoxVrEa.Items,
              (std::vector<std::string>{"alle Ringergebnisse",
                                        "Mannschaftssch\xFCtzen mit Mannschaftswechsel"}));
    EXPECT_EQ(f().ComboBoxVrEa.ItemIndex, 0);
    EXPECT_FALSE(f().ComboBoxMinErgAnz.Enabled);
    EXPECT_FALSE(f().ComboBoxMinErgAnzKl.Enabled);
    EXPECT_EQ(f().StatusBar1.Panel0, " Datenstand vom 24.11.2026");
}

TEST_F(Rahmen, SchliessenSpeichertAnsichtDerGezeigtenDisziplin) {
    t.z.stammdaten.disznr = 1;
    FormShow(t.z);
    t.z.zsfl_intdat.min_ringe = 150;
    FormClose(t.z);
    // Read back from the row of discipline 1, which shows that the value reached the database
    // under the number on show and not just the memory.
    EXPECT_EQ(t.z.db.Abfragen("SELECT SortEErgMinAnzErg FROM Disznamen WHERE Nr=1;").Text(0, 0),
              "150");
}

TEST_F(Rahmen, SeitenwechselBautDieListeDesAktivenReiters) {
    FormShow(t.z);
    // Set after FormShow, so only lists built from here on take size 14.
    t.z.stammdaten.schriftgroesse.Setzen(14);
    const struct {
        int reiter;
        std::vector<ListView TForm1::*> listen;
    } faelle[] = {
        {0, {&TForm1::ListViewMschTabelle}},
        {1, {&TForm1::ListViewSAMschErg}},
        {2, {&TForm1::ListViewEErg}},
        {3, {&TForm1::ListViewMergKlerg, &TForm1::ListViewEErgKleerg}},
        {4, {&TForm1::ListViewVErg}},
    };
    for (const auto& fall : faelle) {
        // Size 18 marks a list as untouched. A list that PageControl1Change builds takes 14, so
        // counting the 14s also catches lists that were built without belonging to the page.
        for (auto* liste : Ergebnislisten(f()))
            liste->FontSize = 18;
        f().PageControl1.ActivePageIndex = fall.reiter;
        PageControl1Change(t.z);
        int gebaut = 0;
        for (auto* liste : Ergebnislisten(f()))
            gebaut += liste->FontSize == 14;
        EXPECT_EQ(gebaut, static_cast<int>(fall.listen.size())) << fall.reiter;
        // The count alone could be right with the wrong lists; this names the expected ones. Page
        // 3 is the one with two.
        for (auto liste : fall.listen)
            EXPECT_EQ((f().*liste).FontSize, 14) << fall.reiter;
    }
}

TEST(Hauptfenster, StartwerteUndHoehe) {
    const auto f = HauptfensterAnlegen(1024);
    // Four fifths of 1024 are 819.2, cut to 819.
    EXPECT_EQ(f.Height, 819);
    EXPECT_EQ(f.Caption, "Zielstaffel-Ergebnisse");
    EXPECT_EQ(f.PageControl1.ActivePageIndex, 0);
    EXPECT_EQ(f.RadioGroup1.ItemIndex, 1);
    EXPECT_FALSE(f.ComboBoxSortart.Enabled);
    EXPECT_FALSE(f.DruckenF61.Enabled);
    EXPECT_FALSE(f.ZwischenspeicherF41.Enabled);
    EXPECT_FALSE(f.ComboBoxMklRingErg.Visible);
    EXPECT_FALSE(f.LabelTermin.Visible);
    EXPECT_FALSE(f.GroupBox6.Visible);
    EXPECT_TRUE(f.RadioButtonVErgAktive.Checked);
    EXPECT_EQ(f.EditMinErgRinge.MaxLength, 3);
    EXPECT_EQ(f.ListViewMschTabelle.Columns.size(), 8u);
}

} // namespace
} // namespace zsf
