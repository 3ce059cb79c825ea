/*
 * Triggers the two export actions of the main window and checks the files they write and the
 * dialogs and boxes they bring up. File dialogs and message boxes go to the recording platform in
 * t.aufzeichnung: a test queues the paths to be chosen in dateiantworten, in the order in which
 * the dialogs will ask, and afterwards reads what was asked and said. The site's own options
 * dialog is a real Qt window and is operated by a Bediener. An empty queue counts as a cancelled
 * dialog.
 */
#include "bediener.h"
#include "export/csv.h"
#include "qt/hauptfenster.h"
#include "qt/veroeffentlichung_dialog.h"
#include "support/testzustand.h"
#include "support/webseite_lesen.h"
#include "views/gezeigte_listen.h"
#include "views/tform1.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace zsf {
namespace {

class Exportieren : public ::testing::Test {
protected:
    // The window member already exists when this runs; season and Form1 are put into the same t.z
    // it was given. Form1 has to be filled before a test asks GezeigteListen for its lists.
    void SetUp() override {
        t.Saison(test::ZweiVereineSaison);
        t.z.Form1 = HauptfensterAnlegen(1000);
    }
    QAction* Tabelle() { return fenster.findChild<QAction*>("TabelleExportieren"); }
    QAction* Webseite() { return fenster.findChild<QAction*>("WebseiteExportieren"); }
    // The site's export with its first dialog answered by `waehlen`, then "&Weiter..." (or
    // "&Abbrechen"); what the dialog showed on opening, in UTF-8.
    std::string WebseiteExportieren(const std::function<void(QDialog&)>& waehlen = {},
                                    const char* knopf = "ButtonOK") {
        // Gets "x " or "- " for each check box and then the text of the list field, so an
        // untouched dialog gives "- - (keine)".
        std::string gezeigt;
        // Has to exist before trigger(), which returns only after the dialog is closed; from then
        // on nothing else could press its buttons.
        test::Bediener bediener([&](QWidget* w) {
            auto* dialog = qobject_cast<VeroeffentlichungDialog*>(w);
            if (dialog == nullptr)
                return;
            for (const char* feld : {"KurzeVornamen", "NichtIndizieren"})
                gezeigt += dialog->findChild<QCheckBox*>(feld)->isChecked() ? "x " : "- ";
            gezeigt += dialog->findChild<QLineEdit*>("Auslassliste")->text().toStdString();
            // Runs after the state on opening was noted and before the closing click, so its
            // changes count for the export but do not show in the returned text.
            if (waehlen)
                waehlen(*dialog);
            dialog->findChild<QPushButton*>(knopf)->click();
        });
        Webseite()->trigger();
        return gezeigt;
    }

