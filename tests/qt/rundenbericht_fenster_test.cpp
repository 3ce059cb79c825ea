/*
 * Opens the round report from the main window's menu and checks what it shows, copies and prints,
 * and that loading another file closes it. The fixture builds a season and a shown main window on
 * one test state; the tests then work the real widgets, found by object name. Expected reports
 * come from the same Rundenbericht function and database, so those comparisons cover the choice of
 * discipline and round rather than the wording. Clipboard, print jobs and message boxes are read
 * back from the recording in the test state.
 */
#include "auswertung/rundenbericht.h"
#include "qt/hauptfenster.h"
#include "qt/qtext.h"
#include "qt/rundenbericht_fenster.h"
#include "storage/feldtext.h"
#include "support/testzustand.h"
#include "views/tform1.h"

#include <QAction>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace zsf {
namespace {

// Air rifle over two rounds with team results in both; air pistol in three rounds of which only
// the first is shot.
void Saison(test::Saisonbauer& s) {
    test::ZweiVereineSaison(s);
    s.Schuetzenergebnis(0, 11, 2, 385, 1, 1, 1)
        .Schuetzenergebnis(0, 21, 2, 360, 1, 2, 1)
        .Disziplin(1, "Luftpistole", "2026/27")
        .Klasse(1, 1, "Bezirksliga", 3)
        .Termin(1, 1, 1, "05.11.2026")
        .Mannschaft(1, 1, 1, 1, 2)
        .Mannschaft(1, 1, 2, 2, 2)
        .Paarung(1, 1, 1, 1, 2, 2, 2)
        .Mschergebnis(1, 1, 1, 2, 1, 1100, 2, 0)
        .Mschergebnis(1, 1, 2, 2, 1, 1050, 0, 2)
        .Schuetzenergebnis(1, 11, 1, 365, 1, 1, 2);
}

class Rundenberichtfenster : public ::testing::Test {
protected:
    // The data and Form1 are in t.z before the window is built on it. Erwartet passes the same
    // name "Kreis", so the two must be changed together.
    void SetUp() override {
        t.Saison(Saison);
        FeldSchreiben(t.z.stammdaten.gauname, "Kreis");
        t.z.Form1 = HauptfensterAnlegen(1000);
        fenster = std::make_unique<Hauptfenster>(t.z);
        fenster->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster.get()));
    }
    void TearDown() override { fenster->close(); }

    // Gives null when no report is open. Looking it up by type among the main window's children
    // also shows whether a second one was opened.
    RundenberichtFenster* Bericht() const {
        const auto offen = fenster->findChildren<RundenberichtFenster*>();
        EXPECT_LE(offen.size(), 1);
        return offen.isEmpty() ? nullptr : offen.front();
    }
    std::string Erwartet(int disznr, int durchgang) {
        return Rundenbericht(t.z.db, "Kreis", disznr, durchgang);
    }
    static QStringList Eintraege(const QComboBox& auswahl) {
        QStringList texte;
        for (int i = 0; i < auswahl.count(); ++i)
            texte << auswahl.itemText(i);
        return texte;
    }

    // Declared before the window so that it outlives it: members are destroyed in reverse order,
    // and the window was built on t.z.
    test::TestZustand t;
    std::unique_ptr<Hauptfenster> fenster;
};

