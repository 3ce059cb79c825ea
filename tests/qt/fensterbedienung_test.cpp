/*
 * Operates the main window by clicks, keys, signals and dropped files, and checks that the widgets
 * and the model Form1 agree. The fixture opens a fresh, active window for each test and finds
 * widgets by object name. ReiterWaehlen walks the tabs and JedeAnzeige the display modes of a tab;
 * both call Warten, so that layout, focus and visibility have settled before a check reads them.
 */
#include "qt/bindungen.h"
#include "qt/farbschema.h"
#include "qt/hauptfenster.h"
#include "qt/seitenleiste.h"
#include "storage/feldtext.h"
#include "support/testzustand.h"
#include "views/tform1.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <functional>

namespace zsf {
namespace {

// A class of ten rounds with long team names, so that radio texts carry two-digit rounds.
void Saison(test::Saisonbauer& s) {
    s.Disziplin(0, "Luftgewehr", "2026/27", 0, 1).Klasse(0, 1, "Kreisoberliga Nord", 10);
    s.Verein(1, "Schützengesellschaft Oberhinterwaldhausen").Verein(2, "SV Tell");
    s.Mannschaft(0, 1, 1, 1, 1).Mannschaft(0, 1, 2, 2, 1);
    s.Schuetze(11, 1, "Müller, Anna").Schuetze(21, 2, "Maier, Bernd");
    for (int runde = 1; runde <= 10; ++runde) {
        s.Paarung(0, 1, runde, 1, 1, 2, 1);
        s.Mschergebnis(0, 1, 1, 1, runde, 1805, 2, 0).Mschergebnis(0, 1, 2, 1, runde, 1795, 0, 2);
        s.Schuetzenergebnis(0, 11, runde, 905, 1, 1, 1)
            .Schuetzenergebnis(0, 21, runde, 899, 1, 2, 1);
    }
}

class Bedienung : public ::testing::Test {
protected:
    void SetUp() override {
        // Season, district name and kampfindex are set before the model and the window are made,
        // so that the window shows them from the start.
        t.Saison(Saison);
        FeldSchreiben(t.z.stammdaten.gauname, "Kreis");
        t.z.zsfl_intdat.kampfindex = 9;
        t.z.Form1 = HauptfensterAnlegen(1000);
        fenster = std::make_unique<Hauptfenster>(t.z);
        fenster->show();
        fenster->activateWindow();
        // Without an active window focusWidget() returns null and the focus tests have nothing to
        // compare.
        ASSERT_TRUE(QTest::qWaitForWindowActive(fenster.get()));
    }
    void TearDown() override { fenster->close(); }

