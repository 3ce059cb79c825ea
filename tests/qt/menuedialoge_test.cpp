/*
 * Runs the menu commands for font size, address and information, and checks what their dialogs
 * show and what they leave in the program state. A command returns only when its dialog is
 * finished, so each test first sets up a test::Bediener whose callback receives the dialog, reads
 * it and answers it while the command is running. The checks follow once the command has returned.
 */
#include "dialogs/menuebefehle.h"
#include "qt/bediener.h"
#include "qt/einstellungen_dialog.h"
#include "qt/info_dialog.h"
#include "qt/qt_plattform.h"
#include "qt/schrift_dialog.h"
#include "storage/feldtext.h"
#include "support/testzustand.h"
#include "zustand/programmstart.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace zsf {
namespace {

// The three dialogs of the settings and information menu on screen, used through their
// commands.
class Menuedialoge : public ::testing::Test {
protected:
    void SetUp() override { ProgrammStarten(z, dir.pfad()); }

    // Directory and platform come before the state, which is built on the platform and must be
    // destroyed before it.
    test::Testverzeichnis dir;
    QtPlattform plattform;
    Programmzustand z{plattform.plattform()};
};

TEST_F(Menuedialoge, SchriftgroesseWirdPerKlickGewaehlt) {
    // currentRow() is -1 when no row is selected, so -2 can only mean that the dialog never
    // appeared.
    int gezeigt = -2;
    test::Bediener bediener([&](QWidget* w) {
        if (auto* d = qobject_cast<SchriftDialog*>(w)) {
            auto* liste = d->findChild<QListWidget*>("ListBox1");
            gezeigt = liste->currentRow();
            // The click on the third entry is the whole operation: it takes the size 24 and ends
            // the dialog without a button.
            emit liste->itemClicked(liste->item(2));
        }
    });
    Schrift1Click(z);
    EXPECT_EQ(gezeigt, 0);
    EXPECT_EQ(z.stammdaten.schriftgroesse.Wert(), 24);
    EXPECT_EQ(z.Form1.ListViewVErg.FontSize, 24);
    EXPECT_TRUE(std::filesystem::exists(z.zsfl_intdat.konfigpfad));
}

TEST_F(Menuedialoge, AdresseMitAbbrechenUndMitOk) {
    const std::string alt = FeldLesen(z.stammdaten.url);
    // Captured by reference, so changing it later makes the same callback press OK in the second
    // run.
    const char* knopf = "ButtonCancel";
    QString gezeigt;
    int laenge = 0;
    test::Bediener bediener([&](QWidget* w) {
        if (auto* d = qobject_cast<EinstellungenDialog*>(w)) {
            auto* edit = d->findChild<QLineEdit*>("EditUrl");
            gezeigt = edit->text();
            laenge = edit->maxLength();
            edit->setText("http://example.org/neu/Kreis.zsf");
            d->findChild<QPushButton*>(knopf)->click();
        }
    });
    URL1Click(z);
    EXPECT_EQ(gezeigt.toStdString(), alt);
    EXPECT_EQ(laenge, 499);
    EXPECT_EQ(FeldLesen(z.stammdaten.url), alt);

    knopf = "ButtonOK";
    URL1Click(z);
    EXPECT_EQ(FeldLesen(z.stammdaten.url), "http://example.org/neu/Kreis.zsf");
}

TEST_F(Menuedialoge, InfoZeigtTextUndBild) {
    QString text, titel;
    bool bild = false;
    test::Bediener bediener([&](QWidget* w) {
        if (auto* d = qobject_cast<InfoDialog*>(w)) {
            // Copied out here because the dialog may be gone once the command returns.
            text = d->findChild<QPlainTextEdit*>("Memo1")->toPlainText();
            titel = d->findChild<QLabel*>("LabelTitel")->text();
            bild = !d->findChild<QLabel*>("Image1")->pixmap().isNull();
            d->close();
        }
    });
    Info1Click(z);
    EXPECT_TRUE(text.startsWith("Programmbeschreibung:\nZsfergebnisse zeigt"))
        << text.toStdString();
    EXPECT_EQ(titel, "Zsfergebnisse.exe - eine Software für den Schießsport von Tannbergerle");
    EXPECT_TRUE(bild);
}

} // namespace
} // namespace zsf
