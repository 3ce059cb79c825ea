/*
 * Types into the main window's search field and follows a search to its end: list of hits, choice
 * by key or mouse, card window, copying and printing. The list and the cards are looked up again
 * at each helper call, because they come and go during a test. Keys are sent as events to the
 * widgets, so the fixture first waits for an active window. Other tests cover the field's place in
 * the menu bar, the loading of a new file and a shooter deleted while the list is open.
 */
#include "auswertung/schuetzenkarte.h"
#include "auswertung/schuetzenkarte_text.h"
#include "qt/hauptfenster.h"
#include "qt/schuetzenkarte_fenster.h"
#include "storage/feldtext.h"
#include "support/testzustand.h"
#include "views/tform1.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace zsf {
namespace {

// Two Müllers (one of them no longer active) beside the shooters of two clubs; Hans Müller
// shoots both rounds for SV Tell, the second one outside the team's count.
void Saison(test::Saisonbauer& s) {
    test::ZweiVereineSaison(s);
    // The surnames differ only in u and \xFC, the Windows-1252 ü, so one typed word has to find
    // both.
    s.Schuetze(12, 1, "M\xFCller, Hans")
        .Schuetze(22, 2, "Muller, Grete", "0")
        .Schuetzenergebnis(0, 12, 1, 375, 1, 1, 1)
        .Schuetzenergebnis(0, 12, 2, 368, 1, 1, 1, 0);
}

class Schuetzensuche : public ::testing::Test {
protected:
    // Waits until the window is active and not merely exposed, since the tests check the focus and
    // send shortcuts. feld belongs to the window and is valid only as long as that is.
    void SetUp() override {
        t.Saison(Saison);
        FeldSchreiben(t.z.stammdaten.gauname, "Kreis");
        t.z.Form1 = HauptfensterAnlegen(1000);
        fenster = std::make_unique<Hauptfenster>(t.z);
        fenster->show();
        fenster->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(fenster.get()));
        feld = fenster->findChild<QLineEdit*>("Schuetzensuche");
        ASSERT_NE(feld, nullptr);
    }
    void TearDown() override { fenster->close(); }

    // Clears the field first, so each search starts from its own text, then types key by key as a
    // user would.
    void Tippen(const QString& text) {
        feld->setFocus();
        feld->clear();
        QTest::keyClicks(feld, text);
    }
    QListWidget* Liste() const { return fenster->findChild<QListWidget*>("Suchtreffer"); }
    // A list not yet made and a hidden one both count as closed.
    bool ListeOffen() const { return Liste() != nullptr && Liste()->isVisible(); }
    QStringList Treffer() const {
        QStringList texte;
        // ListeOffen in the condition keeps Liste() from being used while it is null; a closed
        // list gives no hits.
        for (int i = 0; ListeOffen() && i < Liste()->count(); ++i)
            texte << Liste()->item(i)->text();
        return texte;
    }
    QList<SchuetzenkarteFenster*> Karten() const {
        return fenster->findChildren<SchuetzenkarteFenster*>();
    }

    test::TestZustand t;
    std::unique_ptr<Hauptfenster> fenster;
    QLineEdit* feld = nullptr;
};

TEST_F(Schuetzensuche, TippenZeigtTrefferOhneGrossschreibungUndUmlaute) {
    EXPECT_EQ(feld->placeholderText(), QString("Schütze, Passnummer oder Verein suchen"));
    Tippen("muller");
    EXPECT_EQ(Treffer(), QStringList({"Muller, Grete – SG Nord – Passnummer 22 (nicht aktiv)",
                                      "Müller, Hans – SV Tell – Passnummer 12"}));
    EXPECT_EQ(Liste()->currentRow(), -1);
    // The list lies below the field, within the window, and the focus stays in the field.
    const QPoint unterDemFeld = feld->mapTo(fenster.get(), QPoint(0, feld->height()));
    EXPECT_EQ(Liste()->geometry().top(), unterDemFeld.y());
    EXPECT_TRUE(fenster->rect().contains(Liste()->geometry()));
    EXPECT_EQ(QApplication::focusWidget(), feld);

    Tippen("SG Nord");
    EXPECT_EQ(Treffer().size(), 2);
    Tippen("12");
    EXPECT_EQ(Treffer().front(), "Müller, Hans – SV Tell – Passnummer 12");
}

