/*
 * Opens a window on one results file, lets a second program state in the same directory import
 * another, and checks that the window takes over the new data and goes back to the first tab.
 * After both have ended, the configuration file shows whose data was left on disk.
 */
#include "qt/hauptfenster.h"
#include "storage/ergebnisdatei.h"
#include "storage/feldtext.h"
#include "support/testzustand.h"
#include "views/tform1.h"
#include "zustand/programmstart.h"

#include <QLabel>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <cstring>

namespace zsf {
namespace {

void Saison(const std::filesystem::path& datei, const std::string& gau, const char* saison) {
    // The day of the date comes from the season's first digit: 2026/27 and 2027/28 both give
    // 02.12.2026.
    test::ErgebnisdateiBauen(
        datei, [&](test::Saisonbauer& s) { s.Disziplin(0, "Luftgewehr", saison, 1); }, gau,
        "0" + std::string(saison).substr(0, 1) + ".12.2026");
}

// The window is open while another program (here: a second program state on the same working
// directory) imports a results file and ends.
TEST(Arbeitsdatenabgleich, FensterZeigtDieDatenEinesAnderenProgrammsUndSchreibtSieNichtZurueck) {
    test::TestZustand t;
    Saison(t.verzeichnis / "a.zsf", "Kreis A", "2026/27");
    Saison(t.verzeichnis / "b.zsf", "Kreis B", "2027/28");
    ASSERT_TRUE(ErgebnisdateiEinlesen(t.z, t.verzeichnis / "a.zsf"));
    t.z.Form1 = HauptfensterAnlegen(1000);
    Hauptfenster fenster(t.z);
    fenster.show();
    auto* reiter = fenster.findChild<QTabWidget*>("PageControl1");
    reiter->setCurrentIndex(2);
    ASSERT_EQ(fenster.windowTitle(), QString("Zielstaffel-Ergebnisse Kreis A Saison 2026/27"));

    {
        AufzeichnendePlattform andere;
        Programmzustand z(andere.plattform());
        ProgrammStarten(z, t.verzeichnis.pfad());
        ASSERT_TRUE(ErgebnisdateiEinlesen(z, t.verzeichnis / "b.zsf"));
        ProgrammBeenden(z);
    }

    // qWaitFor keeps the event loop running, for up to ten seconds, so the window can notice the
    // change by itself.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return fenster.windowTitle().contains("Kreis B Saison 2027/28"); }, 10000));
    EXPECT_EQ(reiter->currentIndex(), 0);
    EXPECT_EQ(t.z.stammdaten.wettkampfdaten.datenstand(), "02.12.2026");

    fenster.close();
    ProgrammBeenden(t.z);
    const auto konfiguration = test::DateiLesen(t.verzeichnis / "ZsfErgKonfig.kfg");
    // The district name is read from byte 60 up to the next zero byte; old data written back at
    // exit would leave Kreis A here.
    EXPECT_EQ(std::string(konfiguration.c_str() + 60), "Kreis B");
}

} // namespace
} // namespace zsf
