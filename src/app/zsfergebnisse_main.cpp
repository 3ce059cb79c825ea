/*
 * Starts the viewer: the program state comes first, then the Qt application, the form and the
 * window, and the event loop runs until the application quits. The state outlives the window and
 * is shut down after it.
 */
#include "qt/anwendung.h"
#include "qt/hauptfenster.h"
#include "qt/qt_plattform.h"
#include "views/tform1.h"
#include "zustand/programmstart.h"
#include "zustand/programmzustand.h"

#include <QApplication>
#include <QTimer>

#include <filesystem>

// zsfergebnisse [DATEI.zsf]: the viewer in the current directory; a results file given opens as
// "Öffnen" opens it.
int main(int argc, char** argv) {
    zsf::QtPlattform plattform;
    zsf::Programmzustand z(plattform.plattform());
    zsf::ProgrammStarten(z, std::filesystem::current_path());

    zsf::LaufzeitverzeichnisSichern();
    QApplication app(argc, argv);
    zsf::AnwendungEinrichten(app);
    // Qt has taken out its own options such as -platform by now, so entry 1 is the first argument
    // meant for the viewer.
    const QStringList argumente = QApplication::arguments();
    z.Form1 = zsf::HauptfensterAnlegen(zsf::Bildschirmhoehe());
    int status = 0;
    {
        zsf::Hauptfenster fenster(z);
        plattform.BesitzerSetzen(&fenster);
        fenster.show();
        // The timer fires once the event loop runs, so the file opens after the window is shown.
        if (argumente.size() > 1)
            QTimer::singleShot(0, &fenster, [&fenster, datei = argumente[1]] {
                fenster.DateiOeffnen(std::filesystem::absolute(datei.toStdU16String()));
            });
        status = QApplication::exec();
        // The window is destroyed at the end of this block, so the platform lets go of it first.
        plattform.BesitzerSetzen(nullptr);
    }
    zsf::ProgrammBeenden(z);
    return status == 0 ? 0 : status;
}
