/*
 * Runs the html command on a season with two clubs and checks the messages, the exit status and
 * which files the site folder holds afterwards. SetUp imports the season into the test's
 * directory, and the site goes into a folder below it that does not exist until an export
 * succeeds. The tests cover a full export followed by a smaller one into the same folder, wrong
 * calls, and the options that limit what is published.
 */
#include "app/cli/kommandozeile.h"
#include "support/testzustand.h"
#include "support/webseite_lesen.h"
#include "support/zsf_lauf.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zsf {
namespace {

class HtmlBefehl : public ::testing::Test {
protected:
    // The working directory is a parameter so that a test can also run the command where nothing
    // has been imported; the overload below uses the test's own.
    test::Zsflauf Zsf(std::vector<std::string> argumente, const test::Testverzeichnis& arbeit) {
        return test::ZsfAusfuehren(arbeit.pfad(), std::move(argumente));
    }
    test::Zsflauf Zsf(std::vector<std::string> argumente) { return Zsf(std::move(argumente), dir); }

    void SetUp() override {
        test::ErgebnisdateiBauen(dir / "saison.zsf", test::ZweiVereineSaison);
        ASSERT_EQ(Zsf({"einlesen", (dir / "saison.zsf").string()}).status, 0);
    }

    test::Testverzeichnis dir;
    // Must stay declared after dir, because members are initialised in the order of their
    // declaration and this one uses dir.
    std::string ziel = (dir / "web").string();
};

TEST_F(HtmlBefehl, SchreibtDieSeitenUndNenntOrdnerUndAnzahl) {
    const auto alle = Zsf({"html", ziel});
    EXPECT_EQ(alle.status, 0) << alle.fehler;
    EXPECT_EQ(alle.aus, "Die Webseite mit 21 Seiten steht im Ordner " + ziel + ".\n");
    // 21 pages and 11 other files: style, file list, 5 calendars, search index, search script,
    // feed and data.
    EXPECT_EQ(test::Dateien(ziel).size(), 32u)
        << "mit dem Stil, der Liste der Dateien, 5 Kalendern, dem Suchindex, dem Suchskript, dem "
           "Feed und den Daten";
    EXPECT_NE(test::DateiLesen(dir / "web/index.html").find("Datenstand vom 01.12.2026"),
              std::string::npos);

    // The same folder is used again on purpose: the other club's page from the first export must
    // be gone afterwards, not merely left unwritten.
    const auto verein = Zsf({"html", ziel, "--verein", "2"});
    EXPECT_EQ(verein.status, 0) << verein.fehler;
    // The club's pages only; which they are, the export's own tests tell.
    const auto dateien = test::Dateien(ziel);
    EXPECT_NE(std::find(dateien.begin(), dateien.end(), "d0/verein-2.html"), dateien.end());
    EXPECT_EQ(std::find(dateien.begin(), dateien.end(), "d0/verein-1.html"), dateien.end());
}

TEST_F(HtmlBefehl, FehlerAufStandardfehlerMitStatusEins) {
    const std::string kGebrauch = "Aufruf: zsf html ZIELORDNER [--verein NR] [--namen kurz] "
                                  "[--auslassen DATEI] [--nicht-indizieren]\n";
    test::DateiSchreiben(dir / "datei", "");
    test::DateiSchreiben(dir / "liste.txt", "# ohne Web\n11\nTell\n");
    const struct {
        std::vector<std::string> argumente;
        std::string meldung;
    } faelle[] = {
        {{"html"}, kGebrauch},
        {{"html", "a", "b"}, kGebrauch},
        {{"html", "x", "--verein", "zwei"}, "Ungültiger Wert für --verein: zwei\n"},
        {{"html", "x", "--tab", "1"}, "Die Option --tab gibt es für den Befehl html nicht.\n"},
        {{"html", ziel, "--verein", "9"}, "Den Verein 9 gibt es in keiner Disziplin.\n"},
        {{"html", (dir / "datei").string()},
         "Das Ziel " + (dir / "datei").string() + " ist kein Ordner.\n"},
        {{"html", ziel, "--namen", "lang"}, "Die Option --namen kennt die Werte kurz und voll.\n"},
        {{"html", ziel, "--auslassen", (dir / "liste.txt").string()},
         "Zeile 3 der Liste " + (dir / "liste.txt").string() + " ist keine Passnummer.\n"},
        {{"html", ziel, "--auslassen", (dir / "fehlt.txt").string()},
         "Die Liste der ausgelassenen Sch\u00fctzen " + (dir / "fehlt.txt").string() +
             " l\u00e4sst sich nicht lesen.\n"},
    };
    for (const auto& fall : faelle) {
        const auto lauf = Zsf(fall.argumente);
        EXPECT_EQ(lauf.status, 1) << fall.meldung;
        EXPECT_EQ(lauf.fehler, fall.meldung);
        EXPECT_EQ(lauf.aus, "");
    }
    // Several of the cases name this folder as their target, and none may have created it before
    // failing.
    EXPECT_FALSE(std::filesystem::exists(ziel));

    test::Testverzeichnis leer;
    // The target is fine here; only the empty working directory makes the command fail.
    const auto ohneDaten = Zsf({"html", ziel}, leer);
    EXPECT_EQ(ohneDaten.status, 1);
    EXPECT_EQ(ohneDaten.fehler, "Im Arbeitsverzeichnis sind keine Daten eingelesen.\n");
}

// The privacy options reach the site: the list's shooters are left out, the names shortened,
// search engines kept away.
TEST_F(HtmlBefehl, VeroeffentlichtNurWasDieOptionenErlauben) {
    test::DateiSchreiben(dir / "liste.txt", "21\n");
    const auto lauf = Zsf({"html", ziel, "--namen", "kurz", "--auslassen",
                           (dir / "liste.txt").string(), "--nicht-indizieren"});
    EXPECT_EQ(lauf.status, 0) << lauf.fehler;
    // One page fewer than the 21 of the full export, as the page of shooter 21 is left out.
    EXPECT_EQ(lauf.aus, "Die Webseite mit 20 Seiten steht im Ordner " + ziel + ".\n");
    const auto einzel = test::DateiLesen(dir / "web/d0/einzel.html");
    EXPECT_NE(einzel.find("Tell, A."), std::string::npos);
    EXPECT_EQ(einzel.find("Nord"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dir / "web/schuetzen/21-2.html"));
    // The 32 files of the plain export include no robots.txt, so it comes from the option.
    EXPECT_TRUE(std::filesystem::exists(dir / "web/robots.txt"));
}

} // namespace
} // namespace zsf