TEST_F(Rundenberichtfenster, ZeigtDenBerichtDerGewaehltenDisziplinUndRunde) {
    // The main window's discipline and its latest round with a team result come chosen.
    auto* hauptauswahl = fenster->findChild<QComboBox*>("ComboBoxDisz");
    hauptauswahl->setCurrentIndex(1);
    // setCurrentIndex alone does not emit activated, which Qt keeps for a choice by the user, so
    // the signal is sent by hand.
    emit hauptauswahl->activated(1);
    ASSERT_EQ(t.z.stammdaten.disznr, 1);
    fenster->findChild<QAction*>("Rundenbericht")->trigger();
    auto* bericht = Bericht();
    ASSERT_NE(bericht, nullptr);
    EXPECT_EQ(bericht->windowTitle(), "Rundenbericht");
    EXPECT_FALSE(bericht->isModal());
    auto* disziplin = bericht->findChild<QComboBox*>("Disziplin");
    auto* durchgang = bericht->findChild<QComboBox*>("Durchgang");
    auto* text = bericht->findChild<QPlainTextEdit*>("Bericht");
    EXPECT_TRUE(text->isReadOnly());
    EXPECT_EQ(Eintraege(*disziplin), QStringList({"Luftgewehr", "Luftpistole"}));
    EXPECT_EQ(disziplin->currentText(), "Luftpistole");
    EXPECT_EQ(Eintraege(*durchgang), QStringList({"1", "2", "3"}));
    // Three rounds are offered but only the first has a team result, so 1 is chosen and not 3.
    EXPECT_EQ(durchgang->currentText(), "1");
    // toPlainText ends lines with a bare \n, so carriage returns are dropped from the expected
    // text.
    EXPECT_EQ(text->toPlainText(), QText(Erwartet(1, 1)).remove('\r'));

    disziplin->setCurrentIndex(0);
    EXPECT_EQ(Eintraege(*durchgang), QStringList({"1", "2"}));
    EXPECT_EQ(durchgang->currentText(), "2");
    EXPECT_EQ(text->toPlainText(), QText(Erwartet(0, 2)).remove('\r'));
    durchgang->setCurrentIndex(0);
    // Were both reports equal, the next check would pass even if the window ignored the change of
    // round.
    ASSERT_NE(Erwartet(0, 1), Erwartet(0, 2));
    EXPECT_EQ(text->toPlainText(), QText(Erwartet(0, 1)).remove('\r'));

    // F4 and F6 take the report shown, of the chosen discipline.
    ASSERT_TRUE(QTest::qWaitFor([&] { return bericht->isActiveWindow(); }));
    QTest::keyClick(bericht, Qt::Key_F4);
    EXPECT_EQ(t.aufzeichnung.zwischenablage(), std::vector<std::string>({Erwartet(0, 1)}));
    // The answer must be waiting before the key is sent, since keyClick returns only after the
    // window has handled it.
    t.aufzeichnung.druckantworten().push_back(true);
    QTest::keyClick(bericht, Qt::Key_F6);
    EXPECT_EQ(t.aufzeichnung.druckflaeche().auftraege(), 1);
    EXPECT_EQ(t.aufzeichnung.druckflaeche().titel(), "Rundenbericht");
    bool zeileGedruckt = false;
    for (const auto& gedruckt : t.aufzeichnung.druckflaeche().texte())
        zeileGedruckt |= gedruckt.text == "Zielstaffel Luftgewehr 2026/27";
    EXPECT_TRUE(zeileGedruckt);
    bericht->findChild<QPushButton*>("Zwischenspeicher")->click();
    EXPECT_EQ(t.aufzeichnung.zwischenablage().size(), 2u);
    EXPECT_TRUE(t.aufzeichnung.boxen().empty());

    // Chosen again, the menu item brings back the same window.
    fenster->findChild<QAction*>("Rundenbericht")->trigger();
    EXPECT_EQ(Bericht(), bericht);
}

TEST_F(Rundenberichtfenster, EineEinlesungSchliesstDenBerichtDerErsetztenDaten) {
    fenster->findChild<QAction*>("Rundenbericht")->trigger();
    ASSERT_NE(Bericht(), nullptr);
    test::ErgebnisdateiBauen(t.verzeichnis / "neu.zsf", test::ZweiVereineSaison);
    fenster->DateiOeffnen(t.verzeichnis / "neu.zsf");
    ASSERT_EQ(t.aufzeichnung.boxen().size(), 2u); // the warning and the success
    // qWaitFor runs the event loop, so a window deleted only a little later still counts as
    // closed.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Bericht() == nullptr; }));
}

} // namespace
} // namespace zsf
