/*
 * Checks what the `ansicht` command prints: the visible controls as "#" lines with name, index and
 * text, then the visible list columns separated by tabs. Most tests use a fixture that imports a
 * small season into its own working directory and then runs the command with different selections,
 * comparing status, output and error text. The first test needs no files and fills a form model by
 * hand; the one on control characters builds a season of its own, because the shared one has
 * ordinary names.
 */
#include "app/cli/ansicht.h"
#include "app/cli/kommandozeile.h"
#include "support/testzustand.h"
#include "support/zsf_lauf.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

namespace zsf {
namespace {

// Names are given in CP1252 bytes, as in "\xFC" for the u umlaut; "S\xFC" and "d" are separate
// literals because the d would otherwise be read as part of the hex escape. Scores are in tenths
// of a ring. Shooter 102 is in team 1 in round 1 and in team 2 in round 2, the only change of team
// in the season. Discipline 1 has a team of club 7 only, so that club's position in the selector
// differs between the disciplines.
void Saison(test::Saisonbauer& s) {
    s.Disziplin(0, "Luftgewehr", "2026/27")
        .Disziplin(1, "Luftpistole", "2026/27")
        .Verein(5, "SV Tell")
        .Verein(7, "SG M\xFChlbach")
        .Klasse(0, 1,
                "Kreisliga S\xFC"
                "d",
                3)
        .Mannschaft(0, 1, 1, 5, 1)
        .Mannschaft(0, 1, 2, 5, 2)
        .Mannschaft(0, 1, 3, 7, 1)
        .Mannschaft(1, 1, 1, 7, 1)
        .Schuetze(101, 5, "Berger, Anna")
        .Schuetze(102, 5, "Adler, Max")
        .Schuetze(201, 7, "M\xFCller, J\xFCrgen")
        .Schuetzenergebnis(0, 101, 1, 3795, 1, 5, 1)
        .Schuetzenergebnis(0, 102, 1, 3700, 1, 5, 1)
        .Schuetzenergebnis(0, 102, 2, 3650, 1, 5, 2)
        .Schuetzenergebnis(0, 201, 1, 3900, 1, 7, 1)
        .Schuetzenergebnis(1, 201, 1, 3600, 1, 7, 1);
}

TEST(AnsichtZeilen, NurGezeigteSpaltenBeideListenUndSichtbareSteuerelemente) {
    auto f = HauptfensterAnlegen(800);
    f.PageControl1.ActivePageIndex = 3;
    f.RadioGroupKlergSortart.ItemIndex = 2;
    // Index 1 of these two entries is the text "2", which gives the line "#
    // ComboBoxDgnrKlerg\t1\t2". The selectors left alone show -1 and an empty text.
    f.ComboBoxDgnrKlerg.Items = {"1", "2"};
    f.ComboBoxDgnrKlerg.ItemIndex = 1;
    using A = Ausrichtung;
    // The two columns of width 0 are left out together with their cells, so neither the caption
    // "x" nor "geheim" may appear.
    f.ListViewMergKlerg.Columns = {{"", A::Links, 0},
                                   {"Heim", A::Rechts, 186},
                                   {"verborgen", A::Links, 0},
                                   {"Ringe", A::Zentriert, Spaltenbreite::kText}};
    // The second row has fewer cells than the list has columns; the missing one is printed empty,
    // as "B\t". Blanks inside a cell are kept.
    f.ListViewMergKlerg.Items = {{"x", {" A ", "geheim", " 1 - 2 "}, true}, {"", {"B"}}};
    // Here the first column is visible, so the row's caption is printed, while the cell "ohne
    // Spalte" has no column and is dropped. An empty line separates the two lists.
    f.ListViewEErgKleerg.Columns = {{"Rang", A::Zentriert, Spaltenbreite::kKopf}};
    f.ListViewEErgKleerg.Items = {{"   1", {"ohne Spalte"}}};
    EXPECT_EQ(
        AnsichtZeilen(f),
        (std::vector<std::string>{
            "# RadioGroupKlergSortart\t2\tTabelle und Begegnungen nach Durchgang x",
            "# ComboBoxDgnrKlerg\t1\t2", "# ComboBoxMklKlerg\t-1\t", "# ComboBoxMinErgAnzKl\t-1\t",
            "Heim\tRinge", " A \t 1 - 2 ", "B\t", "", "Rang", "   1"}));

    // The class selector of the team results is hidden outside the line-ups.
    f.PageControl1.ActivePageIndex = 1;
    // Only the number of lines is checked: a visible class selector would add one.
    EXPECT_EQ(AnsichtZeilen(f).size(), 3u);
}

// GoogleTest creates the fixture anew for each test, so every test works on its own directory and
// its own import.
class Ansicht : public ::testing::Test {
protected:
    void SetUp() override {
        test::ErgebnisdateiBauen(dir / "saison.zsf", Saison);
        // A failed assertion in SetUp keeps the test body from running, so a broken import is
        // reported once and not as a series of wrong outputs.
        ASSERT_EQ(Zsf({"einlesen", (dir / "saison.zsf").string()}).status, 0);
    }
    test::Zsflauf Zsf(std::vector<std::string> argumente) {
        return test::ZsfAusfuehren(dir.pfad(), std::move(argumente));
    }
    // Takes the selection by value, as the command name is put in front of it.
    test::Zsflauf Zeige(std::vector<std::string> auswahl) {
        auswahl.insert(auswahl.begin(), "ansicht");
        return Zsf(std::move(auswahl));
    }
    // Maps file names to contents, so comparing two of these maps finds added, removed and changed
    // files alike.
    std::map<std::string, std::string> Verzeichnisinhalt() {
        std::map<std::string, std::string> inhalt;
        for (const auto& datei : std::filesystem::directory_iterator(dir.pfad()))
            inhalt[datei.path().filename().string()] = test::DateiLesen(datei.path());
        return inhalt;
    }

