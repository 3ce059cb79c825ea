/*
 * Calls the command line in process and checks the status and both outputs of the vergleich
 * command. It compares either two given files or the working data with its base, the state before
 * the latest import, so the order of imports in a test decides what is compared. The season files
 * built in SetUp differ in a single result. The other tests cover a base from another league and
 * calls or files that are refused.
 */
#include "app/cli/kommandozeile.h"
#include "support/testzustand.h"

#include <gtest/gtest.h>

#include <sstream>
#include <tuple>

namespace zsf {
namespace {

// Rings are stored in tenths: 3700 appears in the output as 370 and 3750 as 375. This second-round
// result of pass 11 is the one value that varies.
void Saison(test::Saisonbauer& s, int ringe) {
    test::ZweiVereineSaison(s);
    s.Schuetzenergebnis(0, 11, 2, ringe, 1, 1, 1);
}

class ZsfVergleich : public ::testing::Test {
protected:
    void SetUp() override {
        for (const int ringe : {3700, 3750})
            test::ErgebnisdateiBauen(dir / Datei(ringe),
                                     [ringe](test::Saisonbauer& s) { Saison(s, ringe); });
    }
    static std::string Datei(int ringe) { return "saison" + std::to_string(ringe) + ".zsf"; }
    // Puts -C with the test's directory in front, so that consecutive calls work on the same data.
    // Status, output and errors come back as one tuple, and a single comparison covers all three.
    std::tuple<int, std::string, std::string> Zsf(std::vector<std::string> argumente) {
        argumente.insert(argumente.begin(), {"-C", dir.pfad().string()});
        std::ostringstream aus, fehler;
        const int status = KommandozeileAusfuehren(argumente, aus, fehler);
        return {status, aus.str(), fehler.str()};
    }

    test::Testverzeichnis dir;
};

TEST_F(ZsfVergleich, ArbeitsdatenGegenBasisOderZweiDateien) {
    const std::string korrektur = "Korrektur Durchgang 2: Tell, Anna (11, SV Tell): 370 → 375";
    EXPECT_EQ(Zsf({"vergleich"}),
              std::make_tuple(1, std::string(),
                              std::string("Im Arbeitsverzeichnis sind keine Daten eingelesen.\n")));
    ASSERT_EQ(std::get<0>(Zsf({"einlesen", (dir / Datei(3700)).string()})), 0);
    // The first import had no earlier data to keep, so there is still no base. The second one
    // turns the state with 370 into the base for the state with 375.
    EXPECT_EQ(std::get<2>(Zsf({"vergleich"})),
              "Es gibt noch keine Vergleichsbasis: sie entsteht bei der nächsten Einlesung.\n");
    ASSERT_EQ(std::get<0>(Zsf({"einlesen", (dir / Datei(3750)).string()})), 0);
    const auto [status, text, fehler] = Zsf({"vergleich"});
    EXPECT_EQ(status, 0) << fehler;
    EXPECT_NE(text.find(korrektur), std::string::npos) << text;

    // Two files: read, not imported.
    const auto dateien =
        Zsf({"vergleich", (dir / Datei(3700)).string(), (dir / Datei(3750)).string()});
    // Two files must give exactly the text that the working data gave against its base.
    EXPECT_EQ(dateien, std::make_tuple(0, text, std::string()));
    const auto gleich =
        std::get<1>(Zsf({"vergleich", (dir / Datei(3750)).string(), (dir / Datei(3750)).string()}));
    EXPECT_TRUE(gleich.ends_with("\r\n\r\nKeine Änderungen.\r\n")) << gleich;
    // Windows-1252 has no arrow character, so the output uses two plain characters instead.
    const auto raw = std::get<1>(Zsf({"--cp1252", "vergleich"}));
    EXPECT_NE(raw.find("370 -> 375"), std::string::npos);
}

// The file of another district is no new state of the base's league: one sentence, no list.
TEST_F(ZsfVergleich, AndereLigaOhneListe) {
    // The rings match those of the 3750 file, which leaves the league name as the difference that
    // counts.
    test::ErgebnisdateiBauen(
        dir / "west.zsf", [](test::Saisonbauer& s) { Saison(s, 3750); }, "Kreis West");
    const auto satz = std::string("Die Vergleichsbasis gehört zu einer anderen Liga.\n");
    EXPECT_EQ(Zsf({"vergleich", (dir / Datei(3700)).string(), (dir / "west.zsf").string()}),
              std::make_tuple(1, std::string(), satz));
    // Importing a file of another league is accepted; it is the comparison afterwards that
    // refuses.
    for (const auto& datei : {Datei(3700), std::string("west.zsf")})
        ASSERT_EQ(std::get<0>(Zsf({"einlesen", (dir / datei).string()})), 0);
    EXPECT_EQ(Zsf({"vergleich"}), std::make_tuple(1, std::string(), satz));
}

TEST_F(ZsfVergleich, FalscheAufrufeUndDateien) {
    test::DateiSchreiben(dir / "kaputt.zsf", "nichts");
    // The file a.zsf does not exist, yet the answer is the usage line: the arguments are checked
    // before a file is opened. In the last two cases the message names the file at fault, whether
    // it comes first or second.
    const std::pair<std::vector<std::string>, std::string> faelle[] = {
        {{"vergleich", "a.zsf"}, "Aufruf: zsf vergleich [ALT.zsf NEU.zsf]\n"},
        {{"vergleich", "--tab", "1"}, "Aufruf: zsf vergleich [ALT.zsf NEU.zsf]\n"},
        {{"vergleich", (dir / "kaputt.zsf").string(), (dir / Datei(3700)).string()},
         (dir / "kaputt.zsf").string() + ": keine Ergebnisdatei\n"},
        {{"vergleich", (dir / Datei(3700)).string(), (dir / "fehlt.zsf").string()},
         (dir / "fehlt.zsf").string() + ": Datei nicht gefunden\n"}};
    for (const auto& [argumente, meldung] : faelle)
        EXPECT_EQ(Zsf(argumente), std::make_tuple(1, std::string(), meldung));
    // Nothing was imported.
    EXPECT_FALSE(std::filesystem::exists(dir / "Zsfleitung.db"));
}

} // namespace
} // namespace zsf
