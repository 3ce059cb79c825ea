/*
 * Checks the verlauf command, which shows how the teams of a class stood after each round, as
 * text, SVG or PDF. A small season with ties on points is built and imported before each test. The
 * text form is compared in full, since it shows places, points and means together. The chart files
 * are produced by the real program started through the shell and are searched for their labels.
 */
#include "app/cli/kommandozeile.h"
#include "support/testzustand.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <tuple>

namespace zsf {
namespace {

// SG Nord and SV Ost tie on points and rings after round 1: the start order decides. In round 2
// SV Ost beats SV Tell, passes SG Nord and ties SV Tell on points, who keeps the lead on rings.
// "Bezirksliga" has no results yet.
void Saison(test::Saisonbauer& s) {
    // In a team result the last four numbers are the round, the rings in tenths, and the plus and
    // minus points. SG Nord has no result for round 2, which tests that a team still appears with
    // its earlier standing.
    s.Disziplin(0, "Luftgewehr", "2026/27")
        .Verein(1, "SV Tell")
        .Verein(2, "SG Nord")
        .Verein(3, "SV Ost")
        .Klasse(0, 1, "Kreisliga", 3)
        .Klasse(0, 2, "Bezirksliga", 3)
        .Mannschaft(0, 1, 1, 1, 1)
        .Mannschaft(0, 1, 2, 2, 1)
        .Mannschaft(0, 1, 3, 3, 1)
        .Mschergebnis(0, 1, 1, 1, 1, 15000, 2, 0)
        .Mschergebnis(0, 1, 2, 1, 1, 14000, 0, 2)
        .Mschergebnis(0, 1, 3, 1, 1, 14000, 0, 2)
        .Mschergebnis(0, 1, 3, 1, 2, 15500, 2, 0)
        .Mschergebnis(0, 1, 1, 1, 2, 14900, 0, 2);
}

class ZsfVerlauf : public ::testing::Test {
protected:
    void SetUp() override {
        test::ErgebnisdateiBauen(dir / "saison.zsf", Saison);
        ASSERT_EQ(std::get<0>(Zsf({"einlesen", (dir / "saison.zsf").string()})), 0);
    }
    // Runs the command line within the test process and returns exit status, output and error
    // text.
    std::tuple<int, std::string, std::string> Zsf(std::vector<std::string> argumente) {
        argumente.insert(argumente.begin(), {"-C", dir.pfad().string()});
        std::ostringstream aus, fehler;
        const int status = KommandozeileAusfuehren(argumente, aus, fehler);
        return {status, aus.str(), fehler.str()};
    }
    test::Testverzeichnis dir;
};

TEST_F(ZsfVerlauf, PlaetzePunkteUndSchnittJeDurchgang) {
    // The means divide by the rounds shot: SV Tell has (15000 + 14900) / 2 = 14950, shown as
    // 1495.00, and SV Ost (14000 + 15500) / 2 = 14750, shown as 1475.00. Both stand at 2:2, so the
    // rings put SV Tell first. SG Nord keeps 0:2 and 1400.00 in round 2 and drops to third place.
    EXPECT_EQ(Zsf({"verlauf", "--klasse", "Kreisliga", "--text"}),
              std::make_tuple(0,
                              std::string("Durchgang\tMannschaft\tPlatz\tPunkte\tRingschnitt\r\n"
                                          "1\tSV Tell I\t1\t2:0\t1500.00\r\n"
                                          "1\tSG Nord I\t2\t0:2\t1400.00\r\n"
                                          "1\tSV Ost I\t3\t0:2\t1400.00\r\n"
                                          "2\tSV Tell I\t1\t2:2\t1495.00\r\n"
                                          "2\tSV Ost I\t2\t2:2\t1475.00\r\n"
                                          "2\tSG Nord I\t3\t0:2\t1400.00\r\n"),
                              std::string()));
    // A class that exists but has no results gives a sentence on the normal output, whereas an
    // unknown class is an error.
    EXPECT_EQ(std::get<1>(Zsf({"verlauf", "--disziplin", "0", "--klasse", "Bezirksliga", "--text",
                               "--ringschnitt"})),
              "Noch keine Ergebnisse.\r\n");
}

TEST_F(ZsfVerlauf, FalscheAufrufe) {
    // Shown when no output form is chosen: the class alone is not enough, one of --pdf, --svg or
    // --text has to be given.
    const std::string kGebrauch = "Aufruf: zsf verlauf [--disziplin N] --klasse NAME "
                                  "[--ringschnitt] (--pdf DATEI.pdf | --svg DATEI.svg | --text)\n";
    // A discipline of -1 is accepted as a number and fails only when the class is looked up, so
    // its message is the one for an unknown class, not for a bad option value.
    const std::pair<std::vector<std::string>, std::string> faelle[] = {
        {{"verlauf", "--klasse", "Oberliga", "--text"},
         "Die Klasse Oberliga gibt es in der Disziplin 0 nicht.\n"},
        {{"verlauf", "--klasse", "Kreisliga"}, kGebrauch},
        {{"verlauf", "--klasse", "Kreisliga", "--text", "--tab", "1"},
         "Die Option --tab gibt es für den Befehl verlauf nicht.\n"},
        {{"verlauf", "--disziplin", "-1", "--klasse", "Kreisliga", "--text"},
         "Die Klasse Kreisliga gibt es in der Disziplin -1 nicht.\n"}};
    for (const auto& [argumente, meldung] : faelle)
        EXPECT_EQ(Zsf(argumente), std::make_tuple(1, std::string(), meldung));
}

// The chart files come from the print program: the SVG read back as text, the PDF with pdftotext.
TEST_F(ZsfVerlauf, DiagrammAlsSvgUndPdf) {
    const auto svg = dir / "verlauf.svg", pdf = dir / "verlauf.pdf", text = dir / "verlauf.txt";
    // Ends with a space after the class name, so the calls below only append the options for the
    // output.
    const std::string zsf = "env -u XDG_RUNTIME_DIR " + std::string(ZSF_PROGRAMM) + " -C '" +
                            dir.pfad().string() + "' verlauf --klasse Kreisliga ";
    ASSERT_EQ(std::system((zsf + "--ringschnitt --svg '" + svg.string() + "'").c_str()), 0);
    const auto bild = test::DateiLesen(svg);
    // With --ringschnitt the axis title must be "Ringschnitt"; the PDF below is made without the
    // option and must show "Platz" instead.
    for (const char* erwartet : {"<svg", "Tabellenverlauf Kreisliga", "Ringschnitt", "SV Ost I"})
        EXPECT_NE(bild.find(erwartet), std::string::npos) << erwartet;
    // pdftotext runs only after a successful print, so a failure of either program shows in the
    // single status.
    ASSERT_EQ(std::system((zsf + "--pdf '" + pdf.string() + "' && pdftotext -layout '" +
                           pdf.string() + "' '" + text.string() + "'")
                              .c_str()),
              0);
    const auto inhalt = test::DateiLesen(text);
    for (const char* erwartet :
         {"Zielstaffel Musterkreis Luftgewehr 2026/27", "Tabellenverlauf Kreisliga", "Platz",
          "Durchgang", "SV Tell I", "SG Nord I", "Datenstand vom"})
        EXPECT_NE(inhalt.find(erwartet), std::string::npos) << erwartet << "\n" << inhalt;
    // A folder in place of the file: one sentence.
    std::filesystem::create_directory(dir / "ordner.svg");
    // A directory under the target's name makes writing fail whatever rights the test runs with.
    // The error text is caught in a file because std::system returns only the status.
    const std::string fehler = (dir / "fehler.txt").string();
    EXPECT_NE(
        std::system(
            (zsf + "--svg '" + (dir / "ordner.svg").string() + "' 2>'" + fehler + "'").c_str()),
        0);
    EXPECT_NE(test::DateiLesen(fehler).find("lässt sich nicht schreiben."), std::string::npos)
        << test::DateiLesen(fehler);
}

} // namespace
} // namespace zsf
