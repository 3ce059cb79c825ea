/*
 * Answers the real print dialog from code and checks the surface that Zeigen returns: null after a
 * cancel, a usable one after accepting, and the same one for the next job.
 */
#include "platform/druckflaeche.h"
#include "qt/qt_druckdialog.h"
#include "support/saisonbauer.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace zsf {
namespace {

// Answers the print dialog as soon as it is shown.
void DialogBeantworten(const std::function<void(QPrintDialog&)>& antwort) {
    // Zeigen blocks in the dialog, so the answer has to be queued beforehand; the timer fires once
    // the dialog's own event loop runs. The answer is captured by value because this function has
    // returned by then.
    QTimer::singleShot(0, [antwort] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        antwort(*dialog);
    });
}

TEST(QtDruckdialog, AbbrechenLiefertKeinenDrucker) {
    QtDruckdialog dialog;
    DialogBeantworten([](QPrintDialog& d) { d.reject(); });
    EXPECT_EQ(dialog.Zeigen(), nullptr);
}

TEST(QtDruckdialog, DruckInDateiUndDerDruckerBleibtFuerDenNaechstenAuftrag) {
    test::Testverzeichnis dir;
    const auto datei = QString::fromStdString((dir / "dialog.pdf").string());
    QtDruckdialog dialog;
    DialogBeantworten([&](QPrintDialog& d) {
        // The last entry of the printer list prints to a PDF file.
        auto* drucker = d.findChild<QComboBox*>("printers");
        ASSERT_NE(drucker, nullptr);
        drucker->setCurrentIndex(drucker->count() - 1);
        auto* dateiname = d.findChild<QLineEdit*>("filename");
        ASSERT_NE(dateiname, nullptr);
        dateiname->setText(datei);
        d.accept();
    });
    Druckflaeche* flaeche = dialog.Zeigen();
    ASSERT_NE(flaeche, nullptr);
    flaeche->BeginDoc();
    flaeche->FontSize(12);
    flaeche->TextOut(100, 100, "Probe");
    flaeche->EndDoc();
    EXPECT_TRUE(std::filesystem::exists(dir / "dialog.pdf"));

    DialogBeantworten([](QPrintDialog& d) { d.accept(); });
    // Accepting without a change gives the same pointer again, so the surface of the first job is
    // reused.
    EXPECT_EQ(dialog.Zeigen(), flaeche);
}

} // namespace
} // namespace zsf
