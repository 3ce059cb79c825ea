#include "app/drucken/pdf_drucken.h"

#include "app/cli/auswahlbefehl.h"
#include "app/cli/befehle.h"
#include "platform/kopflose_plattform.h"
#include "print/drucken_befehl.h"
#include "qt/anwendung.h"
#include "qt/qt_druckflaeche.h"
#include "storage/cp1252.h"
#include "storage/intdat.h"
#include "zustand/programmzustand.h"

#include <QGuiApplication>
#include <QPrinter>

#include <memory>

namespace zsf {
namespace {

// Fonts and the PDF writer need a GUI application; without a display it runs offscreen.
std::unique_ptr<QGuiApplication> OberflaecheSicherstellen() {
    if (QCoreApplication::instance() != nullptr)
        return nullptr;
    static int argc = 3;
    static char name[] = "zsf", option[] = "-platform", plattform[] = "offscreen";
    static char* argv[] = {name, option, plattform, nullptr};
    LaufzeitverzeichnisSichern();
    return std::make_unique<QGuiApplication>(argc, argv);
}

} // namespace

int PdfDruckenBefehl(const Aufruf& aufruf, const Ausgabe& ausgabe) {
    const auto pdf = aufruf.optionen.find("--pdf");
    if (pdf == aufruf.optionen.end())
        return ausgabe.Fehler(Cp1252("Der Befehl drucken braucht --pdf DATEI.pdf."));
    KopflosePlattform kopflos(ausgabe.aus, ausgabe.fehler);
    Programmzustand z(kopflos.plattform());
    if (const int status = AuswahlBefehlStarten(aufruf, ausgabe, {"--pdf"}, z); status != 0)
        return status;

    const auto anwendung = OberflaecheSicherstellen();
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr)
        return ausgabe.Fehler("Drucken braucht eine grafische Qt-Anwendung.");
    const auto datei = std::filesystem::absolute(pdf->second);
    const auto drucker = PdfDrucker(datei);
    QtDruckflaeche flaeche(*drucker);
    kopflos.DruckflaecheVorgeben(&flaeche);
    DruckenF61Click(z);
    if (!flaeche.Geschrieben())
        return ausgabe.Fehler(
            Cp1252("Die Datei " + PfadText(datei) + " lässt sich nicht schreiben."));
    return 0;
}

} // namespace zsf
