/*
 * Runs the commands for opening and saving a result file against a recording platform, without any
 * real window. A test queues the file the dialog should return and, where needed, the answer to a
 * message box, then calls the command. It checks the returned Befehlsausgang first and then what
 * was recorded: dialogs, boxes and pointer shapes. With no file queued the command sees a
 * cancelled dialog. The open command shows a warning box before it reads, so its result is box 1,
 * while the save command's result is box 0.
 */
#include "storage/dateibefehle.h"
#include "storage/feldtext.h"
#include "support/testzustand.h"
#include "zustand/programmstart.h"

#include <gtest/gtest.h>

namespace zsf {
namespace {

using Box = AufzeichnendePlattform::Box;

// The order of the members matters: datei and angelegt are initialised from t.verzeichnis, so t
// has to be declared before them.
class Dateibefehle : public ::testing::Test {
protected:
    void SetUp() override {
        test::ErgebnisdateiBauen(
            datei, [](test::Saisonbauer& s) { s.Disziplin(0, "Luftgewehr", "2026/27"); });
    }
    AufzeichnendePlattform& p() { return t.aufzeichnung; }
    int Disziplinen() { return t.z.db.Abfragen("SELECT * FROM Disznamen;").Zeilen(); }

    test::TestZustand t;
    std::filesystem::path datei = t.verzeichnis / "daten" / "saison.zsf";
    // Kept for its side effect: the folder has to exist before SetUp writes the file into it.
    // Being a subfolder, it also lets a test see whether stammdaten.verzeichnis moved to the
    // folder of the opened file.
    bool angelegt = std::filesystem::create_directory(t.verzeichnis / "daten");
};

void ErwarteBox(const Box& box, const std::string& text, const std::string& titel,
                Meldungssymbol symbol, Meldungsknoepfe knoepfe) {
    EXPECT_EQ(box.text, text);
    EXPECT_EQ(box.titel, titel);
    EXPECT_EQ(box.symbol, symbol);
    EXPECT_EQ(box.knoepfe, knoepfe);
}

TEST_F(Dateibefehle, OeffnenWarntLiestEinUndMeldetErfolg) {
    p().dateiantworten().push_back(datei);
    EXPECT_EQ(Datenbankffnen1Click(t.z), Befehlsausgang::Erfolg);

    ASSERT_EQ(p().dialoge().size(), 1u);
    // The literal is split because a hex escape takes every hex digit that follows: unsplit, the
    // two f of "ffnen" would be read as part of \xF6.
    EXPECT_EQ(p().dialoge()[0].titel, "Zielstaffel-Datenbank \xF6"
                                      "ffnen");
    EXPECT_EQ(p().dialoge()[0].dateiname, "");
    EXPECT_EQ(p().dialoge()[0].filter, "Zsf-Ergebnisdatei (*.zsf)|*.zsf");
    ASSERT_EQ(p().boxen().size(), 2u);
    ErwarteBox(p().boxen()[0],
               "Achtung!\nMit dem \xD6"
               "ffnen der Datei werden alle bisherigen Daten "
               "\xFC"
               "berschrieben!\n",
               "Info", Meldungssymbol::Information, Meldungsknoepfe::OkAbbrechen);
    ErwarteBox(p().boxen()[1], "Datei\n" + datei.string() + "\nerfolgreich eingelesen!\n", "Info",
               Meldungssymbol::Information, Meldungsknoepfe::Ok);
    // Exact history: the hourglass is set once and taken back once, and neither box adds an entry.
    EXPECT_EQ(p().zeigerverlauf(),
              (std::vector<Zeigerform>{Zeigerform::Sanduhr, Zeigerform::Normal}));
    EXPECT_EQ(FeldLesen(t.z.stammdaten.verzeichnis), (t.verzeichnis / "daten").string());
    EXPECT_EQ(Disziplinen(), 1);
}

// A program that ends without its normal exit (killed, logout, power loss) after the success box
// keeps the season, also when it was the first in a fresh directory.
TEST_F(Dateibefehle, ErsteEinlesungUeberstehtEinEndeOhneBeenden) {
    ASSERT_FALSE(std::filesystem::exists(t.z.zsfl_intdat.konfigpfad));
    p().dateiantworten().push_back(datei);
    ASSERT_EQ(Datenbankffnen1Click(t.z), Befehlsausgang::Erfolg);

    // The second program state starts in the same directory while t.z still exists, so nothing
    // that a normal exit would write has been written yet.
    AufzeichnendePlattform neu;
    Programmzustand naechster(neu.plattform());
    ProgrammStarten(naechster, t.verzeichnis.pfad());
    EXPECT_EQ(naechster.db.Abfragen("SELECT Bezeichnung FROM Disznamen;").Text(0, 0), "Luftgewehr");
    EXPECT_EQ(FeldLesen(naechster.stammdaten.gauname), "Musterkreis");
}

TEST_F(Dateibefehle, OeffnenAbbrechenAendertNichts) {
    EXPECT_EQ(Datenbankffnen1Click(t.z), Befehlsausgang::Abgebrochen);
    EXPECT_TRUE(p().boxen().empty());

    p().dateiantworten().push_back(datei);
    // Second way to cancel: a file is chosen, but the warning is refused. The one box is that
    // warning, and an untouched pointer shows that reading never began.
    p().antworten().push_back(Meldungsantwort::Abbrechen);
    EXPECT_EQ(Datenbankffnen1Click(t.z), Befehlsausgang::Abgebrochen);
    EXPECT_EQ(p().boxen().size(), 1u);
    EXPECT_EQ(Disziplinen(), 0);
    EXPECT_TRUE(p().zeigerverlauf().empty());
}

TEST_F(Dateibefehle, OeffnenFremderDateiMeldetFehler) {
    // Replaces the valid file from SetUp, so the failure comes from the content and not from a
    // missing file.
    test::DateiSchreiben(datei, "keine Ergebnisdatei");
    p().dateiantworten().push_back(datei);
    EXPECT_EQ(Datenbankffnen1Click(t.z), Befehlsausgang::Fehler);
    ASSERT_EQ(p().boxen().size(), 2u);
    ErwarteBox(p().boxen()[1], "Fehler beim Einlesen der Datei", "Fehler", Meldungssymbol::Fehler,
               Meldungsknoepfe::Ok);
    EXPECT_EQ(p().zeiger(), Zeigerform::Normal);
    // The remembered folder still is the start directory: a failed read does not move it to
    // "daten".
    EXPECT_EQ(FeldLesen(t.z.stammdaten.verzeichnis), t.verzeichnis.pfad().string());
}

TEST_F(Dateibefehle, SpeichernSchlaegtGaunameVorUndMeldetErfolg) {
    const auto ziel = t.verzeichnis / "aus.zsf";
    p().dateiantworten().push_back(ziel);
    EXPECT_EQ(Datenspeichernunter1Click(t.z), Befehlsausgang::Erfolg);
    ASSERT_EQ(p().dialoge().size(), 1u);
    const auto& dialog = p().dialoge()[0];
    EXPECT_EQ(dialog.titel, "Zielstaffeldaten speichern unter");
    // The proposal is the district name plus extension: "Testgau" gives "Testgau.zsf".
    EXPECT_EQ(dialog.dateiname, "Testgau.zsf");
    EXPECT_EQ(dialog.filter, "Zielstaffel-Daten (*.zsf)|*.zsf");
    EXPECT_EQ(dialog.standarderweiterung, "zsf");
    EXPECT_TRUE(dialog.ueberschreibenFragen);
    ASSERT_EQ(p().boxen().size(), 1u);
    ErwarteBox(p().boxen()[0], ziel.string() + " \nerfolgreich gespeichert!", "Meldung",
               Meldungssymbol::Information, Meldungsknoepfe::Ok);
    EXPECT_TRUE(std::filesystem::exists(ziel));
    EXPECT_EQ(p().zeigerverlauf(),
              (std::vector<Zeigerform>{Zeigerform::Sanduhr, Zeigerform::Normal}));
}

TEST_F(Dateibefehle, SpeichernInFehlendesVerzeichnisMeldetFehler) {
    p().dateiantworten().push_back(t.verzeichnis / "fehlt" / "aus.zsf");
    EXPECT_EQ(Datenspeichernunter1Click(t.z), Befehlsausgang::Fehler);
    ASSERT_EQ(p().boxen().size(), 1u);
    ErwarteBox(p().boxen()[0],
               "Fehler beim Erstellen der Datei\nPfad pr\xFC"
               "fen!",
               "Fehler", Meldungssymbol::Fehler, Meldungsknoepfe::Ok);
}

TEST_F(Dateibefehle, SpeichernAbbrechenSchreibtNichts) {
    EXPECT_EQ(Datenspeichernunter1Click(t.z), Befehlsausgang::Abgebrochen);
    EXPECT_TRUE(p().boxen().empty());
}

} // namespace
} // namespace zsf