// The field shares the menu bar with the menus, down to the narrowest window, and leaves the
// bar as high as the menus alone make it: the controls below stay where they are.
TEST_F(Schuetzensuche, FeldStehtNebenDenMenuesOhneEtwasZuVerschieben) {
    auto* leiste = fenster->menuBar();
    EXPECT_GE(feld->width(), feld->fontMetrics().horizontalAdvance(feld->placeholderText()));
    const int breiteste = fenster->width();
    // Checked at the present width and at the smallest; processEvents lets the layout settle
    // before positions are read.
    for (const int breite : {breiteste, fenster->minimumWidth()}) {
        fenster->resize(breite, fenster->height());
        QCoreApplication::processEvents();
        for (auto* menue : leiste->actions())
            EXPECT_FALSE(leiste->actionGeometry(menue).isEmpty())
                << menue->text().toStdString() << " bei " << breite;
        EXPECT_GT(feld->x(), leiste->actionGeometry(leiste->actions().back()).right()) << breite;
        EXPECT_LE(feld->x() + feld->width(), leiste->width()) << breite;
    }
    // Measured with the field in place and again below without it: an equal position shows that
    // the field adds no height to the bar.
    const int kopfleisteMitFeld = fenster->centralWidget()->y();
    leiste->setCornerWidget(nullptr);
    // feld points to nothing from here on. Resizing by one pixel makes the window lay itself out
    // again without the field.
    delete feld;
    fenster->resize(fenster->width() + 1, fenster->height());
    QCoreApplication::processEvents();
    EXPECT_EQ(fenster->centralWidget()->y(), kopfleisteMitFeld);
}

TEST_F(Schuetzensuche, LeeresFeldUndEscapeZeigenKeineListe) {
    Tippen("   ");
    EXPECT_FALSE(ListeOffen());
    // No hits means no list, not an empty one.
    Tippen("niemand");
    EXPECT_FALSE(ListeOffen());

    Tippen("muller");
    ASSERT_TRUE(ListeOffen());
    QTest::keyClick(feld, Qt::Key_Escape);
    EXPECT_FALSE(ListeOffen());
    // Escape leaves the text, so Down can show the same hits again.
    EXPECT_EQ(feld->text(), "muller");
    QTest::keyClick(feld, Qt::Key_Down); // brings the list back
    EXPECT_TRUE(ListeOffen());

    feld->selectAll();
    QTest::keyClick(feld, Qt::Key_Backspace);
    EXPECT_FALSE(ListeOffen());
    QTest::keyClick(feld, Qt::Key_Return);
    EXPECT_TRUE(Karten().isEmpty());
}

// Every way of choosing a hit opens the card of that hit, in a window of its own.
TEST_F(Schuetzensuche, EnterPfeiltastenUndKlickOeffnenDieKarteDesTreffers) {
    struct Fall {
        const char* wie;
        std::function<void()> waehlen;
        QString titel;
    };
    const std::vector<Fall> faelle = {
        {"Enter ohne Wahl", [&] { QTest::keyClick(feld, Qt::Key_Return); },
         "Schützenkarte – Muller, Grete"},
        {"Pfeiltasten",
         [&] {
             // From no row the keys go to 0, then 1, stay at 1 because there are only two hits, go
             // back to 0 and on to 1, so the second hit opens. A list that wrapped round would end
             // at 0. Key_Enter is the keypad's key, beside Key_Return in the case above.
             for (auto taste : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Down,
                                Qt::Key_Enter})
                 QTest::keyClick(feld, taste);
         },
         "Schützenkarte – Müller, Hans"},
        {"Klick",
         [&] {
             // Item views take mouse events on their viewport, and visualItemRect is in its
             // coordinates. The lambda runs only once the list is open, so item 1 exists by then.
             QTest::mouseClick(Liste()->viewport(), Qt::LeftButton, {},
                               Liste()->visualItemRect(Liste()->item(1)).center());
         },
         "Schützenkarte – Müller, Hans"},
    };
    for (const auto& fall : faelle) {
        Tippen("muller");
        ASSERT_TRUE(ListeOffen()) << fall.wie;
        fall.waehlen();
        EXPECT_FALSE(ListeOffen()) << fall.wie;
        ASSERT_EQ(Karten().size(), 1) << fall.wie;
        auto* karte = Karten().front();
        EXPECT_EQ(karte->windowTitle(), fall.titel) << fall.wie;
        EXPECT_TRUE(karte->isWindow());
        EXPECT_FALSE(karte->isModal());
        // Deleted at once, so the next case again finds exactly one card.
        delete karte;
    }
    EXPECT_TRUE(t.aufzeichnung.boxen().empty());
}

