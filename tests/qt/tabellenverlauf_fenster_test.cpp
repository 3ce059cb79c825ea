/*
 * Opens the window with the course of a class, from the menu and from the class tab's context
 * menu, and checks its chart after each choice. These checks read the diagram data behind the
 * view, so titles, axis and curves are compared without looking at pixels; copying and printing go
 * through the recording of the test state. Loading a new file has to close the window. A last test
 * paints the view alone on a dark palette and reads one pixel of the result.
 */
#include "auswertung/diagramm_zeichnen.h"
#include "auswertung/klassenverlauf.h"
#include "qt/diagrammansicht.h"
#include "qt/hauptfenster.h"
#include "qt/tabellenverlauf_fenster.h"
#include "support/testzustand.h"
#include "views/tform1.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace zsf {
namespace {

// Air rifle: "Kreisliga" over two rounds, "Bezirksliga" without results; air pistol:
// "Landesliga" with one round.
void Saison(test::Saisonbauer& s) {
    test::ZweiVereineSaison(s);
    // A class without results, so that an empty chart can be chosen as well.
    s.Klasse(0, 2, "Bezirksliga", 3)
        .Disziplin(1, "Luftpistole", "2026/27")
        .Klasse(1, 1, "Landesliga", 3)
        .Mannschaft(1, 1, 1, 1, 2)
        .Mannschaft(1, 1, 2, 2, 2)
        .Mschergebnis(1, 1, 1, 2, 1, 1100, 2, 0)
        .Mschergebnis(1, 1, 2, 2, 1, 1050, 0, 2);
}

class Tabellenverlauffenster : public ::testing::Test {
protected:
    void SetUp() override {
        t.Saison(Saison);
        t.z.Form1 = HauptfensterAnlegen(1000);
        fenster = std::make_unique<Hauptfenster>(t.z);
        fenster->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster.get()));
    }
    void TearDown() override { fenster->close(); }

    TabellenverlaufFenster* Verlauf() const {
        const auto offen = fenster->findChildren<TabellenverlaufFenster*>();
        EXPECT_LE(offen.size(), 1);
        return offen.isEmpty() ? nullptr : offen.front();
    }
    // Read afresh at each call, so it follows the last choice made in the window. Needs an open
    // window, as Verlauf() would otherwise give null.
    const Diagramm& Gezeigt() const {
        return Verlauf()->findChild<DiagrammAnsicht*>("Diagramm")->diagramm();
    }
    static std::vector<std::string> Namen(const Diagramm& d) {
        std::vector<std::string> namen;
        for (const auto& r : d.reihen)
            namen.push_back(r.name);
        return namen;
    }

    test::TestZustand t;
    std::unique_ptr<Hauptfenster> fenster;
};

