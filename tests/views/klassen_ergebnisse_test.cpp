/*
 * Checks the view of a single class, which fills two lists on one form. Mode 0 shows the pairings
 * and shooters of one round, mode 1 the table with the shooters' averages, mode 2 the table with
 * the pairings of the rounds so far. Class and round are zero-based, and the class selector has no
 * entry for all classes. Class and round are limited in the selectors alone, while the minimum
 * count is corrected in zsfl_intdat. Column settings carry over from draw to draw, so the order of
 * draws matters.
 */
#include "support/testzustand.h"
#include "views/einzel_ergebnisse_anzeigen.h"
#include "views/klassen_ergebnisse_anzeigen.h"
#include "views/klassen_ergebnisse_spalten.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zsf {
namespace {

using Zeilen = std::vector<std::vector<std::string>>;
using Texte = std::vector<std::string>;

// Every row as caption followed by its cells.
Zeilen Inhalt(const ListView& liste) {
    Zeilen zeilen;
    for (const auto& item : liste.Items) {
        zeilen.push_back({item.Caption});
        zeilen.back().insert(zeilen.back().end(), item.SubItems.begin(), item.SubItems.end());
    }
    return zeilen;
}

// Captions and widths of the columns 1 to 6.
std::vector<std::pair<std::string, int>> Spalten(const ListView& liste) {
    std::vector<std::pair<std::string, int>> spalten;
    // Starts at 1, so position 2 of the result is column 3 of the list.
    for (std::size_t i = 1; i < liste.Columns.size(); ++i)
        spalten.emplace_back(liste.Columns[i].Caption, liste.Columns[i].Width);
    return spalten;
}

constexpr int kText = Spaltenbreite::kText;
constexpr int kKopf = Spaltenbreite::kKopf;

// Kreisliga (4 rounds, 4 teams) after two rounds: SC Berg I leads 4:0; SV Tell I and SG Au I
// are level on points and part on rings. Round 2 has a bye on either side. The Bezirksliga has
// 8 teams.
void Saison(test::Saisonbauer& s) {
    // Luftpistole gets no classes; the test on stored indices needs it for empty selectors.
    s.Disziplin(0, "Luftgewehr", "2026").Disziplin(1, "Luftpistole", "2026");
    s.Klasse(0, 1, "Kreisliga", 4).Klasse(0, 2, "Bezirksliga", 3);
    s.Verein(1, "SV Tell").Verein(2, "SG Au").Verein(3, "SC Berg");
    s.Mannschaft(0, 1, 1, 1, 1).Mannschaft(0, 1, 2, 2, 1).Mannschaft(0, 1, 3, 3, 1);
    s.Mannschaft(0, 1, 4, 1, 2);
    // These teams have no team results. Their number matters: it sets the panel height and the
    // length of the table.
    for (int pos = 1; pos <= 8; ++pos)
        s.Mannschaft(0, 2, pos, 2, pos);

    // Club and team 0 stand for the side without a team in a bye.
    s.Paarung(0, 1, 1, 1, 1, 2, 1).Paarung(0, 1, 1, 3, 1, 1, 2);
    s.Paarung(0, 1, 2, 1, 1, 3, 1).Paarung(0, 1, 2, 2, 1, 0, 0).Paarung(0, 1, 2, 0, 0, 1, 2);
    s.Mschergebnis(0, 1, 1, 1, 1, 3795, 2, 0).Mschergebnis(0, 1, 2, 1, 1, 3700, 0, 2);
    s.Mschergebnis(0, 1, 3, 1, 1, 3650, 2, 0).Mschergebnis(0, 1, 1, 2, 1, 3600, 0, 2);
    s.Mschergebnis(0, 1, 1, 1, 2, 3800, 0, 2).Mschergebnis(0, 1, 3, 1, 2, 3810, 2, 0);
    s.Mschergebnis(0, 1, 2, 1, 2, 3710, 2, 0);

    s.Schuetze(201, 1, "Anna").Schuetze(202, 1, "Bert").Schuetze(203, 2, "Carl");
    s.Schuetze(204, 3, "Dora").Schuetze(205, 1, "Emil").Schuetze(206, 2, "Fritz");
    s.Schuetzenergebnis(0, 201, 1, 389, 1, 1, 1).Schuetzenergebnis(0, 201, 2, 381, 1, 1, 1);
    s.Schuetzenergebnis(0, 202, 1, 385, 1, 1, 1).Schuetzenergebnis(0, 202, 2, 385, 1, 1, 1);
    s.Schuetzenergebnis(0, 203, 1, 385, 1, 2, 1).Schuetzenergebnis(0, 203, 2, 390, 1, 2, 1);
    s.Schuetzenergebnis(0, 204, 1, 380, 1, 3, 1).Schuetzenergebnis(0, 204, 2, 375, 1, 3, 1);
    // The 0 in round 1 is not counted as a result: Emil averages 37.00 from one result, not 18.50
    // from two.
    s.Schuetzenergebnis(0, 205, 1, 0, 1, 1, 2).Schuetzenergebnis(0, 205, 2, 370, 1, 1, 2);
    // Fritz has the highest score of all but shoots in the other class, so he would head the
    // Kreisliga list if the class were ignored.
    s.Schuetzenergebnis(0, 206, 1, 395, 2, 2, 2);
}

class KlassenErgebnisse : public ::testing::Test {
protected:
    void SetUp() override {
        t.Saison(Saison);
        // Lets shooters with a single result into the averages until a test raises the minimum.
        t.z.zsfl_intdat.min_anzerg = 1;
    }