    test::TestZustand t;
    // Declared after t because it is built from t.z; it is therefore also destroyed before the
    // state it works on.
    Hauptfenster fenster{t.z};
};

TEST_F(Exportieren, UntermenueAmEndeVonDateiMitDatenFreigegeben) {
    const auto* untermenue = fenster.findChild<QMenu*>("Exportieren");
    ASSERT_NE(untermenue, nullptr);
    EXPECT_EQ(fenster.findChild<QMenu*>("Date1")->actions().back(), untermenue->menuAction());
    EXPECT_EQ(untermenue->actions(), QList<QAction*>({Webseite(), Tabelle()}));
    EXPECT_EQ(Webseite()->text(), "&Webseite...");
    EXPECT_EQ(Tabelle()->text(), "&Tabelle (CSV)...");

    // The season is loaded since SetUp, yet the actions stay disabled until the window is shown.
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
    // One answer for two exports: the first uses it up, so the second finds the queue empty and is
    // cancelled.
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
    // An empty line separates two lists in the file, so finding one proves that more than the
    // first list was written.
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
    // Kept for the comparison after the export, which must leave the open tab and the contents of
    // its list as they were.
    const auto vorher = GezeigteListen(t.z.Form1).front()->Items;
    const auto ordner = t.verzeichnis / "web";
    t.aufzeichnung.dateiantworten().push_back(ordner);
    EXPECT_EQ(WebseiteExportieren(), "- - (keine)");

    ASSERT_EQ(t.aufzeichnung.dialoge().size(), 1u);
    EXPECT_EQ(t.aufzeichnung.dialoge()[0].titel, "Webseite exportieren in den Ordner");
    EXPECT_TRUE(std::filesystem::is_regular_file(ordner / "d0/tabelle.html"));
    EXPECT_TRUE(std::filesystem::is_regular_file(ordner / "d0/verein-2.html"));
    ASSERT_EQ(t.aufzeichnung.boxen().size(), 1u);
    const auto& box = t.aufzeichnung.boxen()[0];
    EXPECT_EQ(box.text, "Die Webseite mit 21 Seiten steht im Ordner " + ordner.string() + ".");
    EXPECT_EQ(box.titel, "Info");
    EXPECT_EQ(reiter->currentIndex(), 4);
    EXPECT_EQ(t.z.Form1.PageControl1.ActivePageIndex, 4);
    EXPECT_EQ(GezeigteListen(t.z.Form1).front()->Items, vorher);

    // A file where the folder should be: an error box.
    t.aufzeichnung.dateiantworten().push_back(t.verzeichnis / "Zsfleitung.db");
    WebseiteExportieren();
    // The boxes add up over the whole test: the first is the success message from above, the
    // second this error.
    ASSERT_EQ(t.aufzeichnung.boxen().size(), 2u);
    EXPECT_EQ(t.aufzeichnung.boxen()[1].titel, "Fehler");
    EXPECT_EQ(t.aufzeichnung.boxen()[1].text,
              "Das Ziel " + (t.verzeichnis / "Zsfleitung.db").string() + " ist kein Ordner.");

    // The folder dialog cancelled: nothing said.
    WebseiteExportieren();
    EXPECT_EQ(t.aufzeichnung.boxen().size(), 2u);
    fenster.close();
}

// Before the folder, the dialog chooses what the site shows of the shooters: shortened first
// names, the shooters of a list left out, no indexing.
TEST_F(Exportieren, WebseiteMitDenRegelnDesDialogs) {
    fenster.show();
    const auto liste = t.verzeichnis / "ohne-web.txt";
    // The line with # is a comment; 21 is the only pass number left out.
    test::DateiSchreiben(liste, "# nicht ins Netz\n21\n");
    const auto ordner = t.verzeichnis / "web";
    // The list comes first in the queue because its file dialog opens from within the options
    // dialog, before the folder is asked for.
    t.aufzeichnung.dateiantworten().push_back(liste);
    t.aufzeichnung.dateiantworten().push_back(ordner);
    WebseiteExportieren([&](QDialog& dialog) {
        dialog.findChild<QCheckBox*>("KurzeVornamen")->setChecked(true);
        dialog.findChild<QCheckBox*>("NichtIndizieren")->setChecked(true);
        dialog.findChild<QPushButton*>("ListeWaehlen")->click();
        EXPECT_EQ(dialog.findChild<QLineEdit*>("Auslassliste")->text().toStdString(),
                  liste.string());
    });

    ASSERT_EQ(t.aufzeichnung.dialoge().size(), 2u);
    EXPECT_EQ(t.aufzeichnung.dialoge()[0].titel, "Liste der ausgelassenen Passnummern");
    EXPECT_EQ(t.aufzeichnung.dialoge()[1].titel, "Webseite exportieren in den Ordner");
    ASSERT_EQ(t.aufzeichnung.boxen().size(), 1u);
    EXPECT_EQ(t.aufzeichnung.boxen()[0].titel, "Info") << t.aufzeichnung.boxen()[0].text;
    const auto einzel = test::DateiLesen(ordner / "d0/einzel.html");
    EXPECT_NE(einzel.find("Tell, A."), std::string::npos);
    EXPECT_EQ(einzel.find("Nord, Ida"), std::string::npos);
    // The page's name begins with 21, the pass number on the list, so it must not be written.
    EXPECT_FALSE(std::filesystem::exists(ordner / "schuetzen/21-2.html"));
    EXPECT_TRUE(std::filesystem::exists(ordner / "robots.txt"));
    fenster.close();
}

// Cancelled in the dialog: no folder asked for, nothing written; a list chosen and taken back
// again leaves nobody out; a list that is no list: an error box before the folder.
TEST_F(Exportieren, WebseiteDialogAbbrechenUndFalscheListe) {
    fenster.show();
    const auto ordner = t.verzeichnis / "web";
    // The cancelled export never asks for this answer, so it stays in the queue and serves the
    // next export.
    t.aufzeichnung.dateiantworten().push_back(ordner);
    WebseiteExportieren(
        [](QDialog& dialog) { dialog.findChild<QCheckBox*>("KurzeVornamen")->setChecked(true); },
        "ButtonCancel");
    EXPECT_TRUE(t.aufzeichnung.dialoge().empty());
    EXPECT_TRUE(t.aufzeichnung.boxen().empty());
    EXPECT_FALSE(std::filesystem::exists(ordner));

    const auto liste = t.verzeichnis / "liste.txt";
    test::DateiSchreiben(liste, "Nord, Ida\n");
    // Put in front of the folder still waiting there: the next export asks for the list first and
    // then for the folder.
    t.aufzeichnung.dateiantworten().push_front(liste);
    WebseiteExportieren([](QDialog& dialog) {
        dialog.findChild<QPushButton*>("ListeWaehlen")->click();
        dialog.findChild<QPushButton*>("ListeEntfernen")->click();
    });
    // The file holds a name instead of a pass number, but as it was taken back it neither stops
    // the export nor leaves anyone out.
    EXPECT_NE(test::DateiLesen(ordner / "d0/einzel.html").find("Nord, Ida"), std::string::npos);

    t.aufzeichnung.dateiantworten().push_back(liste);
    t.aufzeichnung.dateiantworten().push_back(ordner);
    WebseiteExportieren(
        [](QDialog& dialog) { dialog.findChild<QPushButton*>("ListeWaehlen")->click(); });
    ASSERT_EQ(t.aufzeichnung.boxen().size(), 2u);
    EXPECT_EQ(t.aufzeichnung.boxen()[1].titel, "Fehler");
    EXPECT_EQ(t.aufzeichnung.boxen()[1].text,
              "Zeile 1 der Liste " + liste.string() + " ist keine Passnummer.");
    // Two dialogs from the second export, list and folder, and one from the third, which ends at
    // the bad list although a folder was queued.
    EXPECT_EQ(t.aufzeichnung.dialoge().size(), 3u) << "kein Ordner gefragt";
    fenster.close();
}

TEST_F(Exportieren, NichtSchreibbareDateiMeldetEinFehlerfenster) {
    fenster.show();
    const auto ordner = t.verzeichnis / "ordner";
    std::filesystem::create_directory(ordner);
    // A directory is given as the target file, which cannot be opened for writing.
    t.aufzeichnung.dateiantworten().push_back(ordner);
    Tabelle()->trigger();

    ASSERT_EQ(t.aufzeichnung.boxen().size(), 1u);
    const auto& box = t.aufzeichnung.boxen()[0];
    // Box texts are in Windows-1252, where \xE4 is the letter ä; the escape ends there because the
    // s after it is no hexadecimal digit.
    EXPECT_EQ(box.text, "Die Datei " + ordner.string() + " l\xE4sst sich nicht schreiben.");
    EXPECT_EQ(box.titel, "Fehler");
    EXPECT_EQ(box.symbol, Meldungssymbol::Fehler);
    EXPECT_TRUE(std::filesystem::is_empty(ordner));
    fenster.close();
}

} // namespace
} // namespace zsf
