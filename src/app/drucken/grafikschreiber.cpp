#include "app/drucken/grafikschreiber.h"

#include "app/cli/befehle.h"
#include "qt/anwendung.h"
#include "qt/qt_druckflaeche.h"
#include "qt/qt_zeichenflaeche.h"
#include "storage/cp1252.h"
#include "storage/intdat.h"
#include "storage/sichere_datei.h"
#include "storage/steuerzeichen.h"

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>
#include <QSvgGenerator>
#include <QTemporaryDir>

#include <memory>

namespace zsf {
namespace {

// Fonts and the PDF writer need a GUI application; without a display it runs offscreen.
std::unique_ptr<QGuiApplication> OberflaecheSicherstellen() {
    // Qt allows one application object at a time, so an existing one is used, and nullptr leaves
    // its ownership where it is.
    if (QCoreApplication::instance() != nullptr)
        return nullptr;
    // Static, because Qt refers to argc and argv for as long as the application lives.
    static int argc = 3;
    static char name[] = "zsf", option[] = "-platform", plattform[] = "offscreen";
    static char* argv[] = {name, option, plattform, nullptr};
    LaufzeitverzeichnisSichern();
    return std::make_unique<QGuiApplication>(argc, argv);
}

bool OberflaecheVorhanden(const Ausgabe& ausgabe) {
    // A plain QCoreApplication also counts as an existing instance above but has no GUI part,
    // hence the cast.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr)
        return true;
    ausgabe.Fehler("Drucken braucht eine grafische Qt-Anwendung.");
    return false;
}

int NichtSchreibbar(const Ausgabe& ausgabe, const std::filesystem::path& pfad) {
    return ausgabe.Fehler(Cp1252("Die Datei ") + PfadText(pfad) +
                          Cp1252(" lässt sich nicht schreiben."));
}

// The file goes into place as every file of the program does, whole, through a new file beside
// the target.
bool Ablegen(const std::filesystem::path& pfad, const QByteArray& inhalt) {
    return DateiSicherSchreiben(pfad, [&](std::FILE* datei) {
        return AllesSchreiben(datei, inhalt.constData(), static_cast<std::size_t>(inhalt.size()));
    });
}

} // namespace

int PdfSchreiben(const std::filesystem::path& datei, const Ausgabe& ausgabe,
                 const std::function<void(Druckflaeche&)>& drucken) {
    const auto anwendung = OberflaecheSicherstellen();
    if (!OberflaecheVorhanden(ausgabe))
        return 1;
    const auto pfad = std::filesystem::absolute(datei);
    // The printer writes to a file by its name, so it writes into a folder of this process alone.
    QTemporaryDir ordner;
    if (!ordner.isValid())
        return NichtSchreibbar(ausgabe, pfad);
    QFile pdf(ordner.filePath("druck.pdf"));
    bool geschrieben = false;
    {
        const auto drucker = PdfDrucker(pdf.fileName().toStdU16String());
        QtDruckflaeche flaeche(*drucker);
        drucken(flaeche);
        geschrieben = flaeche.Geschrieben();
    }
    return geschrieben && pdf.open(QIODevice::ReadOnly) && Ablegen(pfad, pdf.readAll())
               ? 0
               : NichtSchreibbar(ausgabe, pfad);
}

int SvgSchreiben(const std::filesystem::path& datei, const Ausgabe& ausgabe, int breite, int hoehe,
                 const std::function<void(Zeichenflaeche&)>& zeichnen) {
    const auto anwendung = OberflaecheSicherstellen();
    if (!OberflaecheVorhanden(ausgabe))
        return 1;
    const auto pfad = std::filesystem::absolute(datei);
    QBuffer puffer;
    QSvgGenerator svg;
    svg.setOutputDevice(&puffer);
    svg.setSize(QSize(breite, hoehe));
    svg.setViewBox(QRect(0, 0, breite, hoehe));
    svg.setResolution(96);
    QPainter maler;
    if (!maler.begin(&svg))
        return NichtSchreibbar(ausgabe, pfad);
    QtZeichenflaeche flaeche(maler);
    zeichnen(flaeche);
    if (!maler.end())
        return NichtSchreibbar(ausgabe, pfad);
    // Qt writes the texts' control characters as they are, which no XML reader accepts.
    const auto& bytes = puffer.data();
    const auto inhalt = Utf8SteuerzeichenErsetzen(
        std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())), "\t\r\n");
    return Ablegen(pfad, QByteArray::fromStdString(inhalt)) ? 0 : NichtSchreibbar(ausgabe, pfad);
}

} // namespace zsf