TEST_F(Tabellenverlauffenster, KlasseWaehlenUmschaltenKopierenDrucken) {
    auto* menuepunkt = fenster->findChild<QAction*>("Tabellenverlauf");
    ASSERT_NE(menuepunkt, nullptr);
    EXPECT_EQ(menuepunkt->text(), "&Tabellenverlauf...");
    menuepunkt->trigger();
    auto* verlauf = Verlauf();
    ASSERT_NE(verlauf, nullptr);
    EXPECT_EQ(verlauf->windowTitle(), "Tabellenverlauf");
    auto* disziplin = verlauf->findChild<QComboBox*>("Disziplin");
    auto* klasse = verlauf->findChild<QComboBox*>("Klasse");
    EXPECT_EQ(disziplin->currentText(), "Luftgewehr");
    ASSERT_EQ(klasse->count(), 2);
    EXPECT_EQ(klasse->currentText(), "Kreisliga");
    EXPECT_EQ(Gezeigt().titel, "Tabellenverlauf Kreisliga");
    EXPECT_EQ(Gezeigt().y.titel, "Platz");
    EXPECT_EQ(Namen(Gezeigt()), std::vector<std::string>({"SV Tell I", "SG Nord I"}));
    EXPECT_EQ(Gezeigt().reihen[0].punkte.size(), 2u);

    verlauf->findChild<QCheckBox*>("Ringschnitt")->setChecked(true);
    EXPECT_EQ(Gezeigt().y.titel, "Ringschnitt");
    klasse->setCurrentIndex(1);
    EXPECT_EQ(Gezeigt().titel, "Tabellenverlauf Bezirksliga");
    // Bezirksliga has no results: the title changes and no curve is left over from the class
    // before.
    EXPECT_TRUE(Gezeigt().reihen.empty());
    disziplin->setCurrentIndex(1);
    // The change of discipline refills the classes and selects Landesliga, so the chart follows
    // without a second choice.
    EXPECT_EQ(klasse->currentText(), "Landesliga");
    EXPECT_EQ(Gezeigt().reihen.size(), 2u);

    // F4 copies the numbers, F6 prints the chart across the page.
    ASSERT_TRUE(QTest::qWaitFor([&] { return verlauf->isActiveWindow(); }));
    QTest::keyClick(verlauf, Qt::Key_F4);
    // Computed straight from the database. The box is still ticked here, yet the expected text
    // does not depend on it.
    auto v = KlassenverlaufBerechnen(t.z.db, 1, "Landesliga");
    EXPECT_EQ(t.aufzeichnung.zwischenablage(), std::vector<std::string>({KlassenverlaufText(*v)}));
    t.aufzeichnung.druckantworten().push_back(true);
    QTest::keyClick(verlauf, Qt::Key_F6);
    const auto& druck = t.aufzeichnung.druckflaeche();
    EXPECT_EQ(druck.titel(), "Tabellenverlauf Landesliga");
    EXPECT_EQ(druck.ausrichtung(), Druckausrichtung::Querformat);
    // A team name among the drawn texts shows that more than the title reached the page.
    EXPECT_NE(druck.zeichnung().Text("SG Nord II"), nullptr);
    EXPECT_TRUE(t.aufzeichnung.boxen().empty());

    menuepunkt->trigger();
    EXPECT_EQ(Verlauf(), verlauf);
}

TEST_F(Tabellenverlauffenster, AusDemKlassenreiterMitDerGewaehltenKlasse) {
    fenster->findChild<QTabWidget*>("PageControl1")->setCurrentIndex(3);
    auto* klassen = fenster->findChild<QComboBox*>("ComboBoxMklKlerg");
    ASSERT_EQ(klassen->count(), 2);
    klassen->setCurrentIndex(1);
    // Sent by hand, as setCurrentIndex does not emit activated.
    emit klassen->activated(1);
    auto* liste = fenster->findChild<QWidget*>("ListViewMergKlerg");
    // Under this policy the widget's actions are its context menu, so triggering the only one
    // stands for a right click and a choice.
    ASSERT_EQ(liste->contextMenuPolicy(), Qt::ActionsContextMenu);
    ASSERT_EQ(liste->actions().size(), 1);
    liste->actions().front()->trigger();
    ASSERT_NE(Verlauf(), nullptr);
    // The class chosen on the tab is carried over, not the first in the list.
    EXPECT_EQ(Gezeigt().titel, "Tabellenverlauf Bezirksliga");

    // A new season closes the window of the replaced data.
    test::ErgebnisdateiBauen(t.verzeichnis / "neu.zsf", test::ZweiVereineSaison);
    fenster->DateiOeffnen(t.verzeichnis / "neu.zsf");
    EXPECT_TRUE(QTest::qWaitFor([&] { return Verlauf() == nullptr; }));
}

// The chart on a dark palette takes the dark colours and paints its background with them.
TEST(Diagrammansicht, DunklePaletteDunklerHintergrund) {
    DiagrammAnsicht ansicht;
    QPalette dunkel;
    dunkel.setColor(QPalette::Window, QColor(0x30, 0x30, 0x30));
    dunkel.setColor(QPalette::WindowText, Qt::white);
    ansicht.setPalette(dunkel);
    ansicht.resize(400, 300);
    ansicht.Zeigen(Diagramm{.titel = "Leer"});
    const QImage bild = ansicht.grab().toImage();
    const auto farbe = DunkleDiagrammfarben().hintergrund;
    // Two pixels in from the lower left corner. The height comes from the image, since grab gives
    // more pixels than the widget's 300 on a scaled display. The expected colour comes from the
    // chart's dark set, not from the palette.
    EXPECT_EQ(bild.pixelColor(2, bild.height() - 2), QColor(farbe.rot, farbe.gruen, farbe.blau));
    // The other way round, a light palette picks the light set.
    EXPECT_EQ(DiagrammfarbenFuer(QPalette(Qt::white)).hintergrund,
              HelleDiagrammfarben().hintergrund);
}

} // namespace
} // namespace zsf
