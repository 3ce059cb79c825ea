/*
 * Calls the command line and checks status, output, error text and the files left behind. Zsf runs
 * it within the test process on string streams, with the test's own folder as working directory,
 * and SaisonDatei supplies results files to read in. The last test starts the real program through
 * the shell, since only that shows the status arriving at the caller.
 */
#include "app/cli/kommandozeile.h"
#include "support/testzustand.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

namespace zsf {
namespace {

struct Lauf {
    int status;
    std::string aus;
    std::string fehler;
};

class Kommandozeile : public ::testing::Test {
protected:
    Lauf Zsf(std::vector<std::string> argumente) {
        // The working directory goes in front of the command. A case that brings its own -C
        // therefore gives the option twice, and the message is expected to name the second folder.
        argumente.insert(argumente.begin(), {"-C", dir.pfad().string()});
        std::ostringstream aus, fehler;
        const int status = KommandozeileAusfuehren(argumente, aus, fehler);
        return {status, aus.str(), fehler.str()};
    }
    std::string Datei(const std::string& name) { return (dir / name).string(); }
    void SaisonDatei(const std::string& name, const std::string& datenstand = "01.12.2026") {
        test::ErgebnisdateiBauen(
            dir / name,
            [](test::Saisonbauer& s) {
                // The texts are CP1252, with \xFC for ü; info is expected to give them back as
                // UTF-8 unless --cp1252 is set.
                s.Disziplin(0, "Luftgewehr", "2026/27", 1)
                    .Disziplin(1, "Luftpistole", "2026/27", 2)
                    .Wettkampfleiter(1, "J\xFCrgen M\xFCller", "07071 1", "lg@example.org")
                    .Mschergebnis(0, 1, 1, 1, 1, 0, 0, 2);
            },
            "Kreis M\xFChlbach", datenstand);
    }

