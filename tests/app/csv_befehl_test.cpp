/*
 * Checks the `csv` command, which writes the list of the selected view as a table to the output
 * or, with --datei, to a file. A fixture imports a small season for each test; the tests compare
 * the result byte for byte and look at which files are left in the directory after a failure.
 */
#include "app/cli/kommandozeile.h"
#include "support/testzustand.h"
#include "support/zsf_lauf.h"

#include <gtest/gtest.h>

#include <set>

namespace zsf {
namespace {

// The semicolon and the quotation marks in Adler's name are there to force quoting in the table.
void Saison(test::Saisonbauer& s) {
    s.Disziplin(0, "Luftgewehr", "2026/27")
        .Disziplin(1, "Luftpistole", "2026/27")
        .Verein(5, "SV Tell")
        .Verein(7, "SG M\xFChlbach")
        .Klasse(0, 1, "Kreisliga", 2)
        .Mannschaft(0, 1, 1, 5, 1)
        .Mannschaft(1, 1, 1, 7, 1)
        .Schuetze(101, 5, "Berger, Anna")
        .Schuetze(102, 5, "Adler; \"Max\"")
        .Schuetze(201, 7, "M\xFCller, J\xFCrgen")
        .Schuetzenergebnis(0, 101, 1, 3795, 1, 5, 1)
        .Schuetzenergebnis(0, 102, 1, 3700, 1, 5, 1)
        .Schuetzenergebnis(0, 102, 2, 3650, 1, 5, 1)
        .Schuetzenergebnis(1, 201, 1, 3600, 1, 7, 1);
}

// The table starts with a UTF-8 byte order mark and ends its lines with CR LF. Padding is gone: "
// 102" becomes 102 and " 370" becomes 370. A field with a semicolon or quotation mark is quoted,
// inner marks being doubled; the lone blank of a missing round is quoted as well, while the comma
// in "Berger, Anna" needs nothing.
const std::string kTellCsv = "\xEF\xBB\xBFPassnr.;Name;E1;E2\r\n"
                             "102;\"Adler; \"\"Max\"\"\";370;365\r\n"
                             "101;Berger, Anna;379;\" \"\r\n";

class CsvBefehl : public ::testing::Test {
protected:
    void SetUp() override {
        test::ErgebnisdateiBauen(dir / "saison.zsf", Saison);
        ASSERT_EQ(Zsf({"einlesen", (dir / "saison.zsf").string()}).status, 0);
    }
    test::Zsflauf Zsf(std::vector<std::string> argumente) {
        return test::ZsfAusfuehren(dir.pfad(), std::move(argumente));
    }
    // Names are enough here, as the test looks for files left behind and not for changed contents.
    std::set<std::string> Dateinamen() {
        std::set<std::string> namen;
        for (const auto& datei : std::filesystem::directory_iterator(dir.pfad()))
            namen.insert(datei.path().filename().string());
        return namen;
    }

    test::Testverzeichnis dir;
};

TEST_F(CsvBefehl, GewaehlteAnsichtAufDieAusgabeOderInDieDatei) {
    // Both calls must give the same bytes: club 5 is the default selection, and --cp1252 does not
    // remove the byte order mark.
    for (const auto& argumente : {std::vector<std::string>{"csv", "--tab", "4"},
                                  {"--cp1252", "csv", "--tab", "4", "--verein", "5"}}) {
        const auto lauf = Zsf(argumente);
        EXPECT_EQ(lauf.status, 0) << lauf.fehler;
        EXPECT_EQ(lauf.aus, kTellCsv) << argumente.front();
    }
    // The names were imported as CP1252 and appear in UTF-8.
    EXPECT_EQ(Zsf({"csv", "--verein", "7", "--tab", "4", "--disziplin", "1"}).aus,
              "\xEF\xBB\xBFPassnr.;Name;E1\r\n201;M\u00fcller, J\u00fcrgen;360\r\n");

    const auto datei = dir / "tell.csv";
    // The target already exists, so the exact comparison below shows that its contents are
    // replaced and not added to.
    test::DateiSchreiben(datei, "alter Inhalt, viel l\xE4nger als die neue Tabelle ...........");
    const auto lauf = Zsf({"csv", "--tab", "4", "--datei", datei.string()});
    EXPECT_EQ(lauf.status, 0) << lauf.fehler;
    EXPECT_EQ(lauf.aus, "");
    EXPECT_EQ(test::DateiLesen(datei), kTellCsv);
}

TEST_F(CsvBefehl, NichtSchreibbareDateiIstEinFehlerOhneReste) {
    std::filesystem::create_directory(dir / "ordner");
    const auto vorher = Dateinamen();
    // Two ways to fail: the parent directory is missing, or the target is itself a directory.
    for (const auto& ziel : {dir / "fehlt" / "x.csv", dir / "ordner"}) {
        const auto lauf = Zsf({"csv", "--datei", ziel.string()});
        EXPECT_EQ(lauf.status, 1);
        EXPECT_EQ(lauf.fehler,
                  "Die Datei " + ziel.string() + " l\u00e4sst sich nicht schreiben.\n");
        EXPECT_EQ(lauf.aus, "");
        // A failed write must leave no partial or temporary file beside the target; the check
        // after the loop covers the inside of the directory.
        EXPECT_EQ(Dateinamen(), vorher);
    }
    EXPECT_TRUE(std::filesystem::is_empty(dir / "ordner"));
}

} // namespace
} // namespace zsf