// The card window's F4 and F6 act on the card it was opened with, not on the main window's tab.
TEST_F(Schuetzensuche, F4UndF6DesKartenfenstersKopierenUndDruckenSeineKarte) {
    // Card and text are made before the results are changed below, so they hold the same data as
    // the window's card.
    const auto karte = SchuetzenkarteErstellen(t.z.db, 12, 1).karte;
    ASSERT_TRUE(karte);
    const std::string text = SchuetzenkarteText(t.z, *karte);
    Tippen("hans");
    QTest::keyClick(feld, Qt::Key_Return);
    ASSERT_EQ(Karten().size(), 1);
    auto* fensterDerKarte = Karten().front();
    // Not qWaitForWindowActive: it takes the active main window, the card's parent, for it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return fensterDerKarte->isActiveWindow(); }));
    ASSERT_TRUE(fenster->findChild<QAction*>("ZwischenspeicherF41")->isEnabled());
    // From here the database differs from the open card, so a text built anew from it on F4 would
    // no longer match.
    ASSERT_TRUE(t.z.db.Ausfuehren("UPDATE Schuetzenerg SET Ringerg=100 WHERE Schnr=12;"));

    QTest::keyClick(fensterDerKarte, Qt::Key_F4);
    EXPECT_EQ(t.aufzeichnung.zwischenablage(), std::vector<std::string>({text}));
    t.aufzeichnung.druckantworten().push_back(true);
    QTest::keyClick(fensterDerKarte, Qt::Key_F6);
    EXPECT_EQ(t.aufzeichnung.druckdialoge(), 1);
    EXPECT_EQ(t.aufzeichnung.druckflaeche().auftraege(), 1);
    bool nameGedruckt = false;
    for (const auto& gedruckt : t.aufzeichnung.druckflaeche().texte())
        nameGedruckt |= gedruckt.text.find("M\xFCller, Hans") != std::string::npos;
    EXPECT_TRUE(nameGedruckt);

    // The buttons do the same; the print dialog is cancelled this time.
    fensterDerKarte->findChild<QPushButton*>("Zwischenspeicher")->click();
    EXPECT_EQ(t.aufzeichnung.zwischenablage(), std::vector<std::string>({text, text}));
    // No answer is queued, so the dialog counts as cancelled: two dialogs by now, but still one
    // print job.
    fensterDerKarte->findChild<QPushButton*>("Drucken")->click();
    EXPECT_EQ(t.aufzeichnung.druckdialoge(), 2);
    EXPECT_EQ(t.aufzeichnung.druckflaeche().auftraege(), 1);
    EXPECT_EQ(fensterDerKarte->findChild<QPushButton*>("Zwischenspeicher")->text(),
              "Zwischenspeicher F4");
    EXPECT_EQ(fensterDerKarte->findChild<QPushButton*>("Drucken")->text(), "Drucken F6");
}

TEST_F(Schuetzensuche, StrgFUndMenuepunktFuehrenInsFeldMitGewaehltemText) {
    feld->setText("Tell");
    for (const bool menue : {false, true}) {
        // The focus is moved away first, or the check after the shortcut would prove nothing.
        fenster->findChild<QWidget*>("ListViewMschTabelle")->setFocus();
        ASSERT_NE(QApplication::focusWidget(), feld);
        if (menue)
            fenster->findChild<QAction*>("SchuetzeSuchen")->trigger();
        else
            QTest::keyClick(fenster.get(), Qt::Key_F, Qt::ControlModifier);
        EXPECT_EQ(QApplication::focusWidget(), feld) << menue;
        EXPECT_EQ(feld->selectedText(), "Tell") << menue;
    }
}

TEST_F(Schuetzensuche, NachDemEinlesenFindetSieDieSchuetzenDerNeuenDatei) {
    Tippen("hans");
    QTest::keyClick(feld, Qt::Key_Return);
    ASSERT_EQ(Karten().size(), 1);
    // A card and an open list are both there when the file is loaded, and both have to go.
    Tippen("muller");
    ASSERT_EQ(Treffer().size(), 2);
    // The new file has one shooter only, so a hit for the old names could only come from data kept
    // over the load.
    test::ErgebnisdateiBauen(t.verzeichnis / "neu.zsf", [](test::Saisonbauer& s) {
        s.Disziplin(0, "Luftpistole", "2027").Verein(5, "SV Neu").Schuetze(50, 5, "Schmidt, Otto");
    });
    fenster->DateiOeffnen(t.verzeichnis / "neu.zsf");
    ASSERT_EQ(t.aufzeichnung.boxen().size(), 2u); // the warning and the success
    EXPECT_FALSE(ListeOffen());
    // The card of the replaced data is closed.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Karten().empty(); }));

    Tippen("muller");
    EXPECT_FALSE(ListeOffen());
    Tippen("schmidt");
    EXPECT_EQ(Treffer(), QStringList({"Schmidt, Otto – SV Neu – Passnummer 50"}));
}

TEST_F(Schuetzensuche, OhneKarteErscheintDerGrundStattEinesFensters) {
    Tippen("grete");
    ASSERT_TRUE(ListeOffen());
    // Meanwhile the shooter has gone from the working database.
    ASSERT_TRUE(t.z.db.Ausfuehren("DELETE FROM Schuetzen WHERE Passnr=22;"));
    // Made after the deletion, so it carries the reason that the message box has to show.
    const auto erwartet = SchuetzenkarteErstellen(t.z.db, 22, 2);
    ASSERT_FALSE(erwartet.karte);
    QTest::keyClick(feld, Qt::Key_Return);
    EXPECT_TRUE(Karten().isEmpty());
    ASSERT_EQ(t.aufzeichnung.boxen().size(), 1u);
    EXPECT_EQ(t.aufzeichnung.boxen()[0].text, erwartet.fehler);
    // Without this, two empty texts would count as equal above.
    EXPECT_FALSE(erwartet.fehler.empty());
}

} // namespace
} // namespace zsf
