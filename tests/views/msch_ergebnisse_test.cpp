/*
 * Checks the team results view end to end against a small seeded season, with one fixture per
 * test. The tests drive the view directly or through the form's change handlers, then compare list
 * rows, columns, selectors, labels and stored indices. Display 0 shows pairings, 1 ranks ring
 * averages and 2 shows line-ups. The form lives as long as the test, so a call can depend on an
 * earlier one: display 0 usually runs first because it fills the class selector. Rings are seeded
 * in tenths, so 3795 means 379.5.
 */
#include "storage/sprintf.h"
#include "support/testzustand.h"
#include "views/msch_ergebnisse_anzeigen.h"

#include <gtest/gtest.h>

#include <limits>

namespace zsf {
namespace {

using Zeilen = std::vector<ListItem>;
using Texte = std::vector<std::string>;

// Kreisliga (2 rounds, 4 scoring shooters): round 1 has a full pairing with line-ups of 6 home
// and 5 guest shooters and a home bye; round 2 a pairing of short line-ups.
// Bezirksliga (3 rounds, 1 scoring shooter as it does not sort): round 1 without any rings and
// a guest bye.
void Saison(test::Saisonbauer& s) {
    s.Disziplin(0, "Luftgewehr", "2026");
    s.Verein(5, "SV Tell").Verein(3, "SG M\xFChlbach").Verein(8, "SC Adler");
    // The third value is the number of rounds: 2 here and 3 for Bezirksliga. The round selector
    // tests need the two to differ.
    s.Zeile("Mschklassen", {1LL, std::string("Kreisliga"), 2LL, 0LL, 2LL, 4LL, 1LL, 6LL, 0LL});
    s.Zeile("Mschklassen", {2LL, std::string("Bezirksliga"), 3LL, 0LL, 1LL, 3LL, 0LL, 6LL, 0LL});
    s.Mannschaft(0, 1, 1, 5, 1).Mannschaft(0, 1, 2, 3, 1).Mannschaft(0, 1, 3, 8, 1);
    s.Mannschaft(0, 2, 1, 5, 2).Mannschaft(0, 2, 2, 3, 2).Mannschaft(0, 2, 3, 8, 2);

    // Arguments run class, round, home club and team, guest club and team. A 0, 0 pair marks the
    // free side: home in the second pairing here, guest in Bezirksliga.
    s.Paarung(0, 1, 1, 5, 1, 3, 1).Paarung(0, 1, 1, 0, 0, 8, 1);
    s.Paarung(0, 2, 1, 5, 2, 3, 2).Paarung(0, 2, 1, 8, 2, 0, 0);
    s.Paarung(0, 1, 2, 8, 1, 5, 1);
    // No other round or class gets a date, so elsewhere the label is expected to end after
    // "Termin: ".
    s.Termin(0, 1, 1, "14.09.2026");

    s.Mschergebnis(0, 1, 5, 1, 1, 3795, 0, 2).Mschergebnis(0, 1, 3, 1, 1, 3801, 2, 0);
    s.Mschergebnis(0, 1, 5, 1, 2, 3805, 2, 0).Mschergebnis(0, 1, 8, 1, 2, 3800, 0, 2);
    s.Mschergebnis(0, 2, 5, 2, 2, 3700, 2, 0);

    // The flag-0 shooter comes first in the table but after the team shooters on screen.
    s.Schuetzenergebnis(0, 106, 1, 900, 1, 5, 1, 0);
    // The best four home results add up to 3795, the stored team total, but the best four guest
    // results give 3796 against a stored 3801. The expected 380.1 therefore proves that the sum
    // row shows the stored total instead of adding up the shooters.
    const int heim[] = {955, 950, 948, 942, 930};
    const int gast[] = {960, 951, 945, 940, 920};
    for (int i = 0; i < 5; ++i) {
        s.Schuetzenergebnis(0, 101 + i, 1, heim[i], 1, 5, 1);
        s.Schuetzenergebnis(0, 201 + i, 1, gast[i], 1, 3, 1);
    }
    s.Schuetze(101, 5, "Anna").Schuetze(102, 5, "Berta").Schuetze(103, 5, "Cem");
    s.Schuetze(104, 5, "Dirk").Schuetze(105, 5, "Emil");
    // Pass number 201 exists in two clubs, with the wrong one entered first. Expecting "Fritz"
    // makes the name lookup match the club as well as the number.
    s.Schuetze(201, 5, "Falscher Verein").Schuetze(201, 3, "Fritz").Schuetze(202, 3, "Gerd");
    s.Schuetze(203, 3, "Hans").Schuetze(204, 3, "Ida").Schuetze(205, 3, "J\xFCrgen");

    // One home shooter against two guests: both sides stay below the four scoring shooters, so no
    // sum row may appear.
    s.Schuetzenergebnis(0, 301, 2, 961, 1, 8, 1);
    s.Schuetzenergebnis(0, 101, 2, 953, 1, 5, 1).Schuetzenergebnis(0, 102, 2, 949, 1, 5, 1);
    s.Schuetze(301, 8, "Karl");
}

class MschErgebnisse : public ::testing::Test {
protected:
    void SetUp() override { t.Saison(Saison); }
    TForm1& f() { return t.z.Form1; }
    const Zeilen& zeilen() { return f().ListViewSAMschErg.Items; }
    // Takes the display first, whereas the view takes the class index first. Class and round
    // indices count from 0, so kampfindex 1 means round 2.
    void Anzeigen(int anzeige, int mklindex, int kampfindex) {
        MschErgebnisseAnzeigen(t.z, mklindex, anzeige, kampfindex, 0);
    }
    test::TestZustand t;
};

TEST_F(MschErgebnisse, BegegnungenMitFreilosUndRingformat) {
    // Without the tenths flag the rings are cut, not rounded: 3795 gives 379. With it each number
    // is padded to a fixed width.
    const struct {
        int zehntelflag;
        std::string ringe;
    } faelle[] = {{0, "379 - 380"}, {1, " 379.5 -  380.1"}};
    for (const auto& fall : faelle) {
        t.z.zsfl_intdat.zehntelflag = fall.zehntelflag;
        Anzeigen(0, 0, 0);
        EXPECT_EQ(zeilen(), (Zeilen{{"Kreisliga", {"SV Tell I", "SG M\xFChlbach I", fall.ringe}},
                                    {"", {"frei = ", "SC Adler I", ""}},
                                    {},
                                    {"Bezirksliga", {"SV Tell II", "SG M\xFChlbach II", ""}},
                                    {"", {"SC Adler II", " = frei", ""}}}))
            << fall.zehntelflag;
    }
    // This display offers the rounds of the longest class, three from Bezirksliga, although
    // Kreisliga has two.
    EXPECT_EQ(f().ComboBoxDurchgangnr.Items, (Texte{"1", "2", "3"}));
    EXPECT_EQ(f().ComboBoxDurchgangnr.ItemIndex, 0);
    EXPECT_EQ(f().ComboBoxMklRingErg.Items, (Texte{"Kreisliga", "Bezirksliga"}));
    EXPECT_FALSE(f().ComboBoxMklRingErg.Visible);
    EXPECT_FALSE(f().LabelTermin.Visible);
    EXPECT_TRUE(f().ListViewSAMschErg.Fokus);
    // Each of the two calls in the loop must set the hourglass and then restore the normal
    // pointer.
    EXPECT_EQ(t.aufzeichnung.zeigerverlauf(),
              (std::vector<Zeigerform>{Zeigerform::Sanduhr, Zeigerform::Normal, Zeigerform::Sanduhr,
                                       Zeigerform::Normal}));
}

TEST_F(MschErgebnisse, RingschnitteMitGleichstandOhneMannschaftenOhneErgebnis) {
    Anzeigen(1, 0, 1);
    // The tied third team gets a blank rank and the next one continues with 4. Teams without a
    // result, such as SG Mühlbach II, are left out of the rows but still count among the six
    // entries of merg_liste.
    EXPECT_EQ(
        zeilen(),
        (Zeilen{{"", {"    1   ", "  SG M\xFChlbach I  ", "  Kreisliga  ", "  380.10  ", "1"}},
                {"", {"    2   ", "  SV Tell I  ", "  Kreisliga  ", "  380.00  ", "2"}},
                {"", {"      ", "  SC Adler I  ", "  Kreisliga  ", "  380.00  ", "1"}},
                {"", {"    4   ", "  SV Tell II  ", "  Bezirksliga  ", "  370.00  ", "1"}}}));
    EXPECT_EQ(f().RadioGroupMschErgSortart.Items[1], "Ringschnitte nach Durchgang 2");
    EXPECT_EQ(t.z.merg_liste.size(), 6u); // left for printing and the clipboard
}

TEST_F(MschErgebnisse, AufstellungenMitSummenzeileNachDenWertungsschuetzen) {
    const struct {
        int zehntelflag;
        Texte heim, gast; // rings of the six home and five guest shooters
        std::string heimsumme, gastsumme;
    } faelle[] = {
        {0,
         {"   95", "   95", "   94", "   94", "   93", "   90"},
         {"   96", "   95", "   94", "   94", "   92"},
         "  379",
         "  380"},
        {1,
         {"  95.5", "  95.0", "  94.8", "  94.2", "  93.0", "  90.0"},
         {"  96.0", "  95.1", "  94.5", "  94.0", "  92.0"},
         " 379.5",
         " 380.1"},
    };
    // Shooter 106 has no name entry, so a single space is expected in its place.
    const Texte heimnamen = {"Anna", "Berta", "Cem", "Dirk", "Emil", " "};
    const Texte gastnamen = {"Fritz", "Gerd", "Hans", "Ida", "J\xFCrgen"};
    Anzeigen(0, 0, 0); // fills the class selector
    for (const auto& fall : faelle) {
        t.z.zsfl_intdat.zehntelflag = fall.zehntelflag;
        Anzeigen(2, 0, 0);
        Zeilen erwartet = {{"", {" ", "SV Tell I", "", " ", "-", " ", "SG M\xFChlbach I"}, true}};
        // The guests have five shooters, so the sixth row ends after the separator cell and
        // carries no guest cells.
        for (int k = 0; k < 6; ++k) {
            ListItem zeile{
                "", {Sprintf("%10d ", k < 5 ? 101 + k : 106), heimnamen[k], "", fall.heim[k], " "}};
            if (k < 5)
                zeile.SubItems.insert(zeile.SubItems.end(),
                                      {Sprintf("%10d ", 201 + k), gastnamen[k], "", fall.gast[k]});
            erwartet.push_back(zeile);
            // The sum row follows the fourth scoring shooter, which puts it at index 5 behind the
            // heading and four shooter rows.
            if (k == 3)
                erwartet.push_back(
                    {"", {" ", " ", "", fall.heimsumme, " ", " ", " ", "", fall.gastsumme}, true});
        }
        erwartet.emplace_back();
        EXPECT_EQ(zeilen(), erwartet) << fall.zehntelflag;
    }
    EXPECT_EQ(f().LabelTermin.Caption, "Termin: 14.09.2026");
    EXPECT_TRUE(f().ComboBoxMklRingErg.Visible);
    EXPECT_TRUE(f().Label10.Visible);
    EXPECT_TRUE(f().LabelTermin.Visible);
    EXPECT_FALSE(f().ListViewSAMschErg.Fokus);
}

TEST_F(MschErgebnisse, AufstellungenKurzOhneSummenzeileUndOhneTermin) {
    Anzeigen(0, 0, 0);
    Anzeigen(2, 0, 1);
    // When the home side runs out of shooters its cells are filled with blanks, so the guest's
    // cells stay in their columns.
    EXPECT_EQ(
        zeilen(),
        (Zeilen{{"", {" ", "SC Adler I", "", " ", "-", " ", "SV Tell I"}, true},
                {"", {"       301 ", "Karl", "", "   96", " ", "       101 ", "Anna", "", "   95"}},
                {"", {" ", " ", "", " ", " ", "       102 ", "Berta", "", "   94"}},
                {}}));
    EXPECT_EQ(f().LabelTermin.Caption, "Termin: ");

    // Bezirksliga: one scoring shooter, but its only full pairing has no line-ups; the bye
    // pairing never shows.
    Anzeigen(2, 1, 0);
    EXPECT_EQ(
        zeilen(),
        (Zeilen{{"", {" ", "SV Tell II", "", " ", "-", " ", "SG M\xFChlbach II"}, true}, {}}));
}

// The line-ups and totals of a class are read once for all its rounds; changed data show.
TEST_F(MschErgebnisse, AufstellungenZeigenGeaenderteDaten) {
    Anzeigen(0, 0, 0);
    Anzeigen(2, 0, 0);
    Anzeigen(2, 0, 1);
    // Writes to the database between two identical calls; 970 tenths must then show as 97, so the
    // view may not reuse the earlier line-up.
    ASSERT_TRUE(t.z.db.Ausfuehren("UPDATE Schuetzenerg SET Ringerg=970 WHERE Schnr=301;"));
    Anzeigen(2, 0, 1);
    ASSERT_GT(zeilen().size(), 1u);
    EXPECT_EQ(zeilen()[1].SubItems[3], "   97");
    ASSERT_TRUE(t.z.db.Ausfuehren("UPDATE Mscherg SET Ringerg=3900 WHERE Vrnr=5 AND Ergnr=1;"));
    Anzeigen(2, 0, 0);
    ASSERT_GT(zeilen().size(), 5u);
    // Index 5 is the sum row, and its fourth sub-item is the home total.
    EXPECT_EQ(zeilen()[5].SubItems[3], "  390");
    // The team's total of the round in another class, before the one of its class, is not its.
    ASSERT_TRUE(
        t.z.db.Ausfuehren("UPDATE Mscherg SET Mklnr=2 WHERE Vrnr=5 AND Rmschnr=1 AND Ergnr=1;"
                          "INSERT INTO Mscherg VALUES (1, 5, 1, 3700, 0, 2, 0, 0, 1);"));
    // The 3900 row now belongs to class 2 and a new 3700 row to class 1, so the Kreisliga sum must
    // read 370.
    Anzeigen(2, 0, 0);
    ASSERT_GT(zeilen().size(), 5u);
    EXPECT_EQ(zeilen()[5].SubItems[3], "  370");
}

TEST_F(MschErgebnisse, DurchgangJenseitsDerAuswahlWirdBegrenzt) {
    const struct {
        int anzeige;
        int kampfindex;
        Texte durchgaenge;
        std::string radiotext;
    } faelle[] = {
        {1, 5, {"1", "2", "3"}, "Ringschnitte nach Durchgang 6"}, // rounds of the discipline
        {2, 5, {"1", "2"}, "Ringschnitte nach Durchgang 6"},      // rounds of the class
        {1,
         std::numeric_limits<int>::max(),
         {"1", "2", "3"},
         "Ringschnitte nach Durchgang 2147483648"},
    };
    // Fills the class selector, from which the line-up display takes its class.
    Anzeigen(0, 0, 0);
    for (const auto& fall : faelle) {
        t.z.zsfl_intdat.kampfindex = fall.kampfindex;
        f().RadioGroupMschErgSortart.ItemIndex = fall.anzeige;
        RadioGroupMschErgSortartClick(t.z);
        EXPECT_EQ(f().ComboBoxDurchgangnr.Items, fall.durchgaenge) << fall.kampfindex;
        // The selection is clamped to the last entry: round index 5 becomes 2 with three rounds
        // and 1 with two.
        EXPECT_EQ(f().ComboBoxDurchgangnr.ItemIndex, static_cast<int>(fall.durchgaenge.size()) - 1)
            << fall.kampfindex;
        // The caption uses the unclamped index plus one. For the largest int that is 2147483648,
        // which no longer fits an int, so the sum needs a wider type.
        EXPECT_EQ(f().RadioGroupMschErgSortart.Items[1], fall.radiotext);
        // Clamping affects the selector alone; the stored round index must survive the redraw.
        EXPECT_EQ(t.z.zsfl_intdat.kampfindex, fall.kampfindex);
        EXPECT_FALSE(zeilen().empty()) << fall.kampfindex;
    }
}

TEST_F(MschErgebnisse, UnbekannteKlasseLaesstAufstellungenLeer) {
    Anzeigen(0, 0, 0);
    // Index 5 lies beyond the two classes: no rows, no date, no selected class and no rounds to
    // choose from.
    Anzeigen(2, 5, 0);
    EXPECT_TRUE(zeilen().empty());
    EXPECT_EQ(f().LabelTermin.Caption, "Termin: ");
    EXPECT_EQ(f().ComboBoxMklRingErg.ItemIndex, -1);
    EXPECT_TRUE(f().ComboBoxDurchgangnr.Items.empty());
}

TEST_F(MschErgebnisse, AuswahlHandlerMerkenDurchgangUndKlasse) {
    // Display 0 runs first so that both selectors have entries before the test picks from them.
    f().RadioGroupMschErgSortart.ItemIndex = 0;
    RadioGroupMschErgSortartClick(t.z);
    f().RadioGroupMschErgSortart.ItemIndex = 2;
    f().ComboBoxMklRingErg.ItemIndex = 1;
    ComboBoxMklRingErgChange(t.z);
    EXPECT_EQ(t.z.zsfl_intdat.mklindex, 1);
    EXPECT_EQ(zeilen()[0].SubItems[1], "SV Tell II");

    // Moves the class selector without calling its handler. The redraw triggered by the round
    // handler must then show Kreisliga, round 2, taken from the selector, while the stored class
    // index stays 1.
    f().ComboBoxMklRingErg.ItemIndex = 0;
    f().ComboBoxDurchgangnr.ItemIndex = 1;
    ComboBoxDurchgangnrChange(t.z);
    EXPECT_EQ(t.z.zsfl_intdat.kampfindex, 1);
    EXPECT_EQ(t.z.zsfl_intdat.mklindex, 1); // only the class handler stores the class
    EXPECT_EQ(zeilen()[0].SubItems[1], "SC Adler I");
}

TEST_F(MschErgebnisse, SpaltenJeAnzeigeBehaltenWasDieAnzeigeNichtSetzt) {
    using Z = Ausrichtung;
    const int T = Spaltenbreite::kText, K = Spaltenbreite::kKopf;
    // An unused column has no caption and width 0, but its alignment is whatever an earlier
    // display left there.
    const auto leer = [](Z z) { return ListColumn{"", z, 0}; };
    const struct {
        int anzeige;
        std::vector<ListColumn> spalten;
    } faelle[] = {
        {0,
         {{"Klasse", Z::Links, K},
          {"Heimmannschaft", Z::Rechts, T},
          {"Gastmannschaft", Z::Links, T},
          {"Ringe", Z::Links, T},
          leer(Z::Links),
          leer(Z::Links),
          leer(Z::Links),
          leer(Z::Links),
          leer(Z::Links),
          leer(Z::Links),
          leer(Z::Links)}},
        {1,
         {{"Klasse", Z::Links, 0},
          {"Rang", Z::Zentriert, T},
          {"Mannschaft", Z::Links, T},
          {"Klasse", Z::Links, T},
          {"Ringschnitt", Z::Zentriert, K},
          {"Anzahl Erg.", Z::Zentriert, K},
          leer(Z::Links),
          leer(Z::Links),
          leer(Z::Links),
          leer(Z::Links),
          leer(Z::Links)}},
        {2,
         {{"Klasse", Z::Links, 0},
          {"Passnr.", Z::Rechts, T},
          {"Heimmannschaft", Z::Links, T},
          {"", Z::Links, T},
          {"  Ringe  ", Z::Zentriert, K},
          {"   ", Z::Zentriert, K},
          {"Passnr.", Z::Rechts, T},
          {"Gastmannschaft", Z::Links, T},
          {"", Z::Links, T},
          {"  Ringe  ", Z::Zentriert, K},
          leer(Z::Links)}},
        {0,
         {{"Klasse", Z::Links, K},
          {"Heimmannschaft", Z::Rechts, T},
          {"Gastmannschaft", Z::Links, T},
          {"Ringe", Z::Links, T},
          leer(Z::Zentriert),
          leer(Z::Zentriert),
          leer(Z::Rechts),
          leer(Z::Links),
          leer(Z::Links),
          leer(Z::Zentriert),
          leer(Z::Links)}},
    };
    t.z.stammdaten.schriftgroesse.Setzen(15);
    // The order of the cases matters because they share one form. The last case repeats display 0
    // after 1 and 2, and its unused columns now keep their alignments, such as right for the guest
    // pass number column.
    for (const auto& fall : faelle) {
        Anzeigen(fall.anzeige, 0, 0);
        EXPECT_EQ(f().ListViewSAMschErg.Columns, fall.spalten) << fall.anzeige;
        EXPECT_EQ(f().ListViewSAMschErg.FontSize, 15);
    }
}

} // namespace
} // namespace zsf
