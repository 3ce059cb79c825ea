/*
 * Reads results files through the main window and checks when the window "Was ist neu?" appears
 * and what it lists. SetUp builds four files that differ in results, date, season or district;
 * Einlesen opens one of them, and the state read before it becomes the basis of the comparison.
 * The order of the readings in a test therefore decides what is compared. Neues finds the window
 * among the children of the main window, and Ueberschrift and Baum turn its contents into text.
 * Message boxes go to Fensterblick, while printing and clipboard go to the recording platform.
 */
#include "qt/farbschema.h"
#include "qt/hauptfenster.h"
#include "qt/was_ist_neu_fenster.h"
#include "support/testzustand.h"
#include "views/tform1.h"
#include "zustand/programmstart.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace zsf {
namespace {

// Every box answered with OK, each noted with whether the window "Was ist neu?" stood open when
// it came.
class Fensterblick : public Meldungen {
public:
    struct Box {
        std::string text;
        bool fensterOffen;
    };
    std::vector<Box> boxen;
    // Null until SetUp has made the main window; a box that comes earlier is noted as shown
    // without the window.
    QWidget* hauptfenster = nullptr;

protected:
    Meldungsantwort BoxZeigen(const std::string& text, const std::string&, const std::string&,
                              Meldungssymbol, Meldungsknoepfe) override {
        // The search is made at the moment of the box, since afterwards it could no longer be told
        // which came first, the box or the window.
        boxen.push_back({text, hauptfenster != nullptr &&
                                   hauptfenster->findChild<WasIstNeuFenster*>() != nullptr});
        return Meldungsantwort::Ok;
    }
};

// The season as first read; the correction of one team result, a new shooter result and a
// moved date are the second state.
void Erster(test::Saisonbauer& s) {
    test::ZweiVereineSaison(s);
}
void Zweiter(test::Saisonbauer& s) {
    test::ZweiVereineSaison(s);
    // The last digit is not displayed: 377 appears in the window as 37, and 1510 as 151.
    s.Schuetzenergebnis(0, 11, 2, 377, 1, 1, 1)
        .Sql("UPDATE Mscherg SET Ringerg=1510 WHERE Vrnr=1 AND Ergnr=1;"
             "UPDATE Termine SET Termin='22.10.2026' WHERE Nr_in_klasse=2;");
}
void AndereSaison(test::Saisonbauer& s) {
    test::ZweiVereineSaison(s);
    s.Sql("UPDATE Disznamen SET Saisonname='2027/28';");
}

class WasIstNeu : public ::testing::Test {
protected:
    void SetUp() override {
        // The order matters: the program state is started first and Form1 is set before the main
        // window is built on z. That is why the window is held by a pointer and not made as a
        // direct member.
        ProgrammStarten(z, verzeichnis.pfad());
        test::ErgebnisdateiBauen(verzeichnis / "erster.zsf", Erster, "Musterkreis", "01.12.2026");
        test::ErgebnisdateiBauen(verzeichnis / "zweiter.zsf", Zweiter, "Musterkreis", "08.12.2026");
        test::ErgebnisdateiBauen(verzeichnis / "andere.zsf", AndereSaison);
        // The same contents and date as zweiter.zsf, so that only the district tells the two
        // apart.
        test::ErgebnisdateiBauen(verzeichnis / "west.zsf", Zweiter, "Kreis West", "08.12.2026");
        z.Form1 = HauptfensterAnlegen(1000);
        fenster = std::make_unique<Hauptfenster>(z);
        meldungen.hauptfenster = fenster.get();
        fenster->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster.get()));
    }
    void TearDown() override { fenster->close(); }

    void Einlesen(const char* datei) {
        // Cleared for each reading, so that a test can count the boxes of its last one alone.
        meldungen.boxen.clear();
        fenster->DateiOeffnen(verzeichnis / datei);
        ASSERT_FALSE(meldungen.boxen.empty()) << datei;
        // Only the last box has to report success; a warning may come before it.
        ASSERT_NE(meldungen.boxen.back().text.find("erfolgreich eingelesen"), std::string::npos)
            << datei;
    }
    WasIstNeuFenster* Neues() const {
        const auto offen = fenster->findChildren<WasIstNeuFenster*>();
        // There may be one such window at most: later readings and the menu item have to reuse it.
        EXPECT_LE(offen.size(), 1);
        return offen.isEmpty() ? nullptr : offen.front();
    }
    static QString Ueberschrift(const WasIstNeuFenster& f) {
        return f.findChild<QLabel*>("Ueberschrift")->text();
    }
    // The tree as indented lines; a marked line (bold) ends in " *".
    static std::vector<std::string> Baum(const WasIstNeuFenster& f) {
        std::vector<std::string> zeilen;
        // A std::function because the lambda calls itself for the children, which a lambda held by
        // auto could not do by its own name.
        const std::function<void(QTreeWidgetItem*, int)> durch = [&](QTreeWidgetItem* k,
                                                                     int tiefe) {
            for (int i = 0; i < k->childCount(); ++i) {
                auto* kind = k->child(i);
                // Two blanks per level. Only entries without children get the " *", so a bold
                // heading is not taken for a marked change.
                zeilen.push_back((QString(2 * tiefe, ' ') + kind->text(0) +
                                  (kind->font(0).bold() && kind->childCount() == 0 ? " *" : ""))
                                     .toStdString());
                durch(kind, tiefe + 1);
            }
        };
        const auto* baum = f.findChild<QTreeWidget*>("Aenderungen");
        // A hidden tree gives no lines, so an empty result means that the user sees no list.
        // isVisibleTo asks about the tree within its window, whether or not that window itself is
        // on screen.
        if (baum->isVisibleTo(&f))
            durch(baum->invisibleRootItem(), 0);
        return zeilen;
    }
    void MenuepunktWaehlen() { fenster->findChild<QAction*>("WasIstNeu")->trigger(); }

    test::Testverzeichnis verzeichnis;
    AufzeichnendePlattform aufzeichnung;
    Fensterblick meldungen;
    // The recording platform with one part exchanged: message boxes go to meldungen. The members
    // above must stay there, as this one is built from them, and z in turn from this.
    Plattform plattform{meldungen,
                        aufzeichnung.plattform().mauszeiger,
                        aufzeichnung.plattform().dateidialoge,
                        aufzeichnung.plattform().druckdialog,
                        aufzeichnung.plattform().zwischenablage,
                        aufzeichnung.plattform().http,
                        aufzeichnung.plattform().fensterdialoge};
    Programmzustand z{plattform};
    std::unique_ptr<Hauptfenster> fenster;
};

