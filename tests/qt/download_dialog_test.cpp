/*
 * Runs the download command with its Qt dialog against the test server and checks what the user
 * sees and which files are left. DownloadF21Click returns only when its dialogs are done, so each
 * test first makes a Bediener, whose timer keeps firing in the dialog's event loop. Its handler
 * reads or operates the dialog and stores what it saw in local variables, which the test compares
 * once the command has returned.
 */
#include "download/downloadbefehl.h"
#include "qt/bediener.h"
#include "qt/download_dialog.h"
#include "qt/downloadumgebung.h"
#include "qt/qt_plattform.h"
#include "storage/feldtext.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <gtest/gtest.h>

namespace zsf {
namespace {

// The download dialog on screen with the Qt platform, against a real HTTP server on 127.0.0.1
// whose slow answers pause for 30 seconds.
class DownloadDialogTest : public test::Downloadumgebung {
protected:
    void SetUp() override { Starten(z); }
    void Adresse(const std::string& pfad) {
        FeldSchreiben(z.stammdaten.url, server->Adresse(pfad));
    }

    // Must stay above z, whose initializer takes the platform from it: members are built in the
    // order of their declaration.
    QtPlattform plattform;
    Programmzustand z{plattform.plattform()};
};

template <typename T> T* Kind(QWidget* w, const char* name) {
    return w->findChild<T*>(name);
}

// The body drips in for a while, so that the dialog stays long enough to be looked at.
TEST_F(DownloadDialogTest, ZeigtAdresseUndLiestEin) {
    Adresse("/tropfen/4096/20/Saison.zsf");
    QString titel, adresse, knopf;
    bool prozentPasst = false;
    test::Bediener bediener([&](QWidget* w) {
        // The timer comes back every few milliseconds; once the title has been read, the later
        // calls do nothing.
        if (auto* d = qobject_cast<DownloadDialog*>(w); d && titel.isEmpty()) {
            titel = d->windowTitle();
            adresse = Kind<QLabel>(d, "Label2")->text();
            knopf = Kind<QPushButton>(d, "Button1")->text();
            const auto* prozent = Kind<QLabel>(d, "Label1");
            prozentPasst =
                prozent->width() >= prozent->fontMetrics().horizontalAdvance("100%") &&
                d->rect().contains(prozent->geometry()) &&
                !prozent->geometry().intersects(Kind<QWidget>(d, "ProgressBar1")->geometry());
        }
    });
    EXPECT_EQ(DownloadF21Click(z), Befehlsausgang::Erfolg);
    EXPECT_EQ(titel, "Download der Daten des Wettkampfleiters");
    EXPECT_EQ(adresse.toStdString(), server->Adresse("/tropfen/4096/20/Saison.zsf"));
    EXPECT_EQ(knopf, "&Abbrechen");
    EXPECT_TRUE(prozentPasst);
    ASSERT_EQ(bediener.boxen.size(), 1u);
    // The 30 characters end exactly at the exclamation mark; text after it in the box is not
    // compared.
    EXPECT_EQ(bediener.boxen[0].substr(0, 30), "Download erfolgreich beendet !");
    EXPECT_EQ(z.db.Abfragen("SELECT Bezeichnung FROM Disznamen;").Text(0, 0), "Luftpistole");
    EXPECT_FALSE(std::filesystem::exists(dir / "tempdat.rid"));
}

TEST_F(DownloadDialogTest, AbbrechenWaehrendDerUebertragung) {
    Adresse("/langsam/Saison.zsf");
    QString prozent;
    test::Bediener bediener([&](QWidget* w) {
        auto* d = qobject_cast<DownloadDialog*>(w);
        // The bar counts bytes, so the click waits until 8192 of them have arrived.
        if (d && Kind<QProgressBar>(d, "ProgressBar1")->value() >= 8192) {
            prozent = Kind<QLabel>(d, "Label1")->text();
            Kind<QPushButton>(d, "Button1")->click();
        }
    });
    EXPECT_EQ(DownloadF21Click(z), Befehlsausgang::Abgebrochen);
    EXPECT_TRUE(bediener.boxen.empty());
    EXPECT_TRUE(DatenUnveraendert());
    const auto laenge = static_cast<long long>(std::filesystem::file_size(*ablage / "Saison.zsf"));
    // The label shows the percentage rounded down, plus one: with a file of 100000 bytes, 819200 /
    // 100000 gives 8 and the label reads "9%".
    EXPECT_EQ(prozent.toStdString(), std::to_string(8192 * 100 / laenge + 1) + "%");
    // Cancelling leaves the part received so far in tempdat.rid, whereas a successful import
    // removes that file.
    EXPECT_EQ(std::filesystem::file_size(dir / "tempdat.rid"), 8192u);
}

TEST_F(DownloadDialogTest, SchliessenWaehrendDerPruefung) {
    Adresse("/zoegern/Saison.zsf");
    test::Bediener bediener([&](QWidget* w) {
        if (auto* d = qobject_cast<DownloadDialog*>(w);
            d && !Kind<QLabel>(d, "Label2")->text().isEmpty())
            d->close(); // the title-bar button, while the HEAD request waits
    });
    EXPECT_EQ(DownloadF21Click(z), Befehlsausgang::Abgebrochen);
    EXPECT_TRUE(bediener.boxen.empty());
    EXPECT_TRUE(DatenUnveraendert());
}

// The error box says what the server answered.
TEST_F(DownloadDialogTest, FehlerboxNenntDieAntwortDesServers) {
    for (const char* pfad : {"/fehlt/Saison.zsf", "/get404/Saison.zsf"}) {
        SCOPED_TRACE(pfad);
        Adresse(pfad);
        // Made anew for each path, so that its lists start empty and exactly one reason is
        // expected; without a handler it only confirms boxes.
        test::Bediener bediener;
        EXPECT_EQ(DownloadF21Click(z), Befehlsausgang::Abgebrochen);
        ASSERT_EQ(bediener.gruende.size(), 1u);
        EXPECT_EQ(bediener.gruende[0], "HTTP 404 Not Found");
    }
}

} // namespace
} // namespace zsf
