/*
 * Drives the main window, its result list, the application setup and the colour scheme through
 * real Qt widgets, and checks the outcome in the widgets and in the program state behind them. The
 * window tests share a fixture that stores a season with two disciplines; the window works on the
 * fixture's own state, so an input sent to a widget can be read back from the state, and stored
 * data from a widget. The list tests need no window: they fill a ListView, hand it to Zeigen() and
 * query the Qt item model that results.
 */
#include "qt/anwendung.h"
#include "qt/bindungen.h"
#include "qt/farbschema.h"
#include "qt/hauptfenster.h"
#include "storage/feldtext.h"
#include "support/testzustand.h"
#include "zustand/programmstart.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

#include <limits>

namespace zsf {
namespace {

class Fenster : public ::testing::Test {
protected:
    // The window member is already constructed when this runs, on a state without season or form.
    // That works because the window takes over the data when it is shown, so everything written
    // here has to be in place before a test calls show().
    void SetUp() override {
        t.Saison([](test::Saisonbauer& s) {
            // The last argument of a discipline is the number of its Wettkampfleiter: discipline 0
            // refers to 1, which is why the first display names Jürgen. The state holds
            // single-byte text (FC is ü), while the expectations on widgets are UTF-8 literals, so
            // these names also test the conversion.
            s.Disziplin(0, "Luftgewehr", "2026/27", 1)
                .Disziplin(1, "Luftpistole", "2027", 2)
                .Wettkampfleiter(1, "J\xFCrgen", "1", "lg@example.org")
                .Wettkampfleiter(2, "Petra", "2", "lp@example.org");
        });
        FeldSchreiben(t.z.stammdaten.gauname, "Kreis M\xFChlbach");
        t.z.Form1 = HauptfensterAnlegen(1000);
    }
    // Actions are found by object name, and findChild() gives null for a name it does not know.
    // Renaming an action in the window therefore means renaming it in these tests too.
    QAction* Aktion(const char* name) { return fenster.findChild<QAction*>(name); }