TEST_F(WasIstNeu, NachEinerEinlesungMitAenderungenOeffnetEsNachDerErfolgsmeldung) {
    Einlesen("erster.zsf");
    EXPECT_EQ(Neues(), nullptr); // nothing to compare with yet
    Einlesen("zweiter.zsf");
    ASSERT_EQ(meldungen.boxen.size(), 2u); // the warning and the success
    // Both boxes must have come before the window opened, so that it does not stand behind a modal
    // box.
    for (const auto& box : meldungen.boxen)
        EXPECT_FALSE(box.fensterOffen) << box.text;
    auto* neues = Neues();
    ASSERT_NE(neues, nullptr);
    EXPECT_EQ(neues->windowTitle(), "Was ist neu?");
    EXPECT_TRUE(neues->isWindow());
    EXPECT_FALSE(neues->isModal());
    EXPECT_EQ(Ueberschrift(*neues), "Datenstand 08.12.2026, verglichen mit 01.12.2026");
    EXPECT_EQ(Baum(*neues), std::vector<std::string>({
                                "Zielstaffel Luftgewehr 2026/27",
                                "  Klasse Kreisliga",
                                "    Korrektur Durchgang 1: SV Tell I: 150 (2:0) → 151 (2:0) *",
                                "    Neu Durchgang 2: Tell, Anna (11, SV Tell): 37",
                                "    Termin Durchgang 2: 15.10.2026 → 22.10.2026",
                            }));
    // The correction stands out in a colour of its own that stays readable.
    const auto* baum = neues->findChild<QTreeWidget*>("Aenderungen");
    // The first relay, then its first class; below it child 0 is the correction and child 1 the
    // new result, in the order of the lines above.
    const auto* klasse = baum->topLevelItem(0)->child(0);
    const QColor korrektur = klasse->child(0)->foreground(0).color();
    EXPECT_NE(korrektur, klasse->child(1)->foreground(0).color());
    EXPECT_GE(Kontrast(korrektur, baum->palette().color(QPalette::Base)), 4.5);

    // F4 and F6 act on the comparison, in Windows-1252 with plain arrows.
    const std::string text = "Musterkreis\r\n"
                             "Was ist neu? Datenstand 08.12.2026, verglichen mit 01.12.2026\r\n"
                             "\r\n"
                             "Zielstaffel Luftgewehr 2026/27\r\n"
                             "Klasse Kreisliga\r\n"
                             "Korrektur Durchgang 1: SV Tell I: 150 (2:0) -> 151 (2:0)\r\n"
                             "Neu Durchgang 2: Tell, Anna (11, SV Tell): 37\r\n"
                             "Termin Durchgang 2: 15.10.2026 -> 22.10.2026\r\n";
    // Qt matches window shortcuts only in the active window, so the keys have to wait for that.
    ASSERT_TRUE(QTest::qWaitFor([&] { return neues->isActiveWindow(); }));
    QTest::keyClick(neues, Qt::Key_F4);
    EXPECT_EQ(aufzeichnung.zwischenablage(), std::vector<std::string>({text}));
    // The answer to the print dialog is queued before F6 asks for it; true lets the job go ahead.
    aufzeichnung.druckantworten().push_back(true);
    QTest::keyClick(neues, Qt::Key_F6);
    EXPECT_EQ(aufzeichnung.druckflaeche().auftraege(), 1);
    EXPECT_EQ(aufzeichnung.druckflaeche().titel(), "Was ist neu?");
    bool korrekturGedruckt = false;
    for (const auto& gedruckt : aufzeichnung.druckflaeche().texte())
        korrekturGedruckt |=
            gedruckt.text == "Korrektur Durchgang 1: SV Tell I: 150 (2:0) -> 151 (2:0)";
    EXPECT_TRUE(korrekturGedruckt);
    // The button copies as F4 does, which makes it the second entry in the clipboard record.
    neues->findChild<QPushButton*>("Zwischenspeicher")->click();
    EXPECT_EQ(aufzeichnung.zwischenablage().size(), 2u);
    EXPECT_EQ(meldungen.boxen.size(), 2u); // no box of a failure
}

