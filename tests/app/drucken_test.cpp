/*
 * Starts the real program through the shell to print tables and charts, then reads the files back
 * to check page counts, texts and positions. Each test begins with a small season imported into
 * its own directory; the helpers write their output there under fixed names, so a result is read
 * before the next call overwrites it. The checks need pdfinfo and pdftotext on the PATH. The last
 * test imports a season of long names instead and measures the place of every word.
 */
#include "support/lange_saison.h"
#include "support/testzustand.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <vector>

namespace zsf {
namespace {

struct Lauf {
    // The value std::system returns, which on Linux is a wait status and not the exit code: an
    // exit with 1 shows up as 256. Compare it with zero only.
    int status;
    std::string fehler;
};

// SG Mühlbach has 51 shooters with results in rounds 1 and 2; their averages fill 51 rows.
void Saison(test::Saisonbauer& s) {
    // The names are Windows-1252 bytes, as in a real season file, and come out of the PDF as
    // UTF-8. A hex escape takes in every hex digit that follows; here a letter beyond F ends each
    // one.
    s.Disziplin(0, "Luftgewehr", "2026/27", 1)
        .Wettkampfleiter(1, "J\xFCrgen", "07071 1", "lg@example.org")
        .Verein(3, "SG M\xFChlbach")
        .Klasse(0, 1, "Kreisliga", 5)
        .Mannschaft(0, 1, 1, 3, 1);
    // Pass numbers run from 1000 to 1050 and names from 100 to 150, so the first and last row can
    // be told by their text. Results are stored in tenths: 3000 and 3100 print as 300 and 310. The
    // differing first round gives each shooter an average of his own.
    for (int i = 0; i < 51; ++i) {
        const int passnr = 1000 + i;
        s.Schuetze(passnr, 3, "Sch\xFCtze " + std::to_string(100 + i))
            .Schuetzenergebnis(0, passnr, 1, 3000 + i, 1, 3, 1)
            .Schuetzenergebnis(0, passnr, 2, 3100, 1, 3, 1);
    }
}

// `zsf drucken` writes real PDFs; they are read back with the poppler tools.
class ZsfDrucken : public ::testing::Test {
protected:
    void SetUp() override {
        test::ErgebnisdateiBauen(dir / "saison.zsf", Saison, "Kreis Nord", "01.12.2026");
        ASSERT_EQ(Zsf("einlesen '" + (dir / "saison.zsf").string() + "'").status, 0);
    }
    // The arguments go to the shell as they are, so callers must put paths in single quotes.
    // Standard output is dropped; the error text is read back from a file that each call
    // overwrites.
    Lauf Zsf(const std::string& argumente) {
        // As root without a login session, where Qt would warn about the runtime directory.
        const std::string befehl = "env -u XDG_RUNTIME_DIR " + std::string(ZSF_PROGRAMM) + " -C '" +
                                   dir.pfad().string() + "' " + argumente + " >/dev/null 2>'" +
                                   (dir / "fehler.txt").string() + "'";
        const int status = std::system(befehl.c_str());
        return {status, test::DateiLesen(dir / "fehler.txt")};
    }
    // For tools that take the PDF and the output file as arguments. It returns a string, so it can
    // use only EXPECT; after a failure the caller still gets what the output file holds.
    std::string Werkzeug(const std::string& werkzeug, const std::string& pdf) {
        const auto ziel = dir / "ausgabe.txt";
        const std::string befehl =
            werkzeug + " '" + (dir / pdf).string() + "' '" + ziel.string() + "' 2>/dev/null";
        EXPECT_EQ(std::system(befehl.c_str()), 0) << befehl;
        return test::DateiLesen(ziel);
    }
    // pdfinfo writes to standard output and takes no output file, hence the redirection instead of
    // Werkzeug.
    std::string Info(const std::string& pdf) {
        const auto ziel = dir / "info.txt";
        const std::string befehl =
            "pdfinfo '" + (dir / pdf).string() + "' >'" + ziel.string() + "' 2>/dev/null";
        EXPECT_EQ(std::system(befehl.c_str()), 0);
        return test::DateiLesen(ziel);
    }
    std::string Pdf(const std::string& name) { return "--pdf '" + (dir / name).string() + "'"; }

