#include "auswertung/plausibilitaet.h"
#include "storage/ergebnisdatei.h"
#include "storage/textkuerzung.h"
#include "support/testzustand.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace zsf {
namespace {

std::string Gekuerzt(char zeichen) {
    return std::string(kLaengsterText - 1, zeichen) + '\x85';
}

class Textkuerzung : public ::testing::Test {
protected:
    bool Einlesen(const std::function<void(test::Saisonbauer&)>& saison) {
        test::ErgebnisdateiBauen(datei, saison);
        return ErgebnisdateiEinlesen(t.z, datei, &grund);
    }
    std::string Wert(const std::string& sql) { return t.z.db.Abfragen(sql).Text(0, 0); }

    test::TestZustand t;
    std::filesystem::path datei = t.verzeichnis / "quelle.zsf";
    std::string grund;
};

// Texts up to the bound stay as they are, in every column of every table; longer ones, as texts
// or blobs, are cut to the bound with "…", and each cut is noted with its length.
TEST_F(Textkuerzung, LaengereTexteWerdenBeimEinlesenGekuerzt) {
    const std::string genau(kLaengsterText, 'g');
    ASSERT_TRUE(Einlesen([&](test::Saisonbauer& s) {
        s.Disziplin(0, std::string(kLaengsterText + 1, 'd'), genau)
            .Verein(1, std::string(2000000, 'v'))
            .Verein(2, "SV Tell")
            .Klasse(0, 1, genau, 2)
            .Termin(0, 1, 1, std::string(500, 't'))
            .Sql("INSERT INTO Schuetzen (Passnr, VrNr, Name) VALUES (7, 1, "
                 "CAST(zeroblob(300) AS BLOB));")
            // A column of numbers is read as a number, whatever it holds.
            .Sql("INSERT INTO Mscherg (Vrnr, Ringerg) VALUES (1, '" + std::string(250, 'x') +
                 "');");
    })) << grund;

    EXPECT_EQ(Wert("SELECT Bezeichnung FROM Disznamen;"), Gekuerzt('d'));
    EXPECT_EQ(Wert("SELECT Saisonname FROM Disznamen;"), genau);
    EXPECT_EQ(Wert("SELECT Name FROM Vereine_gau WHERE Nummer=1;"), Gekuerzt('v'));
    EXPECT_EQ(Wert("SELECT Name FROM Vereine_gau WHERE Nummer=2;"), "SV Tell");
    EXPECT_EQ(Wert("SELECT Klname FROM Mschklassen;"), genau);
    EXPECT_EQ(Wert("SELECT Termin FROM Termine;"), Gekuerzt('t'));
    EXPECT_EQ(Wert("SELECT Name FROM Schuetzen;"), Gekuerzt('\0'));
    EXPECT_EQ(Wert("SELECT Ringerg FROM Mscherg;"), std::string(250, 'x'));

    const auto texte = GekuerzteTexte(t.z.db);
    ASSERT_EQ(texte.size(), 4u);
    EXPECT_EQ(texte[0].tabelle, "Disznamen");
    EXPECT_EQ(texte[0].spalte, "Bezeichnung");
    EXPECT_EQ(texte[0].laenge, static_cast<long long>(kLaengsterText + 1));
    EXPECT_EQ(texte[0].text, Gekuerzt('d'));
    EXPECT_EQ(texte[1].spalte, "Name");
    EXPECT_EQ(texte[1].laenge, 2000000);
    // The space the long texts took is given back.
    EXPECT_LT(std::filesystem::file_size(t.z.zsfl_intdat.dbpfad), 200000u);
}

TEST_F(Textkuerzung, PlausibilitaetNenntJedenGekuerztenText) {
    ASSERT_TRUE(Einlesen([](test::Saisonbauer& s) {
        s.Disziplin(0, "Luftgewehr", "2026/27").Verein(1, std::string(5000, 'v'));
    })) << grund;
    const auto befunde = PlausibilitaetPruefen(t.z.db);
    ASSERT_EQ(befunde.size(), 1u);
    EXPECT_EQ(befunde[0].schwere, Schwere::Hinweis);
    EXPECT_EQ(befunde[0].art, "Gek\xFCrzter Text");
    EXPECT_EQ(befunde[0].name, Gekuerzt('v'));
    EXPECT_EQ(befunde[0].satz, "Vereine_gau.Name hat 5000 Zeichen; gezeigt werden die ersten " +
                                   std::to_string(kLaengsterText - 1) + " und \x85.");
}

// A value beyond what SQLite is allowed to read here (2 MiB) is refused with that reason, and
// the season before stays.
TEST_F(Textkuerzung, TextUeberDerLesegrenzeWirdAbgelehnt) {
    t.Saison([](test::Saisonbauer& s) { s.Disziplin(0, "Luftgewehr", "2025/26"); });
    test::ErgebnisdateiBauen(datei,
                             [](test::Saisonbauer& s) { s.Disziplin(0, "Luftpistole", "x"); });
    // Written past the connection's bound with SQLite itself, into the file's image.
    const auto bild = t.verzeichnis / "bild.db";
    {
        const auto inhalt = test::DateiLesen(datei);
        test::DateiSchreiben(bild, inhalt.substr(2368));
        sqlite3* roh = nullptr;
        ASSERT_EQ(sqlite3_open(bild.c_str(), &roh), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(roh,
                               "INSERT INTO Vereine_gau VALUES (1, "
                               "CAST(zeroblob(20000000) AS TEXT));",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(roh);
        test::DateiSchreiben(datei, inhalt.substr(0, 2368) + test::DateiLesen(bild));
    }
    EXPECT_FALSE(ErgebnisdateiEinlesen(t.z, datei, &grund));
    EXPECT_EQ(grund, "Datenbank der Ergebnisdatei enth\xE4lt einen zu langen Text (\xFC"
                     "ber 2 MB)");
    EXPECT_EQ(Wert("SELECT Bezeichnung FROM Disznamen;"), "Luftgewehr");
}

} // namespace
} // namespace zsf