// No window comes by itself when nothing changed or nothing can be compared; one that is open
// shows the new comparison instead of the old one.
TEST_F(WasIstNeu, OhneAenderungenOderVergleichKommtKeinFensterEinOffenesZeigtDenNeuenStand) {
    Einlesen("erster.zsf");
    Einlesen("zweiter.zsf");
    ASSERT_NE(Neues(), nullptr);
    // Read again while the window is open: state and basis are now the same file, so both dates
    // read 08.12.2026 and the tree is empty.
    Einlesen("zweiter.zsf");
    auto* offen = Neues();
    ASSERT_NE(offen, nullptr);
    EXPECT_EQ(Ueberschrift(*offen),
              "Datenstand 08.12.2026, verglichen mit 08.12.2026\n\nKeine Änderungen.");
    EXPECT_TRUE(Baum(*offen).empty());
    // Deleting it also takes it out of the main window's children, so any window found from here
    // on has been opened anew.
    delete offen;

    struct Fall {
        const char* datei;
        const char* wie;
    };
    // The order counts: the other season has to be read last, because the menu item afterwards
    // explains that comparison.
    for (const auto& fall : {Fall{"zweiter.zsf", "dieselbe Datei noch einmal"},
                             Fall{"andere.zsf", "eine andere Saison"}}) {
        Einlesen(fall.datei);
        EXPECT_EQ(Neues(), nullptr) << fall.wie;
    }
    // Asked for, it says why there is nothing to show.
    MenuepunktWaehlen();
    ASSERT_NE(Neues(), nullptr);
    EXPECT_EQ(Ueberschrift(*Neues()), "Die Vergleichsbasis gehört zu einer anderen Saison.");
    EXPECT_TRUE(Baum(*Neues()).empty());
}

// Another district's file over the season brings no list of everything as new, neither by itself
// nor when asked for.
TEST_F(WasIstNeu, DieDateiEinesAnderenKreisesIstKeinNeuerStand) {
    Einlesen("erster.zsf");
    Einlesen("west.zsf");
    // Without the check of the district this would open, since the file has the same changes that
    // open it for zweiter.zsf.
    EXPECT_EQ(Neues(), nullptr);
    MenuepunktWaehlen();
    ASSERT_NE(Neues(), nullptr);
    EXPECT_EQ(Ueberschrift(*Neues()), "Die Vergleichsbasis gehört zu einer anderen Liga.");
    EXPECT_TRUE(Baum(*Neues()).empty());
}

TEST_F(WasIstNeu, MenuepunktOeffnetEinFensterUndSagtWennEsNochKeineBasisGibt) {
    auto* punkt = fenster->findChild<QAction*>("WasIstNeu");
    // Checked before any reading, when there is neither a state nor a basis; the first reading
    // enables the item, though it still has nothing to compare.
    EXPECT_FALSE(punkt->isEnabled()); // no season loaded
    EXPECT_FALSE(fenster->findChild<QAction*>("Rundenbericht")->isEnabled());
    EXPECT_FALSE(fenster->findChild<QAction*>("Plausibilitaet")->isEnabled());

    Einlesen("erster.zsf");
    ASSERT_TRUE(punkt->isEnabled());
    EXPECT_EQ(Neues(), nullptr);
    MenuepunktWaehlen();
    ASSERT_NE(Neues(), nullptr);
    EXPECT_EQ(Ueberschrift(*Neues()),
              "Es gibt noch keine Vergleichsbasis: sie entsteht bei der nächsten Einlesung.");
    EXPECT_TRUE(Baum(*Neues()).empty());

    // Chosen again, the one window shows the comparison as it stands now.
    auto* erstes = Neues();
    Einlesen("zweiter.zsf");
    MenuepunktWaehlen();
    // The same pointer shows that the open window was filled again and not replaced.
    EXPECT_EQ(Neues(), erstes);
    // Two headings, relay and class, and three changes.
    EXPECT_EQ(Baum(*erstes).size(), 5u);
}

} // namespace
} // namespace zsf