    test::Testverzeichnis dir;
};

TEST_F(ZsfDrucken, VereinsergebnisseQuerZuZweiunddreissigJeBlatt) {
    const auto lauf = Zsf("drucken --tab 4 --verein 3 " + Pdf("verein.pdf"));
    ASSERT_EQ(lauf.status, 0) << lauf.fehler;
    EXPECT_EQ(lauf.fehler, "");
    const auto info = Info("verein.pdf");
    // 51 rows at 32 a sheet make 32 on the first and 19 on the second. The width of 842 before the
    // height of 595 shows the landscape format.
    EXPECT_NE(info.find("Pages:           2\n"), std::string::npos) << info;
    EXPECT_NE(info.find("Page size:       842 x 595 pts (A4)"), std::string::npos) << info;
    EXPECT_NE(info.find("Title:           Einzelergebnisse Luftgewehr SG Mühlbach"),
              std::string::npos);

    const auto text = Werkzeug("pdftotext -layout", "verein.pdf");
    for (const char* erwartet :
         {"Zielstaffel Kreis Nord Luftgewehr 2026/27", "Einzelergebnisse SG Mühlbach",
          "Blatt 1 von 2", "Blatt 2 von 2", "Passnr.", "Schütze 100", "Schütze 150",
          "Datenstand vom 01.12.2026",
          "Wettkampfleiter: Jürgen, Fax: 07071 1, Mail: lg@example.org", "Brakmo2006"})
        EXPECT_NE(text.find(erwartet), std::string::npos) << erwartet;
    // The gaps between columns depend on the layout, so any number of spaces is accepted. The row
    // joins pass number, name and both rounds.
    EXPECT_TRUE(std::regex_search(text, std::regex("1000 +Schütze 100 +300 +310")));
}

TEST_F(ZsfDrucken, TitelzeileStehtAmLinkenRandUndObenInGeraeteeinheiten) {
    ASSERT_EQ(Zsf("drucken --tab 0 " + Pdf("tabellen.pdf")).status, 0);
    // A4 at 600 units per inch, portrait: u = 4958 / 100 = 49, h = 7017 / 70 = 100; the title
    // stands at (8u, 3h) = (392, 300) units = (47.04, 36) points.
    const auto rahmen = Werkzeug("pdftotext -bbox", "tabellen.pdf");
    // With -bbox each word is an element of its own, so the title is found by its first word
    // alone; the two groups take its left and upper edge.
    std::smatch treffer;
    ASSERT_TRUE(std::regex_search(
        rahmen, treffer, std::regex("xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>Zielstaffel<")));
    EXPECT_NEAR(std::stod(treffer[1]), 47.04, 0.3);
    EXPECT_NEAR(std::stod(treffer[2]), 36.0, 0.5);
    EXPECT_NE(Info("tabellen.pdf").find("595 x 842"), std::string::npos);
}

TEST_F(ZsfDrucken, RingschnitteUeberZweiBlaetter) {
    const auto lauf =
        Zsf("drucken --tab 2 --anzeige 1 --durchgang 2 --min-erg 2 " + Pdf("einzel.pdf"));
    ASSERT_EQ(lauf.status, 0) << lauf.fehler;
    // All 51 shooters have a result in round 2, and the list again needs a second sheet.
    EXPECT_NE(Info("einzel.pdf").find("Pages:           2\n"), std::string::npos);
    const auto text = Werkzeug("pdftotext -layout", "einzel.pdf");
    EXPECT_NE(text.find("Blatt 1 von 2"), std::string::npos);
    EXPECT_NE(text.find("Blatt 2 von 2"), std::string::npos);
    EXPECT_NE(text.find("Ringschnitte Einzelwertung nach Durchgang 2"), std::string::npos);
}

TEST_F(ZsfDrucken, FehlerWerdenGemeldetUndNichtAlsErfolg) {
    // Without a target file the command must refuse and not pick a name itself.
    auto lauf = Zsf("drucken --tab 4");
    EXPECT_NE(lauf.status, 0);
    EXPECT_NE(lauf.fehler.find("Der Befehl drucken braucht --pdf DATEI.pdf."), std::string::npos);

    // The path in the message as it is, umlaut included.
    const auto fehlt = (dir / "fehlt-\u00fc" / "x.pdf").string();
    // The folder does not exist, so the file cannot be created there.
    lauf = Zsf("drucken --pdf '" + fehlt + "'");
    EXPECT_NE(lauf.status, 0);
    EXPECT_NE(lauf.fehler.find("Die Datei " + fehlt + " lässt sich nicht schreiben.\n"),
              std::string::npos)
        << lauf.fehler;

    lauf = Zsf("drucken --tab 2 --klasse Unbekannt " + Pdf("x.pdf"));
    EXPECT_NE(lauf.status, 0);
    // A selection that fails must not leave an empty or partial PDF behind.
    EXPECT_FALSE(std::filesystem::exists(dir / "x.pdf"));
}

// The print program writes its files as every write does, through a new temporary file that
// takes the target's place: a link there is replaced, and the read-only file it points to stays.
TEST_F(ZsfDrucken, LinkAmZielWirdErsetztNichtBeschrieben) {
    const auto opfer = dir / "opfer";
    test::DateiSchreiben(opfer, "opfer");
    // Under root the permission does not stop a write, so the test also compares the contents
    // afterwards.
    std::filesystem::permissions(opfer, std::filesystem::perms::owner_read);
    for (const auto& [befehl, name] : {std::pair<std::string, std::string>{"drucken", "x.pdf"},
                                       {"schuetze 1000 --svg", "x.svg"}}) {
        const auto ziel = dir / name;
        std::filesystem::create_symlink(opfer, ziel);
        // The PDF command gets its path through the --pdf option; the other entry already ends in
        // --svg and needs only the quoted path.
        const auto lauf =
            Zsf(befehl + " " + (name == "x.pdf" ? Pdf(name) : "'" + ziel.string() + "'"));
        EXPECT_EQ(lauf.status, 0) << befehl << lauf.fehler;
        EXPECT_EQ(test::DateiLesen(opfer), "opfer") << befehl;
        // symlink_status looks at the link itself. Following it would report a regular file even
        // if the link were still there.
        EXPECT_EQ(std::filesystem::symlink_status(ziel).type(), std::filesystem::file_type::regular)
            << befehl;
        // The link's target holds five bytes, so a size above 1000 shows that a real drawing took
        // its place.
        EXPECT_GT(std::filesystem::file_size(ziel), 1000u) << befehl;
    }
}

// A word of a PDF as "pdftotext -bbox" gives it, in points, with the size of its page.
struct Wort {
    // Counted from 1 in the order of the page elements.
    int seite;
    double links, oben, rechts;
    double seitenbreite;
    std::string text;
};

std::vector<Wort> Woerter(const std::string& rahmen) {
    // One pattern for two kinds of element: group 1 is set for a page, groups 2 to 5 for a word.
    // Matches come in document order, so a page's number and width hold for the words up to the
    // next page. The text keeps its XML escapes, such as "&amp;".
    const std::regex teil("<page width=\"([0-9.]+)\"|<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" "
                          "xMax=\"([0-9.]+)\" yMax=\"[0-9.]+\">([^<]*)</word>");
    std::vector<Wort> woerter;
    int seite = 0;
    double breite = 0;
    for (auto it = std::sregex_iterator(rahmen.begin(), rahmen.end(), teil);
         it != std::sregex_iterator(); ++it) {
        const auto& t = *it;
        if (t[1].matched) {
            ++seite;
            breite = std::stod(t[1]);
        } else {
            woerter.push_back(
                {seite, std::stod(t[2]), std::stod(t[3]), std::stod(t[4]), breite, t[5]});
        }
    }
    return woerter;
}

// With the real print font: the words of a line keep apart, and none leaves the page.
TEST_F(ZsfDrucken, LangeNamenUndVierzehnDurchgaengeMitZehntelnBleibenLesbar) {
    test::ErgebnisdateiBauen(dir / "lang.zsf", test::LangeSaison);
    // This import takes the place of the season from SetUp in the same directory.
    ASSERT_EQ(Zsf("einlesen '" + (dir / "lang.zsf").string() + "'").status, 0);
    for (const std::string auswahl :
         {"--tab 0 --anzeige 1 --durchgang 14", "--tab 1 --anzeige 2 --klasse Kreisliga",
          "--tab 2 --anzeige 2 --durchgang 14", "--tab 3 --anzeige 1 --klasse Kreisliga",
          "--tab 4 --verein 1"}) {
        const auto lauf = Zsf("drucken " + auswahl + " " + Pdf("lang.pdf"));
        ASSERT_EQ(lauf.status, 0) << auswahl << lauf.fehler;
        const auto woerter = Woerter(Werkzeug("pdftotext -bbox", "lang.pdf"));
        // Without this the loops below would pass on a PDF from which no words could be read.
        ASSERT_GT(woerter.size(), 50u) << auswahl;
        for (std::size_t i = 0; i < woerter.size(); ++i) {
            const auto& a = woerter[i];
            EXPECT_TRUE(a.links >= 0 && a.rechts <= a.seitenbreite) << auswahl << ": " << a.text;
            // Starting at i + 1 compares each pair once.
            for (std::size_t j = i + 1; j < woerter.size(); ++j) {
                const auto& b = woerter[j];
                // Words whose tops differ by less than half a point count as one line: 100.0 and
                // 100.3 are compared, 100.0 and 112.0 are not.
                if (a.seite == b.seite && std::abs(a.oben - b.oben) < 0.5) {
                    // One word must end before the other begins, in either order, since the tool's
                    // order need not run from left to right. Touching edges are allowed.
                    EXPECT_TRUE(a.rechts <= b.links || b.rechts <= a.links)
                        << auswahl << ": " << a.text << " / " << b.text;
                }
            }
        }
    }
}

} // namespace
} // namespace zsf
