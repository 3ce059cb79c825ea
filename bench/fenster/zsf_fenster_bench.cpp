// zsf_fenster_bench VERZEICHNIS: opens the real main window offscreen on the working directory (a
// season imported there), walks twelve clicks through all tabs and prints, per click, the wall time
// from the click until the window has painted the result; then the resident memory of the process.

#include "platform/kopflose_plattform.h"
#include "qt/anwendung.h"
#include "qt/hauptfenster.h"
#include "views/tform1.h"
#include "zustand/programmstart.h"
#include "zustand/programmzustand.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QTabWidget>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>

namespace zsf {
namespace {

// One step of the walk: the label printed with its time, and the action on the window.
struct Klick {
    const char* name;
    std::function<void(QWidget&)> ausfuehren;
};

void Reiter(QWidget& fenster, int index) {
    fenster.findChild<QTabWidget*>("PageControl1")->setCurrentIndex(index);
}

// Chooses an entry as the user does; a negative index counts from the end.
void Auswaehlen(QWidget& fenster, const char* name, int index) {
    // A negative index is resolved against the current entries: with 5 of them, -1 becomes 4. In
    // an empty selector it stays -1 and nothing is chosen, as with an index past the end.
    auto* auswahl = fenster.findChild<QComboBox*>(name);
    if (index < 0)
        index += auswahl->count();
    if (index < 0 || index >= auswahl->count())
        return;
    auswahl->setCurrentIndex(index);
    // Qt emits activated only when the user chooses, not on setCurrentIndex, so handlers tied to
    // it need the signal sent by hand.
    emit auswahl->activated(index);
}

// Presses the button at this position among the group's children; an index past the last one
// presses nothing.
void Anzeige(QWidget& fenster, const char* gruppe, int index) {
    const auto knoepfe = fenster.findChild<QGroupBox*>(gruppe)->findChildren<QAbstractButton*>();
    if (index < knoepfe.size())
        knoepfe[index]->click();
}

// The order matters: each step starts from the state the one before left, and a tab is opened
// before its own controls are used.
const Klick kRundgang[] = {
    {"Mannschaftsergebnisse", [](QWidget& f) { Reiter(f, 1); }},
    {"letzter Durchgang", [](QWidget& f) { Auswaehlen(f, "ComboBoxDurchgangnr", -1); }},
    {"Einzelergebnisse", [](QWidget& f) { Reiter(f, 2); }},
    {"mit Einzelerg.", [](QWidget& f) { Anzeige(f, "RadioGroup2", 2); }},
    {"letzter Durchgang alle Klassen", [](QWidget& f) { Auswaehlen(f, "ComboBoxDgnr", -1); }},
    {"Klassenergebnisse", [](QWidget& f) { Reiter(f, 3); }},
    {"letzte Klasse", [](QWidget& f) { Auswaehlen(f, "ComboBoxMklKlerg", -1); }},
    {"Klasse zweite Anzeige", [](QWidget& f) { Anzeige(f, "RadioGroupKlergSortart", 1); }},
    {"Vereinsergebnisse", [](QWidget& f) { Reiter(f, 4); }},
    {"letzter Verein", [](QWidget& f) { Auswaehlen(f, "ComboBoxVrVereine", -1); }},
    {"Mannschaftstabellen", [](QWidget& f) { Reiter(f, 0); }},
    {"andere Disziplin", [](QWidget& f) { Auswaehlen(f, "ComboBoxDisz", 1); }},
};

// Delivers what the click has queued, then paints at once. repaint() does not wait for the event
// loop as update() would, so the painting falls within the measured time.
void Zeichnen(QWidget& fenster) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    fenster.repaint();
}

double Millisekunden(std::chrono::steady_clock::time_point seit) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - seit)
        .count();
}

// Reads the resident memory from the VmRSS line. The 6 skips the label; stol passes over the
// blanks and stops before the unit. Without such a line the result is -1, which the division in
// main turns into 0 MB.
long SpeicherKilobyte() {
    std::ifstream status("/proc/self/status");
    std::string zeile;
    while (std::getline(status, zeile))
        if (zeile.rfind("VmRSS:", 0) == 0)
            return std::stol(zeile.substr(6));
    return -1;
}

} // namespace
} // namespace zsf

int main(int argc, char** argv) {
    using namespace zsf;
    if (argc != 2) {
        std::cerr << "Aufruf: zsf_fenster_bench VERZEICHNIS\n";
        return 2;
    }
    std::ostringstream ausgabe;
    KopflosePlattform plattform(ausgabe, ausgabe);
    Programmzustand z(plattform.plattform());
    // The argument is read before QApplication gets argv, from which Qt may remove options it
    // recognises.
    ProgrammStarten(z, argv[1]);

    // Qt needs the application object before the first widget is made.
    QApplication app(argc, argv);
    AnwendungEinrichten(app);
    z.Form1 = HauptfensterAnlegen(1000);
    {
        // The start time covers building the window as well as showing and painting it.
        auto beginn = std::chrono::steady_clock::now();
        Hauptfenster fenster(z);
        fenster.show();
        Zeichnen(fenster);
        std::printf("Start\t%.1f ms\n", Millisekunden(beginn));
        for (const auto& klick : kRundgang) {
            beginn = std::chrono::steady_clock::now();
            klick.ausfuehren(fenster);
            Zeichnen(fenster);
            std::printf("%s\t%.1f ms\n", klick.name, Millisekunden(beginn));
        }
        std::printf("Speicher nach dem Rundgang\t%ld MB\n", SpeicherKilobyte() / 1024);
        fenster.close();
    }
    // The window is already destroyed here, as its block has ended, so it does not outlive the
    // running state it was built on.
    ProgrammBeenden(z);
    return 0;
}
