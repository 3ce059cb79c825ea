/*
 * Prints through the Qt surface into PDF files and lets the tools pdfinfo, pdffonts and pdftotext
 * read them back. This ties the surface's units, 600 per inch, to the 72 points per inch of the
 * PDF. Title and orientation are set before BeginDoc, and Geschrieben is asked after EndDoc.
 */
#include "qt/qt_druckflaeche.h"
#include "support/saisonbauer.h"

#include <QPrinter>

#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>

namespace zsf {
namespace {

class QtDruck : public ::testing::Test {
protected:
    std::string Ausgabe(const std::string& befehl) {
        const auto ziel = dir / "ausgabe.txt";
        EXPECT_EQ(std::system((befehl + " >'" + ziel.string() + "' 2>/dev/null").c_str()), 0);
        return test::DateiLesen(ziel);
    }
    test::Testverzeichnis dir;
};

TEST_F(QtDruck, PdfSeiteInGeraeteeinheitenMitTextVonSeinerOberenLinkenEckeAn) {
    const auto datei = dir / "probe.pdf";
    const auto drucker = PdfDrucker(datei);
    QtDruckflaeche d(*drucker);
    d.Title("Probe");
    d.Orientation(Druckausrichtung::Hochformat);
    // 595 * 600 / 72 = 4958.3 and 842 * 600 / 72 = 7016.7, each rounded to the nearest unit.
    EXPECT_EQ(d.PageWidth(), 4958); // A4 (595 x 842 points) at 600 units per inch
    EXPECT_EQ(d.PageHeight(), 7017);
    d.PenWidth(2);
    d.FontName("Times New Roman");
    d.BeginDoc();
    d.FontSize(12);
    // \xFC is the single byte for ü; pdftotext must give the word back in the UTF-8 spelling used
    // below.
    const int breite = d.TextWidth("Oben M\xFChle");
    d.TextOut(600, 1200, "Oben M\xFChle");
    d.MoveTo(600, 1500);
    d.LineTo(3000, 1500);
    d.NewPage();
    EXPECT_EQ(d.PageNumber(), 2);
    d.TextOut(600, 600, "Zweite");
    d.EndDoc();
    ASSERT_TRUE(d.Geschrieben());

    const auto info = Ausgabe("pdfinfo '" + datei.string() + "'");
    EXPECT_NE(info.find("Pages:           2\n"), std::string::npos) << info;
    EXPECT_NE(info.find("Title:           Probe\n"), std::string::npos);
    EXPECT_NE(Ausgabe("pdffonts '" + datei.string() + "'").find("LiberationSerif"),
              std::string::npos);

    // 600 units per inch are 72 points: (600, 1200) is (72, 144).
    const auto rahmen = Ausgabe("pdftotext -bbox '" + datei.string() + "' -");
    std::smatch w;
    // w[1] and w[2] are the left and top edge of Oben, w[3] is the right edge of Mühle, so w[3]
    // minus 72 is the printed width of the whole text in points.
    ASSERT_TRUE(std::regex_search(
        rahmen, w,
        std::regex("xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" yMax=\"[0-9.]+\">Oben<"
                   "[^x]*xMin=\"[0-9.]+\" yMin=\"[0-9.]+\" xMax=\"([0-9.]+)\"[^>]*>Mühle<")));
    EXPECT_NEAR(std::stod(w[1]), 72.0, 0.3);
    EXPECT_NEAR(std::stod(w[2]), 144.0, 0.5);
    EXPECT_NEAR((std::stod(w[3]) - 72.0) * 600 / 72, breite, breite * 0.03);
}

TEST_F(QtDruck, QuerformatTauschtBreiteUndHoehe) {
    const auto drucker = PdfDrucker(dir / "quer.pdf");
    QtDruckflaeche d(*drucker);
    d.Orientation(Druckausrichtung::Querformat);
    EXPECT_EQ(d.PageWidth(), 7017);
    EXPECT_EQ(d.PageHeight(), 4958);
    d.BeginDoc();
    d.EndDoc();
    EXPECT_NE(Ausgabe("pdfinfo '" + (dir / "quer.pdf").string() + "'").find("842 x 595"),
              std::string::npos);
}

TEST_F(QtDruck, NichtSchreibbareDateiIstKeinErfolg) {
    // The directory fehlt does not exist; printing runs through without an exception and the
    // failure shows in Geschrieben.
    const auto drucker = PdfDrucker(dir / "fehlt" / "x.pdf");
    QtDruckflaeche d(*drucker);
    d.BeginDoc();
    d.TextOut(10, 10, "x");
    d.EndDoc();
    EXPECT_FALSE(d.Geschrieben());
}

} // namespace
} // namespace zsf