    template <typename T = QWidget> T* Kind(const QString& name) const {
        auto* kind = fenster->findChild<T*>(name);
        EXPECT_NE(kind, nullptr) << name.toStdString();
        return kind;
    }
    QTabWidget* Reiter() const { return Kind<QTabWidget>("PageControl1"); }
    void ReiterWaehlen(int index) {
        Reiter()->setCurrentIndex(index);
        Warten();
    }
    // Posted events go first, then whatever else is waiting, so that a check afterwards sees the
    // effects of the last action.
    static void Warten() {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    // Clicks every display mode of the tab's radio group in turn.
    void JedeAnzeige(const QString& gruppe, const std::function<void(int)>& pruefen) {
        // The position of a button among its group's children is the display mode passed on to
        // pruefen.
        const auto knoepfe = Kind(gruppe)->findChildren<QRadioButton*>();
        for (int i = 0; i < knoepfe.size(); ++i) {
            knoepfe[i]->click();
            Warten();
            pruefen(i);
        }
    }
    QWidget* Fokus() const { return QApplication::focusWidget(); }

    test::TestZustand t;
    std::unique_ptr<Hauptfenster> fenster;
};

struct Zustand {
    bool enabled;
    bool visible;
};

// Every control of the model whose state can change, with the tab it sits on.
struct Steuerelement {
    const char* name;
    int reiter;
    // Reads the expected state from the model at the time of the call, not when the table is
    // built.
    std::function<Zustand(const TForm1&)> modell;
};

// Takes a pointer to a member of TForm1 and returns a reader for it; NurEnabled and NurVisible
// below fill the half they do not read with true.
template <typename T> std::function<Zustand(const TForm1&)> Beides(T TForm1::*m) {
    return [m](const TForm1& f) { return Zustand{(f.*m).Enabled, (f.*m).Visible}; };
}
// For controls whose visibility is not read from the model: the widget must then be visible in
// each display mode of its tab.
template <typename T> std::function<Zustand(const TForm1&)> NurEnabled(T TForm1::*m) {
    return [m](const TForm1& f) { return Zustand{(f.*m).Enabled, true}; };
}
std::function<Zustand(const TForm1&)> NurVisible(Label TForm1::*m) {
    return [m](const TForm1& f) { return Zustand{true, (f.*m).Visible}; };
}

// The table is made once. A row's name has to match the object name of a widget and its number the
// tab that holds it, because the comparison selects by the one and searches by the other.
const std::vector<Steuerelement>& Steuerelemente() {
    static const std::vector<Steuerelement> alle = {
        {"RadioGroup1", 0, NurEnabled(&TForm1::RadioGroup1)},
        {"Label3", 0, NurVisible(&TForm1::Label3)},
        {"ComboBoxSortart", 0, Beides(&TForm1::ComboBoxSortart)},
        {"RadioGroupMschErgSortart", 1, NurEnabled(&TForm1::RadioGroupMschErgSortart)},
        {"Label4", 1, NurVisible(&TForm1::Label4)},
        {"ComboBoxDurchgangnr", 1, Beides(&TForm1::ComboBoxDurchgangnr)},
        {"Label10", 1, NurVisible(&TForm1::Label10)},
        {"ComboBoxMklRingErg", 1, Beides(&TForm1::ComboBoxMklRingErg)},
        {"LabelTermin", 1, NurVisible(&TForm1::LabelTermin)},
        {"RadioGroup2", 2, NurEnabled(&TForm1::RadioGroup2)},
        {"Label1", 2, NurVisible(&TForm1::Label1)},
        {"ComboBoxDgnr", 2, Beides(&TForm1::ComboBoxDgnr)},
        {"Label2", 2, NurVisible(&TForm1::Label2)},
        {"ComboBoxMklEErg", 2, Beides(&TForm1::ComboBoxMklEErg)},
        {"GroupBox4", 2, Beides(&TForm1::GroupBox4)},
        {"Label5", 2, NurVisible(&TForm1::Label5)},
        {"ComboBoxMinErgAnz", 2, Beides(&TForm1::ComboBoxMinErgAnz)},
        {"Label6", 2, NurVisible(&TForm1::Label6)},
        {"EditMinErgRinge", 2, NurEnabled(&TForm1::EditMinErgRinge)},
        {"RadioGroupKlergSortart", 3, NurEnabled(&TForm1::RadioGroupKlergSortart)},
        {"Label9", 3, NurVisible(&TForm1::Label9)},
        {"ComboBoxDgnrKlerg", 3, Beides(&TForm1::ComboBoxDgnrKlerg)},
        {"Label8", 3, NurVisible(&TForm1::Label8)},
        {"ComboBoxMklKlerg", 3, Beides(&TForm1::ComboBoxMklKlerg)},
        {"GroupBoxAgbGrenze", 3, Beides(&TForm1::GroupBoxAgbGrenze)},
        {"Label12", 3, NurVisible(&TForm1::Label12)},
        {"ComboBoxMinErgAnzKl", 3, Beides(&TForm1::ComboBoxMinErgAnzKl)},
        {"Label15", 4, NurVisible(&TForm1::Label15)},
        {"ComboBoxVrVereine", 4, Beides(&TForm1::ComboBoxVrVereine)},
        {"ComboBoxVrEa", 4, Beides(&TForm1::ComboBoxVrEa)},
    };
    return alle;
}

TEST_F(Bedienung, JederZustandDesModellsErreichtDasFenster) {
    // Indexed by tab; tab 4 has no radio group here and is compared once, reported as display mode
    // -1.
    const char* gruppen[] = {"RadioGroup1", "RadioGroupMschErgSortart", "RadioGroup2",
                             "RadioGroupKlergSortart", nullptr};
    for (int reiter = 0; reiter < 5; ++reiter) {
        ReiterWaehlen(reiter);
        const auto vergleichen = [&](int anzeige) {
            for (const auto& element : Steuerelemente()) {
                // A widget on a tab that is not in front counts as invisible in Qt, so the rows of
                // the other tabs cannot be compared now.
                if (element.reiter != reiter)
                    continue;
                const Zustand soll = element.modell(t.z.Form1);
                const QWidget* widget = Kind(element.name);
                EXPECT_EQ(widget->isEnabled(), soll.enabled)
                    << element.name << " Anzeige " << anzeige;
                EXPECT_EQ(widget->isVisible(), soll.visible)
                    << element.name << " Anzeige " << anzeige;
            }
        };
        if (gruppen[reiter] == nullptr)
            vergleichen(-1);
        else
            JedeAnzeige(gruppen[reiter], vergleichen);
    }
    // The limit of the class results tab can be chosen in its table mode.
    ReiterWaehlen(3);
    Kind("RadioGroupKlergSortart")->findChildren<QRadioButton*>()[1]->click();
    EXPECT_TRUE(Kind("ComboBoxMinErgAnzKl")->isEnabled());
}

TEST_F(Bedienung, MindestringfeldNimmtBearbeitungstastenUndTabUebernimmtDenWert) {
    ReiterWaehlen(2);
    auto* feld = Kind<QLineEdit>("EditMinErgRinge");
    feld->setFocus();
    // 123 loses its 1 to Home and Delete; End, Left and Delete remove the 3; then the x is refused
    // and the 7 is added, which gives 27.
    feld->setText("123");
    QTest::keyClick(feld, Qt::Key_Home);
    QTest::keyClick(feld, Qt::Key_Delete);
    QTest::keyClick(feld, Qt::Key_End);
    QTest::keyClick(feld, Qt::Key_Left);
    QTest::keyClick(feld, Qt::Key_Delete);
    QTest::keyClicks(feld, "x7");
    EXPECT_EQ(feld->text(), "27");

    QTest::keyClick(feld, Qt::Key_Tab);
    EXPECT_NE(Fokus(), feld);
    EXPECT_EQ(t.z.zsfl_intdat.min_ringe, 27);

    // Shift+Tab out of the edit goes back up the panel, and applies the value too.
    feld->setFocus();
    feld->setText("31");
    QTest::keyClick(feld, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(t.z.zsfl_intdat.min_ringe, 31);
    ASSERT_NE(Fokus(), nullptr);
    // A smaller y means higher on the screen: the focus went to a control above the field.
    EXPECT_LT(Fokus()->mapToGlobal(QPoint()).y(), feld->mapToGlobal(QPoint()).y());
}

TEST_F(Bedienung, TabWandertDieLeisteVonObenNachUntenUndVerlaesstDieListe) {
    const char* gruppen[] = {"RadioGroup1", "RadioGroupMschErgSortart", "RadioGroup2",
                             "RadioGroupKlergSortart"};
    for (int reiter = 0; reiter < 4; ++reiter) {
        ReiterWaehlen(reiter);
        JedeAnzeige(gruppen[reiter], [&](int anzeige) {
            const auto* leiste = Reiter()->currentWidget()->findChild<Seitenleiste*>();
            QWidget* erstes = nullptr;
            // The walk starts at the checked button, the one that the click for this display mode
            // has just selected.
            for (auto* knopf : Kind(gruppen[reiter])->findChildren<QRadioButton*>())
                if (knopf->isChecked())
                    erstes = knopf;
            ASSERT_NE(erstes, nullptr);
            erstes->setFocus();
            std::vector<QWidget*> besucht = {erstes};
            // The walk ends at the result list; the limit of 20 stops it if Tab does not get
            // there, and the assertion below then reports tab and mode.
            while (qobject_cast<Ergebnisliste*>(Fokus()) == nullptr && besucht.size() < 20) {
                QTest::keyClick(Fokus(), Qt::Key_Tab);
                besucht.push_back(Fokus());
            }
            ASSERT_NE(qobject_cast<Ergebnisliste*>(Fokus()), nullptr)
                << "Reiter " << reiter << " Anzeige " << anzeige;
            // Global coordinates make controls in different boxes comparable. The last stop is
            // left out, since it is the list and not a control of the panel.
            for (std::size_t i = 1; i + 1 < besucht.size(); ++i)
                EXPECT_GT(besucht[i]->mapToGlobal(QPoint()).y(),
                          besucht[i - 1]->mapToGlobal(QPoint()).y())
                    << besucht[i]->objectName().toStdString() << " Reiter " << reiter;
            // The reverse check: a combo box or edit that is visible and enabled must have been
            // visited, so that a control missing from the Tab order is found.
            for (auto* auswahl : leiste->findChildren<QWidget*>()) {
                if ((qobject_cast<QComboBox*>(auswahl) || qobject_cast<QLineEdit*>(auswahl)) &&
                    auswahl->isVisible() && auswahl->isEnabled()) {
                    EXPECT_NE(std::find(besucht.begin(), besucht.end(), auswahl), besucht.end())
                        << auswahl->objectName().toStdString() << " Reiter " << reiter;
                }
            }

            // Tab leaves the list instead of walking its cells.
            auto* liste = Fokus();
            QTest::keyClick(liste, Qt::Key_Tab);
            EXPECT_NE(Fokus(), liste);
        });
    }
}

TEST_F(Bedienung, StrgTabWechseltDenReiterVonUeberallHer) {
    ReiterWaehlen(2);
    for (const char* name : {"EditMinErgRinge", "ListViewEErg", "ComboBoxDisz"}) {
        ReiterWaehlen(2);
        auto* widget = Kind(name);
        widget->setFocus();
        // The key goes straight to the focused widget, which might use Tab itself; the window
        // still has to change the tab, and the model's index has to follow.
        QTest::keyClick(widget, Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_EQ(Reiter()->currentIndex(), 3) << name;
        EXPECT_EQ(t.z.Form1.PageControl1.ActivePageIndex, 3) << name;
        // The way back starts from whatever has the focus after the change, so the shortcut must
        // work there too.
        QTest::keyClick(Fokus(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(Reiter()->currentIndex(), 2) << name;
    }
    // Tab 4 is the last; going on from it wraps round to 0.
    ReiterWaehlen(4);
    QTest::keyClick(Fokus(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(Reiter()->currentIndex(), 0);
}

TEST_F(Bedienung, DieListeBekommtDenFokusWoDieAnsichtEsVerlangt) {
    ReiterWaehlen(2);
    auto* runden = Kind<QComboBox>("ComboBoxDgnr");
    runden->setFocus();
    // Emits what a choice by the user emits; setCurrentIndex would change the box without the
    // activated signal.
    emit runden->activated(3);
    Warten();
    EXPECT_EQ(Fokus(), Kind("ListViewEErg"));
    // Fokus in the model asks the window to focus the list; it is back to false once the list has
    // the focus.
    EXPECT_FALSE(t.z.Form1.ListViewEErg.Fokus);
}

TEST_F(Bedienung, MenuesHabenEindeutigeZugriffstastenUndIhreBeschriftungen) {
    // Collects one menu level: separators are skipped and a submenu appears as the text of its own
    // action.
    const auto ebene = [](const QList<QAction*>& aktionen) {
        QStringList texte;
        for (const auto* aktion : aktionen)
            if (!aktion->isSeparator())
                texte << aktion->text();
        return texte;
    };
    const auto* datei = Kind<QMenu>("Date1");
    const auto* einstellungen = Kind<QMenu>("Einstellungen1");
    const QStringList oben = ebene(fenster->menuBar()->actions());
    EXPECT_EQ(oben, QStringList({"&Datei", "", "D&rucken F6", "&Zwischenspeicher F4",
                                 "&Einstellungen", "&Info", "&Auswertung"}));
    EXPECT_EQ(ebene(datei->actions()), QStringList({"Ö&ffnen", "&Download", "&Speichern unter...",
                                                    "&Programm beenden", "&Exportieren"}));
    EXPECT_EQ(ebene(einstellungen->actions()), QStringList({"&Schriftgröße", "&URL"}));
    EXPECT_EQ(ebene(Kind<QMenu>("Auswertung")->actions()),
              QStringList({"&Schütze suchen...", "&Was ist neu?", "&Rundenbericht...",
                           "&Plausibilität...", "&Tabellenverlauf..."}));
}

TEST_F(Bedienung, TexteVollstaendigUndFensterAufDemBildschirm) {
    // frameGeometry includes the title bar and the borders; availableGeometry leaves out areas
    // such as a task bar.
    const QRect frei = fenster->screen()->availableGeometry();
    EXPECT_TRUE(frei.contains(fenster->frameGeometry())) << "Fenster ragt über den Bildschirm";

    const char* gruppen[] = {"RadioGroup1", "RadioGroupMschErgSortart", "RadioGroup2",
                             "RadioGroupKlergSortart"};
    // The second pass shrinks the window to its minimum size, where texts are most likely to be
    // cut.
    for (const bool klein : {false, true}) {
        if (klein)
            fenster->resize(fenster->minimumSize());
        for (int reiter = 0; reiter < 4; ++reiter) {
            ReiterWaehlen(reiter);
            JedeAnzeige(gruppen[reiter], [&](int anzeige) {
                const auto* leiste = Reiter()->currentWidget()->findChild<Seitenleiste*>();
                for (auto* widget : leiste->widget()->findChildren<QWidget*>()) {
                    // Widgets hidden in this display mode need no room; group boxes are skipped,
                    // but the visible controls inside them are still checked.
                    if (!widget->isVisible() || qobject_cast<QGroupBox*>(widget))
                        continue;
                    const QSize soll = widget->sizeHint();
                    EXPECT_GE(widget->width(), soll.width())
                        << widget->objectName().toStdString() << " Reiter " << reiter << " Anzeige "
                        << anzeige << " klein " << klein;
                    EXPECT_GE(widget->height(), soll.height())
                        << widget->objectName().toStdString() << " Reiter " << reiter << " klein "
                        << klein;
                }
            });
        }
    }
}

TEST_F(Bedienung, EineErgebnisdateiAufDemFensterWirdGeoeffnetAnderesNicht) {
    test::ErgebnisdateiBauen(t.verzeichnis / "Neu.zsf",
                             [](test::Saisonbauer& s) { s.Disziplin(0, "Luftpistole", "2027"); });
    test::DateiSchreiben(t.verzeichnis / "notiz.txt", "x");
    // Drops a file of the working directory on the window and returns whether the drag was
    // accepted. The drop event is sent even after a refusal, so for notiz.txt the window must
    // ignore the drop itself as well.
    const auto ablegen = [&](const std::string& datei) {
        // The events keep just a pointer to daten, so it has to live until both have been sent.
        QMimeData daten;
        daten.setUrls(
            {QUrl::fromLocalFile(QString::fromStdString((t.verzeichnis / datei).string()))});
        const QPoint mitte = fenster->rect().center();
        QDragEnterEvent hinein(mitte, Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(fenster.get(), &hinein);
        QDropEvent fallen(mitte, Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(fenster.get(), &fallen);
        Warten();
        return hinein.isAccepted();
    };
    // Tab 3 in front makes the return to tab 0 after the import visible.
    ReiterWaehlen(3);
    EXPECT_FALSE(ablegen("notiz.txt"));
    EXPECT_TRUE(t.aufzeichnung.boxen().empty());

    EXPECT_TRUE(ablegen("Neu.zsf"));
    // Two boxes appear on the way; the second one starts with the word Datei and a line break, six
    // characters in all.
    ASSERT_EQ(t.aufzeichnung.boxen().size(), 2u);
    EXPECT_EQ(t.aufzeichnung.boxen()[1].text.substr(0, 6), "Datei\n");
    EXPECT_EQ(Reiter()->currentIndex(), 0);
    EXPECT_EQ(Kind<QComboBox>("ComboBoxDisz")->currentText(), "Luftpistole");
}

} // namespace
} // namespace zsf
