/*
 * Prints through a callback into a PDF file. PdfSchreiben provides an application if none exists,
 * opens the printer on the absolute path, lets `drucken` fill the surface, and asks the surface
 * last whether the file was written.
 */
#include "app/drucken/pdf_drucken.h"

#include "app/cli/befehle.h"
#include "qt/anwendung.h"
#include "qt/qt_druckflaeche.h"
#include "storage/cp1252.h"
#include "storage/intdat.h"

#include <QGuiApplication>
#include <QPrinter>

#include <memory>

namespace zsf {
namespace {

// Fonts and the PDF writer need a GUI application; without a display it runs offscreen.
std::unique_ptr<QGuiApplication> OberflaecheSicherstellen() {
    if (QCoreApplication::instance() != nullptr)
        return nullptr;
    // Qt holds argc by reference and uses argv during the application's life, so both must outlast
    // this function.
    static int argc = 3;
    static char name[] = "zsf", option[] = "-platform", plattform[] = "offscreen";
    static char* argv[] = {name, option, plattform, nullptr};
    LaufzeitverzeichnisSichern();
    return std::make_unique<QGuiApplication>(argc, argv);
}

} // namespace

int PdfSchreiben(const std::filesystem::path& datei, const Ausgabe& ausgabe,
                 const std::function<void(Druckflaeche&)>& drucken) {
    const auto anwendung = OberflaecheSicherstellen();
    // An application that already exists may be a QCoreApplication without a GUI, which cannot
    // print.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr)
        return ausgabe.Fehler("Drucken braucht eine grafische Qt-Anwendung.");
    const auto pfad = std::filesystem::absolute(datei);
    const auto drucker = PdfDrucker(pfad);
    QtDruckflaeche flaeche(*drucker);
    drucken(flaeche);
    if (!flaeche.Geschrieben())
        return ausgabe.Fehler(Cp1252("Die Datei ") + PfadText(pfad) +
                              Cp1252(" lässt sich nicht schreiben."));
    return 0;
}

} // namespace zsf