    test::Testverzeichnis dir;
};

TEST_F(Kommandozeile, EinlesenInfoSpeichernUndWiederEinlesen) {
    SaisonDatei("saison.zsf");
    const auto eingelesen = Zsf({"einlesen", Datei("saison.zsf")});
    EXPECT_EQ(eingelesen.status, 0) << eingelesen.fehler;
    EXPECT_EQ(eingelesen.aus, "Datei\n" + Datei("saison.zsf") + "\nerfolgreich eingelesen!\n");
    // A fixed size, because the configuration file has a fixed layout: a field added or resized
    // would show here.
    EXPECT_EQ(std::filesystem::file_size(dir / "ZsfErgKonfig.kfg"), 3811u);

    const std::string erwartet = "Zielstaffel-Ergebnisse Kreis Mühlbach Saison 2026/27\n"
                                 "Wettkampfleiter: Jürgen Müller, Fax: 07071 1, Mail: "
                                 "lg@example.org\n"
                                 "* 0  Luftgewehr\n"
                                 "  1  Luftpistole\n"
                                 " Datenstand vom 01.12.2026\n";
    const auto info = Zsf({"info"});
    EXPECT_EQ(info.status, 0);
    EXPECT_EQ(info.aus, erwartet);
    // 44 bytes reach exactly to the end of "Saison" as long as ü takes one byte; in UTF-8 it takes
    // two and the text would be 45 bytes long.
    EXPECT_EQ(Zsf({"--cp1252", "info"}).aus.substr(0, 44),
              "Zielstaffel-Ergebnisse Kreis M\xFChlbach Saison");

    const auto gespeichert = Zsf({"speichern", Datei("aus.zsf")});
    EXPECT_EQ(gespeichert.status, 0) << gespeichert.fehler;
    // The saved file is 2368 bytes longer than the database, whatever the size of the database.
    EXPECT_EQ(std::filesystem::file_size(dir / "aus.zsf"),
              2368 + std::filesystem::file_size(dir / "Zsfleitung.db"));

    // Reading into a second, empty directory shows that the saved file alone carries everything
    // info displays.
    test::Testverzeichnis zweites;
    std::ostringstream aus, fehler;
    ASSERT_EQ(KommandozeileAusfuehren({"-C", zweites.pfad().string(), "einlesen", Datei("aus.zsf")},
                                      aus, fehler),
              0);
    // A fresh stream, since aus already holds the message of the import.
    std::ostringstream info2;
    KommandozeileAusfuehren({"-C", zweites.pfad().string(), "info"}, info2, fehler);
    EXPECT_EQ(info2.str(), erwartet);
}

TEST_F(Kommandozeile, LesendeBefehleSchreibenNichts) {
    const auto info = Zsf({"info"});
    EXPECT_EQ(info.status, 0);
    EXPECT_EQ(info.aus, "Zielstaffel-Ergebnisse\nWettkampfleiter:\n");
    // Without data, info still succeeds but must not create a database or a configuration file.
    EXPECT_TRUE(std::filesystem::is_empty(dir.pfad()));

    EXPECT_NE(Zsf({"speichern", Datei("aus.zsf")}).status, 0);
    // The failed save must not leave its target file behind either.
    EXPECT_TRUE(std::filesystem::is_empty(dir.pfad()));
}

TEST_F(Kommandozeile, AbgelehnteDateiNenntDateiUndGrund) {
    SaisonDatei("saison.zsf");
    ASSERT_EQ(Zsf({"einlesen", Datei("saison.zsf")}).status, 0);
    const auto vorher = test::DateiLesen(dir / "Zsfleitung.db");
    // Begins like a ZIP archive, so the file exists and is readable but is not a results file.
    test::DateiSchreiben(dir / "fremd.zsf", "PK\x03\x04 kein Ergebnis");
    for (const auto& [datei, grund] : {std::pair{"fremd.zsf", "keine Ergebnisdatei"},
                                       std::pair{"fehlt.zsf", "Datei nicht gefunden"}}) {
        const auto lauf = Zsf({"einlesen", Datei(datei)});
        EXPECT_NE(lauf.status, 0);
        EXPECT_EQ(lauf.fehler,
                  "Fehler beim Einlesen der Datei\n" + Datei(datei) + ": " + grund + "\n");
    }
    // Neither rejected file may have touched the season read in before, down to the last byte.
    EXPECT_EQ(test::DateiLesen(dir / "Zsfleitung.db"), vorher);
}

TEST_F(Kommandozeile, HilfeUndVersion) {
    // With --help, einlesen succeeds even without a file; without it, the same call is an error.
    for (const auto& argumente : {std::vector<std::string>{"--help"}, {"einlesen", "--help"}}) {
        const auto lauf = Zsf(argumente);
        EXPECT_EQ(lauf.status, 0);
        EXPECT_EQ(lauf.aus.substr(0, 12), "Aufruf: zsf ");
        EXPECT_EQ(lauf.fehler, "");
    }
    const auto lauf = Zsf({"--version"});
    EXPECT_EQ(lauf.status, 0);
    EXPECT_EQ(lauf.aus, "zsf " ZSF_VERSION "\n");
}

TEST_F(Kommandozeile, FalscherAufrufIstEinFehler) {
    const struct {
        std::vector<std::string> argumente;
        std::string meldung;
    } faelle[] = {
        {{"zaubern"}, "Unbekannter Befehl: zaubern\n"},
        {{"einlesen"}, "Der Befehl einlesen braucht genau eine Datei.\n"},
        {{"beispiel", "--groesse", "zehn", "x.zsf"}, "Ungültiger Wert für --groesse: zehn\n"},
        {{"beispiel", "--seed"}, "Option --seed braucht einen Wert.\n"},
        {{"info", "--bunt"}, "Unbekannte Option: --bunt\n"},
        {{"-C", "/gibt/es/nicht", "beispiel", "x.zsf"},
         "Arbeitsverzeichnis nicht gefunden: /gibt/es/nicht\n"},
    };
    for (const auto& fall : faelle) {
        const auto lauf = Zsf(fall.argumente);
        EXPECT_NE(lauf.status, 0) << fall.meldung;
        // Only the beginning is compared, so further text may follow the message.
        EXPECT_EQ(lauf.fehler.substr(0, fall.meldung.size()), fall.meldung);
    }
}

TEST_F(Kommandozeile, ProgrammLiefertExitstatus) {
    const std::string zsf = ZSF_PROGRAMM;
    const std::string c = " -C '" + dir.pfad().string() + "' ";
    // The order counts: this call writes demo.zsf, which the next one reads in.
    EXPECT_EQ(std::system((zsf + c + "beispiel '" + Datei("demo.zsf") + "'").c_str()), 0);
    EXPECT_EQ(std::system((zsf + c + "einlesen '" + Datei("demo.zsf") + "' >/dev/null").c_str()),
              0);
    // std::system gives a wait status rather than the exit code, so failure is tested as different
    // from 0.
    EXPECT_NE(std::system((zsf + c + "einlesen '" + Datei("fehlt.zsf") + "' 2>/dev/null").c_str()),
              0);
}

} // namespace
} // namespace zsf
