#include "export/csv.h"
#include "qt/hauptfenster.h"
#include "support/testzustand.h"
#include "views/gezeigte_listen.h"
#include "views/tform1.h"

#include <QAction>
#include <QMenu>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace zsf {
namespace {

class Exportieren : public ::testing::Test {
protected:
    void SetUp() override {
        t.Saison(test::ZweiVereineSaison);
        t.z.Form1 = HauptfensterAnlegen(1000);
    }
    QAction* Tabelle() { return fenster.findChild<QAction*>("TabelleExportieren"); }
    QAction* Webseite() { return fenster.findChild<QAction*>("WebseiteExportieren"); }

    test::TestZustand t;
    Hauptfenster fenster{t.z};
};

TEST_F(Exportieren, UntermenueAmEndeVonDateiMitDatenFreigegeben) {
    const auto* untermenue = fenster.findChild<QMenu*>("Exportieren");
    ASSERT_NE(untermenue, nullptr);
    EXPECT_EQ(fenster.findChild<QMenu*>("Date1")->actions().back(), untermenue->menuAction());
    EXPECT_EQ(untermenue->actions(), QList<QAction*>({Webseite(), Tabelle()}));
    EXPECT_EQ(Webseite()->text(), "&Webseite...");
    EXPECT_EQ(Tabelle()->text(), "&Tabelle (CSV)...");

    EXPECT_FALSE(Webseite()->isEnabled());
    EXPECT_FALSE(Tabelle()->isEnabled());
    fenster.show();
    EXPECT_TRUE(Webseite()->isEnabled());
    EXPECT_TRUE(Tabelle()->isEnabled());
    fenster.close();
}

TEST_F(Exportieren, SchreibtDieListenDesReitersInDieGewaehlteDatei) {
    fenster.show();
    fenster.findChild<QTabWidget*>("PageControl1")->setCurrentIndex(3);
    const auto datei = t.verzeichnis / "klassen.csv";
    t.aufzeichnung.dateiantworten().push_back(datei);
    Tabelle()->trigger();

    ASSERT_EQ(t.aufzeichnung.dialoge().size(), 1u);
    const auto& dialog = t.aufzeichnung.dialoge()[0];
    EXPECT_EQ(dialog.dateiname, "Klassenergebnisse.csv");
    EXPECT_EQ(dialog.filter, "CSV-Dateien (*.csv)|*.csv");
    EXPECT_EQ(dialog.standarderweiterung, "csv");
    EXPECT_TRUE(dialog.ueberschreibenFragen);
    const std::string csv = test::DateiLesen(datei);
    EXPECT_EQ(csv, CsvTabelle(GezeigteListen(t.z.Form1)));
    EXPECT_NE(csv.find("\r\n\r\n"), std::string::npos) << "beide Listen der Klassenergebnisse";
    EXPECT_TRUE(t.aufzeichnung.boxen().empty());

    // Cancelled: nothing written, nothing said.
    Tabelle()->trigger();
    EXPECT_EQ(t.aufzeichnung.dialoge().size(), 2u);
    EXPECT_TRUE(t.aufzeichnung.boxen().empty());
    fenster.close();
}

TEST_F(Exportieren, WebseiteInDenGewaehltenOrdnerOhneDieAuswahlDesFensters) {
    fenster.show();
    auto* reiter = fenster.findChild<QTabWidget*>("PageControl1");
    reiter->setCurrentIndex(4);
    const auto vorher = GezeigteListen(t.z.Form1).front()->Items;
    const auto ordner = t.verzeichnis / "web";
    t.aufzeichnung.dateiantworten().push_back(ordner);
    Webseite()->trigger();

    ASSERT_EQ(t.aufzeichnung.dialoge().size(), 1u);
    EXPECT_EQ(t.aufzeichnung.dialoge()[0].titel, "Webseite exportieren in den Ordner");
    EXPECT_TRUE(std::filesystem::is_regular_file(ordner / "d0/tabelle.html"));
    EXPECT_TRUE(std::filesystem::is_regular_file(ordner / "d0/verein-2.html"));
    ASSERT_EQ(t.aufzeichnung.boxen().size(), 1u);
    const auto& box = t.aufzeichnung.boxen()[0];
    EXPECT_EQ(box.text, "Die Webseite mit 19 Seiten steht im Ordner " + ordner.string() + ".");
    EXPECT_EQ(box.titel, "Info");
    EXPECT_EQ(reiter->currentIndex(), 4);
    EXPECT_EQ(t.z.Form1.PageControl1.ActivePageIndex, 4);
    EXPECT_EQ(GezeigteListen(t.z.Form1).front()->Items, vorher);

    // A file where the folder should be: an error box.
    t.aufzeichnung.dateiantworten().push_back(t.verzeichnis / "Zsfleitung.db");
    Webseite()->trigger();
    ASSERT_EQ(t.aufzeichnung.boxen().size(), 2u);
    EXPECT_EQ(t.aufzeichnung.boxen()[1].titel, "Fehler");
    EXPECT_EQ(t.aufzeichnung.boxen()[1].text,
              "Das Ziel " + (t.verzeichnis / "Zsfleitung.db").string() + " ist kein Ordner.");

    // Cancelled: nothing said.
    Webseite()->trigger();
    EXPECT_EQ(t.aufzeichnung.boxen().size(), 2u);
    fenster.close();
}

TEST_F(Exportieren, NichtSchreibbareDateiMeldetEinFehlerfenster) {
    fenster.show();
    const auto ordner = t.verzeichnis / "ordner";
    std::filesystem::create_directory(ordner);
    t.aufzeichnung.dateiantworten().push_back(ordner);
    Tabelle()->trigger();

    ASSERT_EQ(t.aufzeichnung.boxen().size(), 1u);
    const auto& box = t.aufzeichnung.boxen()[0];
    EXPECT_EQ(box.text, "Die Datei " + ordner.string() + " l\xE4sst sich nicht schreiben.");
    EXPECT_EQ(box.titel, "Fehler");
    EXPECT_EQ(box.symbol, Meldungssymbol::Fehler);
    EXPECT_TRUE(std::filesystem::is_empty(ordner));
    fenster.close();
}

} // namespace
} // namespace zsf
