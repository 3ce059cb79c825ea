#include "qt/hauptfenster.h"
#include "qt/qt_plattform.h"
#include "views/tform1.h"
#include "zustand/programmstart.h"
#include "zustand/programmzustand.h"

#include <QApplication>

#include <filesystem>

int main(int argc, char** argv) {
    zsf::QtPlattform plattform;
    zsf::Programmzustand z(plattform.plattform());
    zsf::ProgrammStarten(z, std::filesystem::current_path());

    QApplication app(argc, argv);
    QApplication::setApplicationName("Zsfergebnisse.exe");
    z.Form1 = zsf::HauptfensterAnlegen(zsf::Bildschirmhoehe());
    int status = 0;
    {
        zsf::Hauptfenster fenster(z);
        plattform.BesitzerSetzen(&fenster);
        fenster.show();
        status = QApplication::exec();
        plattform.BesitzerSetzen(nullptr);
    }
    zsf::ProgrammBeenden(z);
    return status == 0 ? 0 : status;
}