    void Anzeigen(int anzeige, int mklindex, int kampfindex, int disznr = 0) {
        // The mode goes to the form as well as to the view, so that both agree when a handler is
        // called later.
        f().RadioGroupKlergSortart.ItemIndex = anzeige;
        KlassenErgebnisseAnzeigen(t.z, anzeige, mklindex, kampfindex, disznr);
    }
    TForm1& f() { return t.z.Form1; }
    // Holds the pairings in mode 0 and the table in modes 1 and 2.
    const ListView& oben() { return t.z.Form1.ListViewMergKlerg; }
    // Holds the shooters in modes 0 and 1 and the pairings in mode 2.
    const ListView& unten() { return t.z.Form1.ListViewEErgKleerg; }

    test::TestZustand t;
};

TEST_F(KlassenErgebnisse, DurchgangZeigtPaarungenMitFreilosen) {
    // Round 2 has both kinds of bye. With the guest missing, the 371 of the home team stands
    // against 0; with the home side missing, the row ends after the guest and has no cell for
    // rings.
    const struct {
        int zehntelflag;
        Zeilen zeilen;
    } faelle[] = {
        {0,
         {{"", "  SV Tell I  ", "  SC Berg I  ", "  380 - 381  "},
          {"", "  SG Au I  ", " = frei", "  371 - 0  "},
          {"", "frei = ", "  SV Tell II  "}}},
        {1,
         {{"", "  SV Tell I  ", "  SC Berg I  ", "   380.0 -  381.0  "},
          {"", "  SG Au I  ", " = frei", "   371.0 -    0.0  "},
          {"", "frei = ", "  SV Tell II  "}}},
    };
    for (const auto& fall : faelle) {
        t.z.zsfl_intdat.zehntelflag = fall.zehntelflag;
        Anzeigen(0, 0, 1);
        EXPECT_EQ(Inhalt(oben()), fall.zeilen) << fall.zehntelflag;
    }
    EXPECT_EQ(f().RadioGroupKlergSortart.Items,
              (Texte{"Mannschafts- und Einzelergebnisse Durchgang 2",
                     "Tabelle und Einzelringschnitte nach Durchgang 2",
                     "Tabelle und Begegnungen bis einschl. Durchgang 2"}));
    EXPECT_TRUE(unten().Fokus);
}

TEST_F(KlassenErgebnisse, DurchgangZeigtEinzelergebnisseUndLegtSieInDieEinzelliste) {
    // A leftover entry shows that the list is emptied before it is filled; it would hold five
    // entries otherwise.
    t.z.eerg_liste.push_back({.name = "alt"});
    Anzeigen(0, 0, 0);
    auto zeilen = Inhalt(unten());
    // Places follow the tenths 389, 385, 385 and 380, although every row shows 38. They are
    // collected before the sort below, which moves the blank place ahead of the 2.
    Texte plaetze;
    for (const auto& zeile : zeilen)
        plaetze.push_back(zeile[1]);
    EXPECT_EQ(plaetze, (Texte{"   1", "   2", "", "   4"}));
    // Equal scores come in the database's order.
    std::sort(zeilen.begin() + 1, zeilen.begin() + 3);
    EXPECT_EQ(zeilen, (Zeilen{{"", "   1", "Anna", "SV Tell I", "38"},
                              {"", "", "Carl", "SG Au I", "38"},
                              {"", "   2", "Bert", "SV Tell I", "38"},
                              {"", "   4", "Dora", "SC Berg I", "38"}}));

    ASSERT_EQ(t.z.eerg_liste.size(), 4u);
    // A round result is stored like an average over one result: ringschnitt holds the 389 in
    // tenths, while ringerg stays 0.
    const auto& anna = t.z.eerg_liste.front();
    EXPECT_EQ(anna.anzerg, 1);
    EXPECT_EQ(anna.ringschnitt, 389.0f);
    EXPECT_EQ(anna.ringerg, 0);
    EXPECT_EQ(anna.schnr, 201);
    EXPECT_EQ(anna.name, "Anna");
    EXPECT_EQ(anna.vrname, "SV Tell I"); // the team, not the club
    EXPECT_EQ(anna.vrnr, 0);
    EXPECT_EQ(anna.mschnr, 0);

    t.z.zsfl_intdat.zehntelflag = 1;
    Anzeigen(0, 0, 0);
    EXPECT_EQ(unten().Items[0].SubItems[3], "38.9");
}

TEST_F(KlassenErgebnisse, StandZeigtTabelleUndSchnitteMitGleichstand) {
    t.z.zsfl_intdat.min_ringe = 50; // the class's averages ask for one ring only
    Anzeigen(1, 0, 1);
    EXPECT_EQ(Inhalt(oben()),
              (Zeilen{{"", "1", "  SC Berg I  ", " 4 : 0 ", "  746  ", "2", "    373.00  "},
                      {"", "2", "  SV Tell I  ", " 2 : 2 ", "  759  ", "2", "    379.75  "},
                      {"", "3", "  SG Au I  ", " 2 : 2 ", "  741  ", "2", "    370.50  "},
                      {"", "4", "  SV Tell II  ", " 0 : 2 ", "  360  ", "1", "    360.00  "}}));
    // If the minimum of 50 applied here, all five would be missing, as their averages lie between
    // 37.00 and 38.75.
    EXPECT_EQ(Inhalt(unten()), (Zeilen{{"", "   1", "Carl", "SG Au I", "  38.75  ", "2"},
                                       {"", "   2", "Anna", "SV Tell I", "  38.50  ", "2"},
                                       {"", "", "Bert", "SV Tell I", "  38.50  ", "2"},
                                       {"", "   4", "Dora", "SC Berg I", "  37.75  ", "2"},
                                       {"", "   5", "Emil", "SV Tell II", "  37.00  ", "1"}}));
    EXPECT_TRUE(f().ComboBoxMinErgAnzKl.Enabled);

    t.z.zsfl_intdat.zehntelflag = 1;
    // Two is also the highest choice after round 2, so the draw does not lower it.
    t.z.zsfl_intdat.min_anzerg = 2;
    Anzeigen(1, 0, 1);
    EXPECT_EQ(oben().Items[0].SubItems[3], "  746.0  ");
    EXPECT_EQ(unten().Items.size(), 4u); // Emil has one result only
}

TEST_F(KlassenErgebnisse, VerlaufZeigtTabelleUndBegegnungenJeDurchgang) {
    Anzeigen(2, 0, 1);
    // The class name stands in the caption of the first row and not in that of the second. The
    // cells lack the padding they have in mode 1.
    EXPECT_EQ(Inhalt(oben())[0],
              (Texte{"Kreisliga", "1", "SC Berg I", "4 : 0", "746", "2", "  373.00"}));
    EXPECT_EQ(Inhalt(oben())[1], (Texte{"", "2", "SV Tell I", "2 : 2", "759", "2", "  379.75"}));
    // Pairings with a bye are left out; every round ends with an empty row.
    EXPECT_EQ(Inhalt(unten()), (Zeilen{{"", "1", "SV Tell I", "SG Au I", "379- 370"},
                                       {"", "1", "SC Berg I", "SV Tell II", "365- 360"},
                                       {""},
                                       {"", "2", "SV Tell I", "SC Berg I", "380- 381"},
                                       {""}}));

    t.z.zsfl_intdat.zehntelflag = 1;
    Anzeigen(2, 0, 0);
    EXPECT_EQ(oben().Items[0].SubItems[3], "379.5");
    EXPECT_EQ(Inhalt(unten()), (Zeilen{{"", "1", "SV Tell I", "SG Au I", "379.5- 370.0"},
                                       {"", "1", "SC Berg I", "SV Tell II", "365.0- 360.0"},
                                       {""}}));
}

TEST_F(KlassenErgebnisse, GespeicherteIndizesJenseitsDerAuswahlNehmenDieLetzte) {
    // klasse and runde are the positions expected in the selectors. Class 5 falls back to the last
    // one, 1, and round 7 to position 3 of four rounds, while -1 selects nothing. The radio text
    // still counts from the round as passed, which gives Durchgang 8 and Durchgang 0.
    const struct {
        int disznr, mklindex, kampfindex, klasse;
        Texte runden;
        int runde;
        std::string radio;
    } faelle[] = {
        {0, 5, 1, 1, {"1", "2", "3"}, 1, "Durchgang 2"},
        {0, 0, 7, 0, {"1", "2", "3", "4"}, 3, "Durchgang 8"},
        {0, 1, -1, 1, {"1", "2", "3"}, -1, "Durchgang 0"},
        {1, 0, 2, -1, {}, -1, "Durchgang 3"}, // a discipline without classes
    };
    for (const auto& fall : faelle) {
        t.z.zsfl_intdat.mklindex = fall.mklindex;
        t.z.zsfl_intdat.kampfindex = fall.kampfindex;
        Anzeigen(1, fall.mklindex, fall.kampfindex, fall.disznr);
        const auto beschreibung = testing::Message()
                                  << fall.disznr << "/" << fall.mklindex << "/" << fall.kampfindex;
        EXPECT_EQ(f().ComboBoxMklKlerg.ItemIndex, fall.klasse) << beschreibung;
        EXPECT_EQ(f().ComboBoxDgnrKlerg.Items, fall.runden) << beschreibung;
        EXPECT_EQ(f().ComboBoxDgnrKlerg.ItemIndex, fall.runde) << beschreibung;
        EXPECT_EQ(f().RadioGroupKlergSortart.Items[0],
                  "Mannschafts- und Einzelergebnisse " + fall.radio)
            << beschreibung;
        // The view of individual results works with the same stored indices, so the fallback must
        // not be written into them.
        EXPECT_EQ(t.z.zsfl_intdat.mklindex, fall.mklindex) << beschreibung;
        EXPECT_EQ(t.z.zsfl_intdat.kampfindex, fall.kampfindex) << beschreibung;
    }
    // Round 4 of the Kreisliga has no results yet; the table after round 4 is the one after 2.
    Anzeigen(1, 0, 7);
    EXPECT_EQ(oben().Items[0].SubItems[1], "  SC Berg I  ");
}

TEST_F(KlassenErgebnisse, MindestanzahlAuswahl) {
    // The stored minimum is held between 1 and the number of choices: 5 becomes 2 after round 2,
    // and 0 becomes 1. Without choices it becomes 0, so the selected position is the minimum minus
    // 1 here too, which is -1.
    const struct {
        int kampfindex, gespeichert, danach;
        Texte eintraege;
    } faelle[] = {
        {1, 5, 2, {"1", "2"}},
        {2, 0, 1, {"1", "2", "3"}},
        {3, 3, 3, {"1", "2", "3", "4"}},
        {-1, 2, 0, {}},
    };
    for (const auto& fall : faelle) {
        t.z.zsfl_intdat.min_anzerg = fall.gespeichert;
        Anzeigen(1, 0, fall.kampfindex);
        EXPECT_EQ(f().ComboBoxMinErgAnzKl.Items, fall.eintraege) << fall.kampfindex;
        EXPECT_EQ(t.z.zsfl_intdat.min_anzerg, fall.danach) << fall.kampfindex;
        EXPECT_EQ(f().ComboBoxMinErgAnzKl.ItemIndex, fall.danach - 1) << fall.kampfindex;
    }
}

TEST_F(KlassenErgebnisse, PanelhoeheFolgtMannschaftenUndAnzeige) {
    // Four teams in the Kreisliga give 168 and eight in the Bezirksliga 240 at font size 12. The
    // round mode gets half the height of the table, 120 instead of 240, and a smaller font lowers
    // the panel.
    const struct {
        int anzeige, mklindex, schriftgroesse, hoehe;
    } faelle[] = {
        {0, 1, 12, 120}, {1, 1, 12, 240}, {2, 1, 12, 240}, {1, 0, 12, 168}, {1, 1, 11, 224},
    };
    for (const auto& fall : faelle) {
        t.z.stammdaten.schriftgroesse.Setzen(fall.schriftgroesse);
        Anzeigen(fall.anzeige, fall.mklindex, 0);
        EXPECT_EQ(f().Panel8.Height, fall.hoehe) << fall.anzeige << "/" << fall.mklindex;
        EXPECT_EQ(oben().FontSize, fall.schriftgroesse);
        EXPECT_EQ(unten().FontSize, fall.schriftgroesse);
    }
    // Called without the form and with 120 as last argument, the same mode, team count and font
    // size give 264 instead of 240. The round mode again gets half, 132.
    EXPECT_EQ(Panel8Hoehe(1, 8, 12, 120), 264);
    EXPECT_EQ(Panel8Hoehe(0, 8, 12, 120), 132);
}

TEST_F(KlassenErgebnisse, SpaltenJeAnzeige) {
    using S = std::vector<std::pair<std::string, int>>;
    // The order of the three draws is part of the test, as later checks include captions that an
    // earlier draw set.
    Anzeigen(1, 0, 1);
    EXPECT_EQ(Spalten(oben()), (S{{"Rang", kKopf},
                                  {"Mannschaft", kText},
                                  {" Punkte ", kKopf},
                                  {" Ringe ", kText},
                                  {"Erg", kKopf},
                                  {"Schnitt", kText}}));
    EXPECT_EQ(Spalten(unten()), (S{{"Rang", kKopf},
                                   {"Name", kText},
                                   {"Mannschaft", kText},
                                   {" Schnitt ", kText},
                                   {"Erg", kKopf},
                                   {"", 0}}));
    EXPECT_EQ(oben().Columns[0].Width, 0);

    Anzeigen(2, 0, 1);
    // This is column 3, whose caption has lost the spaces around it that mode 1 sets.
    EXPECT_EQ(Spalten(oben())[2], (std::pair<std::string, int>{"Punkte", kKopf}));
    EXPECT_EQ(Spalten(unten()), (S{{"Dg Nr.", kKopf},
                                   {"Heim", kText},
                                   {"Gast", kText},
                                   {"Ringe", kText},
                                   {"", 1},
                                   {"", 0}}));
    EXPECT_EQ(unten().Columns[2].Alignment, Ausrichtung::Rechts);

    // The round mode hides the table's last columns and keeps what it does not set.
    Anzeigen(0, 0, 1);
    // The last three captions are those of mode 2, as Ringe without spaces shows; width 0 alone
    // hides them.
    EXPECT_EQ(Spalten(oben()), (S{{"Heim", kText},
                                  {"Gast", kText},
                                  {" Ringe ", kText},
                                  {"Ringe", 0},
                                  {"Erg", 0},
                                  {"Schnitt", 0}}));
    EXPECT_EQ(Spalten(unten()), (S{{"Rang", kKopf},
                                   {"Name", kText},
                                   {"Mannschaft", kText},
                                   {" Ringe ", kKopf},
                                   {"", 1},
                                   {"", 0}}));
    // In mode 2 this column held the home teams, aligned right, so the alignment has to be set
    // back for the names.
    EXPECT_EQ(unten().Columns[2].Alignment, Ausrichtung::Links);
}

TEST_F(KlassenErgebnisse, HandlerSchreibenAnsichtszustandUndBauenNeu) {
    auto& i = t.z.zsfl_intdat;
    // Fills the selectors; the steps below build on one another through zsfl_intdat and the form.
    Anzeigen(0, 0, 0);

    f().RadioGroupKlergSortart.ItemIndex = 1;
    RadioGroupKlergSortartClick(t.z);
    EXPECT_TRUE(f().ComboBoxMinErgAnzKl.Enabled);
    EXPECT_EQ(oben().Items.size(), 4u);

    // After round 2 Emil joins the four shooters of round 1.
    f().ComboBoxDgnrKlerg.ItemIndex = 1;
    ComboBoxDgnrKlergChange(t.z);
    EXPECT_EQ(i.kampfindex, 1);
    EXPECT_EQ(unten().Items.size(), 5u);

    // Position 1 asks for two results, which removes Emil again.
    f().ComboBoxMinErgAnzKl.ItemIndex = 1;
    ComboBoxMinErgAnzKlChange(t.z);
    EXPECT_EQ(i.min_anzerg, 2);
    EXPECT_EQ(unten().Items.size(), 4u);

    // Teams without a result still get a row in the table, so all eight appear.
    f().ComboBoxMklKlerg.ItemIndex = 1;
    ComboBoxMklKlergChange(t.z);
    EXPECT_EQ(i.mklindex, 1);
    EXPECT_EQ(oben().Items.size(), 8u);

    // Mode 2 lists no averages, so a minimum count would have nothing to act on.
    f().RadioGroupKlergSortart.ItemIndex = 2;
    RadioGroupKlergSortartClick(t.z);
    EXPECT_FALSE(f().ComboBoxMinErgAnzKl.Enabled);
}

TEST_F(KlassenErgebnisse, GleicherKlassenindexNenntHierDieNaechsteKlasse) {
    // Both views get index 1. The first selector opens with the entry for all classes, so its 1 is
    // Kreisliga; the second opens with Kreisliga itself. Changing the entries of one selector
    // therefore changes what a stored mklindex means there.
    EinzelErgebnisseAnzeigen(t.z, 1, 0, 0);
    EXPECT_EQ(f().ComboBoxMklEErg.Items[f().ComboBoxMklEErg.ItemIndex], "Kreisliga");
    Anzeigen(0, 1, 0);
    EXPECT_EQ(f().ComboBoxMklKlerg.Items[f().ComboBoxMklKlerg.ItemIndex], "Bezirksliga");
}

} // namespace
} // namespace zsf
