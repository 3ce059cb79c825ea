/*
 * Runs the command text through KommandozeileAusfuehren and checks its status, output and
 * messages. The fixture builds a result file, reads it into its own directory with the command
 * einlesen and hands that directory to each later call with -C, so the runs share the files there
 * and no objects in memory. The tests cover the encoding of the output, the options that choose a
 * tab and its selection, control characters on a terminal and the error messages.
 */
#include "app/cli/kommandozeile.h"
#include "clipboard/textfixture.h"
#include "storage/cp1252.h"

#include <map>
#include <sstream>

namespace zsf {
namespace {

using test::kTextfuss;

struct Lauf {
    int status;
    std::string aus;
    std::string fehler;
};

// The district differs from the one in kTextkopf because these tests do not use Textfixture, whose
// constructor sets "Kreis Mühlbach".
const std::string kKopf = "Musterkreis\r\nZielstaffel Luftgewehr 2026/27\r\n";

void Saison(test::Saisonbauer& s) {
    test::Textgrunddaten(s);
    // The clubs have the numbers 5 and 7, so --verein 7 can only be meant as a club number and not
    // as a position in a list of two.
    s.Verein(5, "SV Tell").Verein(7, "SG M\xFChlbach");
    // The name is split after \xFC because a hex escape takes in every hex digit that follows.
    // With the d attached it would be read as \xFCd, which does not fit into a char.
    s.Klasse(0, 1,
             "Kreisliga S\xFC"
             "d",
             3);
    s.Mannschaft(0, 1, 1, 5, 1).Mannschaft(0, 1, 2, 7, 1);
    s.Paarung(0, 1, 1, 5, 1, 7, 1);
    s.Mschergebnis(0, 1, 5, 1, 1, 3795, 0, 2).Mschergebnis(0, 1, 7, 1, 1, 3801, 2, 0);
    s.Schuetze(101, 5, "Berger, Anna").Schuetze(201, 7, "M\xFCller, J\xFCrgen");
    s.Schuetzenergebnis(0, 101, 1, 3795, 1, 5, 1).Schuetzenergebnis(0, 201, 1, 3801, 1, 7, 1);
}

class TextBefehl : public ::testing::Test {
protected:
    // The data has to be read in before text can find any. If that fails, the ASSERT is fatal and
    // Google Test does not run the test body.
    void SetUp() override {
        test::ErgebnisdateiBauen(dir / "saison.zsf", Saison);
        ASSERT_EQ(Zsf({"einlesen", (dir / "saison.zsf").string()}).status, 0);
    }
    // Puts -C and the directory in front of the given arguments and catches both streams
    // separately, so that a test can tell the text from the messages.
    Lauf Zsf(std::vector<std::string> argumente) {
        argumente.insert(argumente.begin(), {"-C", dir.pfad().string()});
        std::ostringstream aus, fehler;
        const int status = KommandozeileAusfuehren(argumente, aus, fehler);
        return {status, aus.str(), fehler.str()};
    }
    // Maps file names to file contents, so two snapshots differ as soon as a file is added,
    // removed or changed.
    std::map<std::string, std::string> Verzeichnisinhalt() {
        std::map<std::string, std::string> inhalt;
        for (const auto& datei : std::filesystem::directory_iterator(dir.pfad()))
            inhalt[datei.path().filename().string()] = test::DateiLesen(datei.path());
        return inhalt;
    }