    test::TestZustand t;
    // Has to stay below the state: members are constructed in order of declaration and destroyed
    // in reverse, so the state exists before the window takes it and outlives it.
    Hauptfenster fenster{t.z};
};

TEST_F(Fenster, ErsteAnzeigeFrischtAufUndSchaltetMenuepunkte) {
    // Before the first display the title is bare and printing is disabled; show() alone must add
    // the name and season and enable the actions.
    EXPECT_EQ(fenster.windowTitle(), "Zielstaffel-Ergebnisse");
    EXPECT_FALSE(Aktion("DruckenF61")->isEnabled());

    fenster.show();
    EXPECT_EQ(fenster.windowTitle(),
              QString("Zielstaffel-Ergebnisse Kreis Mühlbach Saison 2026/27"));
    EXPECT_EQ(fenster.findChild<QLabel*>("LabelWettkampfleiter")->text(),
              QString("Wettkampfleiter: Jürgen, Fax: 1, Mail: lg@example.org"));
    for (const char* name : {"DruckenF61", "ZwischenspeicherF41", "Datenspeichernunter1"})
        EXPECT_TRUE(Aktion(name)->isEnabled()) << name;
    EXPECT_EQ(Aktion("DruckenF61")->shortcut(), QKeySequence("F6"));
    EXPECT_EQ(Aktion("ZwischenspeicherF41")->shortcut(), QKeySequence("F4"));
    EXPECT_EQ(Aktion("DownloadF21")->shortcut(), QKeySequence("F2"));
    // Without an icon text of its own, an action derives it from its text and strips the mnemonic
    // ampersand, so the comparison does not depend on where that stands.
    EXPECT_EQ(Aktion("Datenbankffnen1")->iconText(), QString("Öffnen"));
    EXPECT_EQ(Aktion("OhneBeschriftung")->text(), QString());
    fenster.close();
}

TEST_F(Fenster, DisziplinwahlUndReiterwechselRufenDieHandler) {
    fenster.show();
    auto* auswahl = fenster.findChild<QComboBox*>("ComboBoxDisz");
    ASSERT_EQ(auswahl->count(), 2);
    auswahl->setCurrentIndex(1);
    // QComboBox sends activated() only for a choice made by the user, not for setCurrentIndex(),
    // so the test has to emit it for the handler to run.
    emit auswahl->activated(1);
    EXPECT_EQ(t.z.stammdaten.disznr, 1);
    EXPECT_EQ(fenster.windowTitle(), QString("Zielstaffel-Ergebnisse Kreis Mühlbach Saison 2027"));

    // The size is changed in the state only. Finding 15 in the list's model after the change of
    // tab proves that the handler ran and carried it over.
    t.z.stammdaten.schriftgroesse.Setzen(15);
    fenster.findChild<QTabWidget*>("PageControl1")->setCurrentIndex(2);
    EXPECT_EQ(t.z.Form1.PageControl1.ActivePageIndex, 2);
    EXPECT_EQ(t.z.Form1.ListViewEErg.FontSize, 15);
    fenster.close();
}

TEST_F(Fenster, SchliessenSpeichertAnsichtUndKonfiguration) {
    fenster.show();
    t.z.zsfl_intdat.kampfindex = 5;
    fenster.close();
    ProgrammBeenden(t.z);
    // The exact length guards the layout of the configuration file: writing more or fewer than
    // 3811 bytes fails here.
    EXPECT_EQ(std::filesystem::file_size(t.verzeichnis / "ZsfErgKonfig.kfg"), 3811u);
    // Opened again so that the index is read from the stored database and not from memory. Row 0
    // is the discipline on display when the window was closed.
    ASSERT_TRUE(t.z.db.Oeffnen(t.z.zsfl_intdat.dbpfad));
    EXPECT_EQ(t.z.db.Abfragen("SELECT Kampfindex FROM Disznamen WHERE Nr=0;").Text(0, 0), "5");
}

TEST_F(Fenster, BedienelementeDerReiterRufenIhreHandler) {
    // The fixture's season has no class, club or team. They are added before show(), so that the
    // first display already finds them.
    t.Saison([](test::Saisonbauer& s) {
        s.Disziplin(0, "Luftgewehr", "2026/27").Klasse(0, 1, "Kreisliga", 2).Verein(1, "SV Tell");
        s.Mannschaft(0, 1, 1, 1, 1);
    });
    fenster.show();
    QRadioButton* starttabellen = nullptr;
    // The button is looked up by its caption. If the caption changes, the pointer stays null and
    // the ASSERT ends the test before the click.
    for (auto* knopf : fenster.findChildren<QRadioButton*>())
        if (knopf->text() == "Starttabellen")
            starttabellen = knopf;
    ASSERT_NE(starttabellen, nullptr);
    starttabellen->click();
    EXPECT_EQ(t.z.Form1.RadioGroup1.ItemIndex, 0);
    EXPECT_FALSE(t.z.Form1.ComboBoxSortart.Enabled);

    // The minimum-rings edit refuses letters and applies its value when it loses the focus.
    t.z.Form1.PageControl1.ActivePageIndex = 2;
    // The page was chosen in the model, not through the tab widget, so the widgets have to be
    // brought in line before the edit can be used.
    fenster.Abgleichen();
    auto* edit = fenster.findChild<QLineEdit*>("EditMinErgRinge");
    edit->setFocus();
    // With the old content selected, the first key replaces it; of "1x5" the x is refused and "15"
    // remains.
    edit->selectAll();
    QTest::keyClicks(edit, "1x5");
    EXPECT_EQ(edit->text(), "15");
    EXPECT_EQ(t.z.zsfl_intdat.min_ringe, 0);
    QTest::keyClick(edit, Qt::Key_Return);
    // Return must not apply the value either: it stays 0 until the focus is lost.
    EXPECT_EQ(t.z.zsfl_intdat.min_ringe, 0);
    // Sending the event directly spares the test a second widget to take the focus and does not
    // depend on the window system activating anything.
    QFocusEvent weg(QEvent::FocusOut);
    QApplication::sendEvent(edit, &weg);
    EXPECT_EQ(t.z.zsfl_intdat.min_ringe, 15);
    fenster.close();
}

QVariant Zelle(const Ergebnisliste& liste, int zeile, int spalte, int rolle = Qt::DisplayRole) {
    return liste.model()->index(zeile, spalte).data(rolle);
}

// A cell without a background would give black, the colour of a default brush, which matches
// neither of the greys expected in the shading test.
QColor Hintergrund(const Ergebnisliste& liste, int zeile, int spalte) {
    return Zelle(liste, zeile, spalte, Qt::BackgroundRole).value<QBrush>().color();
}

TEST(Ergebnisliste, SchattiertZeilenUndSetztSpaltenbreiten) {
    ListView modell;
    modell.FontSize = 12;
    // One column for each kind of width: 75 is taken over as it is, kKopf goes by the heading, and
    // 0 hides the column.
    modell.Columns = {{"Klasse", Ausrichtung::Links, 75},
                      {"Rang", Ausrichtung::Zentriert, Spaltenbreite::kKopf},
                      {"", Ausrichtung::Links, 0}};
    // The first text fills column 0 and the inner list the columns from 1 on, so "2" lands in row
    // 1, column 1. The closing true makes its row bold.
    modell.Items = {{"Kreisliga", {"1", "x"}}, {"", {"2", "y"}, true}};
    Ergebnisliste liste;
    liste.Zeigen(modell);
    ASSERT_EQ(liste.model()->rowCount(), 2);
    EXPECT_EQ(Hintergrund(liste, 0, 0), QColor(0xE0E0E0));
    EXPECT_EQ(Hintergrund(liste, 1, 1), QColor(0xF0F0F0));
    EXPECT_FALSE(Zelle(liste, 0, 1, Qt::FontRole).isValid()) << "the list's own font";
    EXPECT_TRUE(Zelle(liste, 1, 1, Qt::FontRole).value<QFont>().bold());
    EXPECT_EQ(Zelle(liste, 0, 0).toString(), "Kreisliga");
    EXPECT_EQ(Zelle(liste, 1, 1).toString(), "2");
    EXPECT_EQ(Zelle(liste, 1, 0).toString(), "");
    EXPECT_EQ(Zelle(liste, 0, 1, Qt::TextAlignmentRole).toInt(), Qt::AlignCenter);
    EXPECT_EQ(liste.model()->headerData(1, Qt::Horizontal).toString(), "Rang");
    EXPECT_EQ(liste.columnWidth(0), 75);
    EXPECT_TRUE(liste.isColumnHidden(2));
    EXPECT_EQ(liste.font().family(), "Times New Roman");
}

TEST(Ergebnisliste, LeereListeZeigtGanzeUeberschriftenInDerListenschrift) {
    ListView modell;
    modell.FontSize = 20;
    // Without rows a kText column has no cell text to go by, so its heading must set the width.
    // The size hint is measured in the header's font, here 20 points, so widths worked out for a
    // smaller font would fall short.
    modell.Columns = {{"Mannschaft", Ausrichtung::Links, Spaltenbreite::kText},
                      {"Schnitt", Ausrichtung::Zentriert, Spaltenbreite::kKopf}};
    Ergebnisliste liste;
    liste.Zeigen(modell);
    EXPECT_EQ(liste.horizontalHeader()->font().pointSize(), 20);
    for (int c = 0; c < 2; ++c)
        EXPECT_GE(liste.columnWidth(c), liste.horizontalHeader()->sectionSizeHint(c)) << c;
}

// The lists show their font at 6 to 72 points whatever size the configuration holds (below 1 it
// is 12), in rows that fit that font: no size leaves the cells blank.
TEST(Ergebnisliste, SchriftgroesseBleibtZwischen6Und72Punkten) {
    // The cases lie on both sides of the limits: 0 becomes the default 12, but 1 is raised to 6;
    // 72 stays, and 73 is cut to 72. The largest int would expose arithmetic done on the size
    // before it is limited.
    const struct {
        int gespeichert;
        int punkte;
    } faelle[] = {{0, 12},  {-3, 12}, {1, 6},   {6, 6},
                  {20, 20}, {72, 72}, {73, 72}, {std::numeric_limits<int>::max(), 72}};
    for (const auto& fall : faelle) {
        ListView modell;
        modell.FontSize = fall.gespeichert;
        modell.Columns = {{"Name", Ausrichtung::Links, 100}};
        modell.Items = {{"Tell"}};
        Ergebnisliste liste;
        liste.Zeigen(modell);
        EXPECT_EQ(liste.font().pointSize(), fall.punkte) << fall.gespeichert;
        EXPECT_GE(liste.rowHeight(0), QFontMetrics(liste.font()).height()) << fall.gespeichert;
    }
}

TEST(Ergebnisliste, ZuSchmaleZelleZeigtIhrenTextAlsTooltip) {
    ListView modell;
    modell.Columns = {{"Klasse", Ausrichtung::Links, 75}};
    modell.Items = {{"Bezirksoberliga Nordwest Gruppe B"}, {"Liga"}};
    Ergebnisliste liste;
    liste.resize(300, 200);
    liste.show();
    liste.Zeigen(modell);
    const auto tooltip = [&](int zeile) {
        const QRect zelle = liste.visualRect(liste.model()->index(zeile, 0));
        // The event goes to the viewport, where an item view receives its mouse and help events,
        // in viewport coordinates. Sending it directly avoids waiting for the hover delay.
        QHelpEvent hilfe(QEvent::ToolTip, zelle.center(),
                         liste.viewport()->mapToGlobal(zelle.center()));
        QApplication::sendEvent(liste.viewport(), &hilfe);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    // The short text has to come first: once the long one has opened its tooltip, isVisible()
    // could still be true for a cell that shows none.
    EXPECT_EQ(tooltip(1), "");
    EXPECT_EQ(tooltip(0), "Bezirksoberliga Nordwest Gruppe B");
}

TEST(Anwendung, DialogeSprechenDeutschWoQtsUebersetzungenDaSind) {
    if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_de.qm"))
        GTEST_SKIP() << "Qt's German translations are not installed";
    AnwendungEinrichten(*qApp);
    // Created after the setup, because the standard buttons take their captions from the
    // translation installed at that time.
    QDialogButtonBox knoepfe(QDialogButtonBox::Cancel | QDialogButtonBox::Save);
    EXPECT_EQ(knoepfe.button(QDialogButtonBox::Cancel)->text().remove('&'), "Abbrechen");
    EXPECT_EQ(QGuiApplication::desktopFileName(), "zsfergebnisse");
}

TEST(Farbschema, DunklePaletteBehaeltLesbarenKontrastHelleDieEntworfenenFarben) {
    const QPalette hell = QApplication::palette();
    QPalette dunkel;
    // By the WCAG formula the text reaches only about 2.7 on this AlternateBase, and
    // PlaceholderText about 1.6 on Window. A scheme that copied these two colours unchanged would
    // miss the 4.5 demanded below.
    for (const auto& [rolle, farbe] : {std::pair{QPalette::Window, QColor(0x30, 0x30, 0x30)},
                                       {QPalette::WindowText, Qt::white},
                                       {QPalette::Base, QColor(0x20, 0x20, 0x20)},
                                       {QPalette::AlternateBase, QColor(0x90, 0x90, 0x90)},
                                       {QPalette::Text, QColor(0xEE, 0xEE, 0xEE)},
                                       {QPalette::PlaceholderText, QColor(0x50, 0x50, 0x50)}})
        dunkel.setColor(rolle, farbe);
    // The palette belongs to the whole application and has to be put back for later tests. The
    // checks up to that point are EXPECTs, since a failing ASSERT would leave the test before the
    // restoring call.
    QApplication::setPalette(dunkel);
    ListView modell;
    modell.Columns = {{"Name", Ausrichtung::Links, 100}};
    modell.Items = {{"a"}, {"b"}};
    Ergebnisliste liste;
    liste.Zeigen(modell);
    for (int r = 0; r < 2; ++r)
        EXPECT_GE(Kontrast(Hintergrund(liste, r, 0), dunkel.color(QPalette::Text)), 4.5) << r;
    EXPECT_GE(Kontrast(FarbschemaFuer(dunkel).leiterzeile, dunkel.color(QPalette::Window)), 4.5);
    for (const auto& palette : {hell, dunkel})
        EXPECT_GE(Kontrast(FarbschemaFuer(palette).warnung, palette.color(QPalette::Base)), 4.5);
    QApplication::setPalette(hell);

    // The exact greys hold for a light palette only, so this part relies on the test platform
    // starting with one.
    const Farbschema entworfen = FarbschemaFuer(hell);
    EXPECT_EQ(entworfen.geradeZeile, QColor(0xE0E0E0));
    EXPECT_EQ(entworfen.ungeradeZeile, QColor(0xF0F0F0));
    EXPECT_EQ(entworfen.leiterzeile, QColor(0x808080));
}

} // namespace
} // namespace zsf
