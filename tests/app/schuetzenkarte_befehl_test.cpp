/*
 * Checks the schuetze command, which shows one shooter's card as text, PDF or SVG. SetUp builds a
 * season file and imports it, so a test starts with data in its own directory. Text output and
 * error messages are checked by calling the command line within the test process, while the PDF
 * and SVG files are made by starting the real program through the shell.
 */
#include "app/cli/kommandozeile.h"
#include "support/testzustand.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <tuple>

namespace zsf {
namespace {

class ZsfSchuetze : public ::testing::Test {
protected:
    void SetUp() override {
        // The name is given as single bytes, with \xFC for the ü. The literal is split because a
        // hex escape takes in further hex digits, and the d would become part of it.
        test::ErgebnisdateiBauen(dir / "saison.zsf", test::ZweiVereineSaison,
                                 "Kreis S\xFC"
                                 "d");
        ASSERT_EQ(std::get<0>(Zsf({"einlesen", (dir / "saison.zsf").string()})), 0);
    }
    // Puts the working directory option in front of the command and returns exit status, output
    // and error text in that order.
    std::tuple<int, std::string, std::string> Zsf(std::vector<std::string> argumente) {
        argumente.insert(argumente.begin(), {"-C", dir.pfad().string()});
        std::ostringstream aus, fehler;
        const int status = KommandozeileAusfuehren(argumente, aus, fehler);
        return {status, aus.str(), fehler.str()};
    }
    test::Testverzeichnis dir;
};

TEST_F(ZsfSchuetze, KarteAlsTextInUtf8OderRoh) {
    const auto [status, text, fehler] = Zsf({"schuetze", "11"});
    EXPECT_EQ(status, 0) << fehler;
    // Compares the card up to the blank line before "Bestes". If that marker were missing, find
    // would give npos, the whole text would be compared and the check would fail.
    EXPECT_EQ(text.substr(0, text.find("\r\n\r\nBestes")),
              "Kreis Süd\r\nSchützenkarte Tell, Anna, SV Tell, Passnummer 11\r\n\r\n"
              "Zielstaffel Luftgewehr 2026/27\r\nMannschaft: SV Tell I (Kreisliga)\r\n\r\n"
              "DG\tDatum\tMannschaft\tKlasse\tRinge\tWertung\tSchnitt\tPlatz gesamt\tPlatz "
              "Klasse\r\n1\t01.10.2026\tSV Tell I\tKreisliga\t38\tja\t38.00\t1\t1");
    // The 29 is a count of bytes with one byte per ü: 9 for the district, 2 for the line end, 18
    // for the start of the heading. In UTF-8 the same text would take 31.
    EXPECT_EQ(std::get<1>(Zsf({"--cp1252", "schuetze", "11", "--disziplin", "0"})).substr(0, 29),
              "Kreis S\xFC"
              "d\r\nSch\xFCtzenkarte Tell");
    // Another discipline: the card without results.
    EXPECT_NE(std::get<1>(Zsf({"schuetze", "11", "--disziplin", "5"})).find("Keine Ergebnisse."),
              std::string::npos);
}

TEST_F(ZsfSchuetze, FalscheAufrufeMitMeldung) {
    // The cases run from a missing or malformed number through an unknown one to options that do
    // not fit. The loop compares the whole triple, so a message must come with status 1 and
    // nothing on the normal output.
    const std::pair<std::vector<std::string>, std::string> faelle[] = {
        {{"schuetze"},
         "Aufruf: zsf schuetze PASSNR [--verein NR] [--disziplin N] [--pdf DATEI.pdf | --svg "
         "DATEI.svg]\n"},
        {{"schuetze", "elf"}, "Ungültige Passnummer: elf\n"},
        {{"schuetze", "99"}, "Kein Schütze mit der Passnummer 99.\n"},
        {{"schuetze", "11", "--verein", "2"},
         "Die Passnummer 11 gehört zu keinem Schützen des Vereins 2.\n"},
        {{"schuetze", "11", "--tab", "2"},
         "Die Option --tab gibt es für den Befehl schuetze nicht.\n"},
        {{"schuetze", "11", "--verein", "x"}, "Ungültiger Wert für --verein: x\n"}};
    for (const auto& [argumente, meldung] : faelle)
        EXPECT_EQ(Zsf(argumente), std::make_tuple(1, std::string(), meldung));

    // A second directory is needed because SetUp has already imported a season into the first.
    test::Testverzeichnis leer;
    std::ostringstream aus, fehler;
    EXPECT_EQ(KommandozeileAusfuehren({"-C", leer.pfad().string(), "schuetze", "11"}, aus, fehler),
              1);
    EXPECT_EQ(fehler.str(), "Im Arbeitsverzeichnis sind keine Daten eingelesen.\n");
}

// The printout comes from the print program, read back with pdftotext.
TEST_F(ZsfSchuetze, KarteAlsPdfVerlaufAlsSvg) {
    const auto pdf = dir / "karte.pdf", text = dir / "karte.txt";
    // The && lets pdftotext run only if the print succeeded, so the one exit status checked below
    // covers both programs.
    const std::string befehl = "env -u XDG_RUNTIME_DIR " + std::string(ZSF_PROGRAMM) + " -C '" +
                               dir.pfad().string() + "' schuetze 21 --pdf '" + pdf.string() +
                               "' && pdftotext -layout '" + pdf.string() + "' '" + text.string() +
                               "'";
    ASSERT_EQ(std::system(befehl.c_str()), 0);
    const auto inhalt = test::DateiLesen(text);
    // Fragments are searched one by one because the spacing between columns in the extracted text
    // depends on the page layout.
    for (const char* erwartet :
         {"Zielstaffel Kreis Süd Luftgewehr 2026/27", "Schützenkarte Nord, Ida",
          "SG Nord, Passnummer 21", "Mannschaft: SG Nord I (Kreisliga)", "Pl. ges.",
          "Bestes Ergebnis: 37", "Datenstand vom 01.12.2026", "Nord, Ida – Luftgewehr", "Schnitt"})
        EXPECT_NE(inhalt.find(erwartet), std::string::npos) << erwartet << "\n" << inhalt;
    // The course chart alone as SVG.
    const auto svg = dir / "verlauf.svg";
    ASSERT_EQ(std::system(("env -u XDG_RUNTIME_DIR " + std::string(ZSF_PROGRAMM) + " -C '" +
                           dir.pfad().string() + "' schuetze 21 --svg '" + svg.string() + "'")
                              .c_str()),
              0);
    const auto bild = test::DateiLesen(svg);
    // These searches also require the labels to be stored in the SVG as readable text, not as
    // drawn outlines.
    for (const char* erwartet : {"<svg", "Nord, Ida – Luftgewehr", "Ringe", "Schnitt"})
        EXPECT_NE(bild.find(erwartet), std::string::npos) << erwartet;
}

} // namespace
} // namespace zsf