    // Google Test creates a new fixture object for each test, so no test sees the directory object
    // of another.
    test::Testverzeichnis dir;
};

TEST_F(TextBefehl, SchreibtDenTextInUtf8OderInDenEigenenBytes) {
    const std::string text = kKopf + "Einzelergebnisse SG M\xFChlbach\r\n\r\n" +
                             "   Name          \tErgebnisse\r\n\r\n" +
                             "   M\xFCller, J\xFCrgen\t380\t\r\n" + "\r\n" + kTextfuss;
    // Taken after SetUp has read the data in. The comparison at the end covers both runs below:
    // text must leave the directory as it found it.
    const auto vorher = Verzeichnisinhalt();
    // The data holds one byte for each umlaut. By default the command converts them to UTF-8; with
    // --cp1252 it passes the bytes on unchanged.
    const auto utf8 = Zsf({"text", "--tab", "4", "--verein", "7"});
    EXPECT_EQ(utf8.status, 0);
    EXPECT_EQ(utf8.fehler, "");
    EXPECT_EQ(utf8.aus, Utf8(text));
    const auto roh = Zsf({"--cp1252", "text", "--tab", "4", "--verein", "7"});
    EXPECT_EQ(roh.aus, text);
    EXPECT_EQ(Verzeichnisinhalt(), vorher);
}

TEST_F(TextBefehl, BautDieAnsichtDesReitersUndNimmtIhreAuswahl) {
    const struct {
        std::vector<std::string> auswahl;
        std::string rumpf;
    } faelle[] = {
        {{"--tab", "0"},
         "Tabellenstand nach Durchgang Nr. 1\r\n\r\n"
         "Klasse\tMannschaft            \tPunkte\tRinge\tErg.\tRingschnitt\r\n\r\n"
         "Kreisliga S\xFC"
         "d\tSG M\xFChlbach I \t 2: 0\t 380\t 1\t  380.10\r\n"
         "\tSV Tell I     \t 0: 2\t 379\t 1\t  379.50\r\n"
         "\r\n\r\n"},
        {{"--tab", "2", "--anzeige", "1", "--klasse", "Kreisliga S\u00fcd", "--durchgang", "1",
          "--min-erg", "1"},
         "Ringschnitte Einzelwertung nach Durchgang 1\r\n"
         "Klasse: Kreisliga S\xFC"
         "d, Mindestanzahl Ergebnisse 1\r\n\r\n"
         "1\tM\xFCller, J\xFCrgen \tSG M\xFChlbach 380.10\t1\r\n"
         "2\tBerger, Anna   \tSV Tell     379.50\t1\r\n"
         "\r\n\r\n"},
        {{"--tab", "2", "--anzeige", "1", "--klasse", "Kreisliga S\u00fcd", "--durchgang", "3",
          "--min-erg", "1"},
         "Ringschnitte Einzelwertung nach Durchgang 3\r\n"
         "Endwertung Klasse Kreisliga S\xFC"
         "d, Mindestanzahl Ergebnisse 1\r\n\r\n"
         "1\tM\xFCller, J\xFCrgen \tSG M\xFChlbach 380.10\t1\r\n"
         "2\tBerger, Anna   \tSV Tell     379.50\t1\r\n"
         "\r\n\r\n"},
    };
    for (const auto& fall : faelle) {
        auto argumente = fall.auswahl;
        argumente.insert(argumente.begin(), {"--cp1252", "text"});
        const auto lauf = Zsf(argumente);
        EXPECT_EQ(lauf.fehler, "");
        EXPECT_EQ(lauf.aus, kKopf + "\r\n" + fall.rumpf + kTextfuss) << fall.rumpf;
    }
}

// To a file or a pipe the text goes out byte for byte. On a terminal the data's control
// characters show as "\xA4", all but the tabs and line ends the text is made of, so that no name
// sends escape sequences to it.
TEST(TextBefehlSteuerzeichen, ErscheinenNurAufDemTerminalAlsPlatzhalter) {
    test::Testverzeichnis dir;
    test::ErgebnisdateiBauen(dir / "s.zsf", [](test::Saisonbauer& s) {
        test::Textgrunddaten(s);
        // ESC ] 0 ; up to BEL is the sequence that sets the window title of a terminal; here it is
        // part of a club name.
        s.Verein(5, "SV\x1B]0;Tell\x07").Klasse(0, 1, "Kreisliga", 1).Mannschaft(0, 1, 1, 5, 1);
        // The tab inside this name is data as well, but it is kept on the terminal like the tabs
        // between the columns.
        s.Schuetze(101, 5, "Adler\tMax\x7F\x01");
        s.Schuetzenergebnis(0, 101, 1, 3795, 1, 5, 1);
    });
    // The last argument tells the command line whether its output goes to a terminal. The status
    // is checked in here, so a failed einlesen is reported too.
    const auto zsf = [&](std::vector<std::string> argumente, bool terminal) {
        argumente.insert(argumente.begin(), {"-C", dir.pfad().string(), "--cp1252"});
        std::ostringstream aus, fehler;
        EXPECT_EQ(KommandozeileAusfuehren(argumente, aus, fehler, terminal), 0) << fehler.str();
        return aus.str();
    };
    zsf({"einlesen", (dir / "s.zsf").string()}, false);
    const auto roh = zsf({"text", "--tab", "4"}, false);
    EXPECT_NE(roh.find("Einzelergebnisse SV\x1B]0;Tell\x07\r\n"), std::string::npos) << roh;
    EXPECT_NE(roh.find("   Adler\tMax\x7F\x01\t379\t\r\n"), std::string::npos) << roh;
    std::string erwartet = roh;
    // Each of the four control characters is replaced by one placeholder, so the rest of the text
    // keeps its place. In Windows-1252, \xA4 is the currency sign.
    for (char& c : erwartet)
        if (c == '\x1B' || c == '\x07' || c == '\x7F' || c == '\x01')
            c = '\xA4';
    EXPECT_EQ(zsf({"text", "--tab", "4"}, true), erwartet);
}

TEST_F(TextBefehl, FehlerMitMeldungUndStatus) {
    // Each case must end with status 1, an empty output and exactly this message. Round 9 does not
    // exist because the only class has 3 rounds.
    const struct {
        std::vector<std::string> argumente;
        std::string meldung;
    } faelle[] = {
        {{"text", "mehr"}, "Der Befehl text nimmt keine weiteren Argumente.\n"},
        {{"text", "--pdf", "a.pdf"}, "Die Option --pdf gibt es f\u00fcr den Befehl text nicht.\n"},
        {{"text", "--tab", "1", "--durchgang", "9"}, "Den Durchgang 9 gibt es nicht.\n"},
    };
    for (const auto& fall : faelle) {
        const auto lauf = Zsf(fall.argumente);
        EXPECT_EQ(lauf.status, 1) << fall.meldung;
        EXPECT_EQ(lauf.aus, "");
        EXPECT_EQ(lauf.fehler, fall.meldung);
    }
    // SetUp has already filled the fixture's directory, and Zsf passes that one along. The case
    // without data therefore needs a directory of its own and a direct call.
    test::Testverzeichnis leer;
    std::ostringstream aus, fehler;
    EXPECT_EQ(KommandozeileAusfuehren({"-C", leer.pfad().string(), "text"}, aus, fehler), 1);
    EXPECT_EQ(fehler.str(), "Im Arbeitsverzeichnis sind keine Daten eingelesen.\n");
}

} // namespace
} // namespace zsf