    test::Testverzeichnis dir;
};

// Rows are sorted by name, which puts 102 before 101. The score 3795 appears as " 379", and the
// round Berger did not shoot as a single blank.
TEST_F(Ansicht, VereinsergebnisseMitSteuerelementenUndSichtbarenSpalten) {
    const auto lauf = Zeige({"--tab", "4"});
    EXPECT_EQ(lauf.status, 0);
    EXPECT_EQ(lauf.fehler, "");
    EXPECT_EQ(lauf.aus, "# ComboBoxVrVereine\t0\t       5  SV Tell\n"
                        "# ComboBoxVrEa\t0\talle Ringergebnisse\n"
                        "Passnr.\tName\tE1\tE2\n"
                        "       102\tAdler, Max\t 370\t 365\n"
                        "       101\tBerger, Anna\t 379\t \n");

    // With filter 1 the cells hold team numbers, and Berger is missing because a single result
    // cannot show a change of team.
    const auto wechsel = Zeige({"--tab", "4", "--filter", "1", "--verein", "5"});
    EXPECT_EQ(wechsel.aus, "# ComboBoxVrVereine\t0\t       5  SV Tell\n"
                           "# ComboBoxVrEa\t1\tMannschaftssch\u00fctzen mit Mannschaftswechsel\n"
                           "Passnr.\tName\tE1\tE2\n"
                           "       102\tAdler, Max\t   1  \t   2  \n");
}

// The options stand in an order in which they could not be applied: the club selector belongs to
// tab 4, and its entries depend on the discipline.
TEST_F(Ansicht, DisziplinVorDemReiterUndVereinNachNummer) {
    const auto lauf = Zeige({"--verein", "7", "--tab", "4", "--disziplin", "1"});
    EXPECT_EQ(lauf.status, 0) << lauf.fehler;
    EXPECT_EQ(lauf.aus, "# ComboBoxVrVereine\t0\t       7  SG M\u00fchlbach\n"
                        "# ComboBoxVrEa\t0\talle Ringergebnisse\n"
                        "Passnr.\tName\tE1\n"
                        "       201\tM\u00fcller, J\u00fcrgen\t 360\n");
    // The same club number now gives index 1, as club 5 comes first in discipline 0. So --verein
    // names the club's number and not its position in the selector.
    const std::string vereinszeile = "# ComboBoxVrVereine\t1\t       7  SG M\u00fchlbach\n";
    EXPECT_EQ(Zeige({"--tab", "4", "--verein", "7"}).aus.substr(0, vereinszeile.size()),
              vereinszeile);
}

TEST_F(Ansicht, AnzeigeVorKlasseUndKlassennameAusUtf8) {
    // The class selector of the team results appears only with the line-ups (display mode 2),
    // so the mode must be chosen first, whatever the order on the command line.
    const auto lauf = Zeige(
        {"--klasse", "Kreisliga S\u00fcd", "--durchgang", "2", "--anzeige", "2", "--tab", "1"});
    EXPECT_EQ(lauf.status, 0) << lauf.fehler;
    // Cuts the output before the class selector, which has its own check below; the rest must be
    // exactly the display mode and the round.
    EXPECT_EQ(lauf.aus.substr(0, lauf.aus.find("\n# ComboBoxMklRingErg")),
              "# RadioGroupMschErgSortart\t2\tMannschaftsaufstellungen\n"
              "# ComboBoxDurchgangnr\t1\t2");
    // The name was passed in UTF-8 and imported as CP1252, so finding it selected shows that the
    // two are matched across the encodings.
    EXPECT_NE(lauf.aus.find("\n# ComboBoxMklRingErg\t0\tKreisliga S\u00fcd\n"), std::string::npos);
}

TEST_F(Ansicht, RundeVorMindestanzahlUndMindestringeGetippt) {
    // The minimum-results selector is enabled by the averages mode and offers "1" up to the
    // chosen round, so mode and round must be applied before it.
    const auto lauf = Zeige({"--min-ringe", "150", "--min-erg", "2", "--durchgang", "2",
                             "--anzeige", "1", "--tab", "2"});
    EXPECT_EQ(lauf.status, 0) << lauf.fehler;
    // Compares the controls only, up to the list heading. The entries start at "1", so index 1 is
    // the text "2"; the edit field has no index and leaves that cell empty.
    EXPECT_EQ(lauf.aus.substr(0, lauf.aus.find("\nRang")),
              "# RadioGroup2\t1\tRingschnitte nach Durchgang 2\n"
              "# ComboBoxDgnr\t1\t2\n"
              "# ComboBoxMklEErg\t0\t--Alle Klassen--\n"
              "# ComboBoxMinErgAnz\t1\t2\n"
              "# EditMinErgRinge\t\t150");
}

// With --cp1252 the umlauts leave as the single bytes they were imported with, in the data as well
// as in error messages.
TEST_F(Ansicht, Cp1252GibtDieBytesUnveraendert) {
    const auto lauf = Zsf({"--cp1252", "ansicht", "--tab", "4", "--verein", "7"});
    EXPECT_NE(lauf.aus.find("SG M\xFChlbach\n"), std::string::npos);
    EXPECT_NE(lauf.aus.find("\tM\xFCller, J\xFCrgen\t 390\n"), std::string::npos);
    EXPECT_EQ(Zsf({"--cp1252", "ansicht", "--pdf", "x.pdf"}).fehler,
              "Die Option --pdf gibt es f\xFCr den Befehl ansicht nicht.\n");
}

// Each selection must fail with exactly its message. Several values exist but are not on offer in
// the chosen view: the class "Kreisliga Süd" needs display mode 2 on tab 1, and with round 1 the
// minimum number of results ends at 1. "Kreisliga" alone is refused too, so the beginning of a
// class name is not enough.
TEST_F(Ansicht, NichtAngeboteneAuswahlIstEinFehler) {
    const struct {
        std::vector<std::string> auswahl;
        std::string meldung;
    } faelle[] = {
        {{"--disziplin", "2"}, "Die Disziplin 2 gibt es nicht.\n"},
        {{"--disziplin", "300"}, "Die Disziplin 300 gibt es nicht.\n"},
        {{"--tab", "5"}, "Den Reiter 5 gibt es nicht.\n"},
        {{"--tab", "4", "--verein", "9"}, "Den Verein 9 gibt es in dieser Disziplin nicht.\n"},
        {{"--tab", "4", "--filter", "2"}, "Den Filter 2 gibt es nicht.\n"},
        {{"--tab", "4", "--anzeige", "0"},
         "Die Option --anzeige gibt es auf dem Reiter Vereinsergebnisse nicht.\n"},
        {{"--tab", "0", "--durchgang", "9"}, "Den Durchgang 9 gibt es nicht.\n"},
        {{"--tab", "0", "--anzeige", "2"},
         "Die Anzeige 2 gibt es auf dem Reiter Mannschaftstabellen nicht.\n"},
        {{"--tab", "0", "--anzeige", "0", "--durchgang", "1"},
         "Die Option --durchgang ist in dieser Anzeige nicht wählbar.\n"},
        {{"--tab", "1", "--klasse", "Kreisliga Süd"},
         "Die Option --klasse ist in dieser Anzeige nicht wählbar.\n"},
        {{"--tab", "1", "--anzeige", "2", "--klasse", "Kreisliga"},
         "Die Klasse Kreisliga gibt es nicht.\n"},
        {{"--tab", "2", "--min-erg", "1"},
         "Die Option --min-erg ist in dieser Anzeige nicht wählbar.\n"},
        {{"--tab", "2", "--anzeige", "1", "--durchgang", "1", "--min-erg", "2"},
         "Die Mindest-Anzahl Ergebnisse 2 gibt es nicht.\n"},
        {{"--tab", "2", "--min-ringe", "1a"},
         "Die Mindest-Ringzahl 1a lässt sich nicht eingeben.\n"},
        {{"--tab", "2", "--min-ringe", "1000"},
         "Die Mindest-Ringzahl 1000 lässt sich nicht eingeben.\n"},
        {{"--tab", "3", "--klasse", "Kreisliga S\u00fcd", "--min-erg", "1"},
         "Die Option --min-erg ist in dieser Anzeige nicht wählbar.\n"},
        {{"--verein", "5"},
         "Die Option --verein gibt es auf dem Reiter Mannschaftstabellen nicht.\n"},
        {{"--tab", "4", "--verein", "sieben"}, "Ungültiger Wert für --verein: sieben\n"},
        {{"--pdf", "x.pdf"}, "Die Option --pdf gibt es für den Befehl ansicht nicht.\n"},
        {{"datei.txt"}, "Der Befehl ansicht nimmt keine weiteren Argumente.\n"},
    };
    for (const auto& fall : faelle) {
        const auto lauf = Zeige(fall.auswahl);
        EXPECT_NE(lauf.status, 0) << fall.meldung;
        EXPECT_EQ(lauf.fehler, fall.meldung);
        // A refused selection prints no part of a view, so a script reading the output never gets
        // a half result.
        EXPECT_EQ(lauf.aus, "") << fall.meldung;
    }
}

// Control characters in the data (C0 and DEL) show as "\u00a4" in the cells and the control texts:
// every row stays one line of tab-separated cells, and no name sends escape sequences to the
// terminal. The same holds for the lines of `zsf info`.
TEST(AnsichtSteuerzeichen, ErscheinenAlsPlatzhalter) {
    test::Testverzeichnis dir;
    // The length 15 is given because the name contains a NUL, at which a plain C string would end
    // before the "Y".
    test::ErgebnisdateiBauen(dir / "s.zsf", [](test::Saisonbauer& s) {
        s.Disziplin(0, "Luft\x1B[2Jgewehr", "2026/27")
            .Verein(5, "SV\x1B[2JTell")
            .Klasse(0, 1, "Kreisliga", 1)
            .Mannschaft(0, 1, 1, 5, 1)
            .Schuetze(101, 5, std::string("Adler\tMax\r\nX\x7F\0Y", 15))
            .Schuetzenergebnis(0, 101, 1, 3795, 1, 5, 1);
    });
    std::ostringstream aus, fehler;
    // Both streams collect the text of every call, so a test that compares a whole output has to
    // empty `aus` first.
    const auto zsf = [&](std::vector<std::string> argumente) {
        argumente.insert(argumente.begin(), {"-C", dir.pfad().string()});
        return KommandozeileAusfuehren(argumente, aus, fehler);
    };
    ASSERT_EQ(zsf({"einlesen", (dir / "s.zsf").string()}), 0);
    aus.str("");
    ASSERT_EQ(zsf({"ansicht", "--tab", "4"}), 0) << fehler.str();
    // Each control character becomes one placeholder: the tab gives one, CR and LF give two, DEL
    // and NUL another two. Of the escape sequence only the ESC is replaced; "[2J" stays as
    // ordinary text.
    EXPECT_EQ(aus.str(), "# ComboBoxVrVereine\t0\t       5  SV\u00a4[2JTell\n"
                         "# ComboBoxVrEa\t0\talle Ringergebnisse\n"
                         "Passnr.\tName\tE1\n"
                         "       101\tAdler\u00a4Max\u00a4\u00a4X\u00a4\u00a4Y\t 379\n");
    // The discipline names that `zsf info` lists as well.
    aus.str("");
    ASSERT_EQ(zsf({"info"}), 0);
    EXPECT_NE(aus.str().find("\n* 0  Luft\u00a4[2Jgewehr\n"), std::string::npos) << aus.str();
}

// Covers every tab, selections with options and one that is refused, club 9. For those after the
// loop the outcome is ignored; only the files count.
TEST_F(Ansicht, AendertNichtsImArbeitsverzeichnis) {
    const auto vorher = Verzeichnisinhalt();
    for (int tab = 0; tab <= 4; ++tab)
        EXPECT_EQ(Zeige({"--tab", std::to_string(tab)}).fehler, "") << tab;
    Zeige({"--tab", "4", "--disziplin", "1", "--filter", "1"});
    Zeige({"--tab", "2", "--anzeige", "1", "--min-erg", "1", "--min-ringe", "150"});
    Zeige({"--tab", "4", "--verein", "9"});
    EXPECT_EQ(Verzeichnisinhalt(), vorher);

    // An empty directory must stay empty: the command reports the missing import without creating
    // a database or a configuration.
    test::Testverzeichnis leer;
    std::ostringstream aus, fehler;
    EXPECT_NE(KommandozeileAusfuehren({"-C", leer.pfad().string(), "ansicht"}, aus, fehler), 0);
    EXPECT_EQ(fehler.str(), "Im Arbeitsverzeichnis sind keine Daten eingelesen.\n");
    EXPECT_TRUE(std::filesystem::is_empty(leer.pfad()));
}

} // namespace
} // namespace zsf
