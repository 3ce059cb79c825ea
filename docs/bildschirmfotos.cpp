// Photographs the viewer for the user guide: opens the working directory (the current directory)
// as the viewer does, switches tabs and display modes through the window's own controls, as a
// click would, opens a shooter's card and the round report, and saves each as a PNG file into the
// directory given as argument.

#include "qt/bindungen.h"
#include "qt/hauptfenster.h"
#include "qt/qt_plattform.h"
#include "views/tform1.h"
#include "zustand/programmstart.h"
#include "zustand/programmzustand.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableView>

#include <filesystem>
#include <iostream>
#include <string>

namespace zsf {
namespace {

class Fotograf {
public:
    Fotograf(Hauptfenster& fenster, std::filesystem::path ziel)
        : fenster_(fenster), seiten_(fenster.findChild<QTabWidget*>("PageControl1")),
          ziel_(std::move(ziel)) {}

    void Reiter(int reiter) { seiten_->setCurrentIndex(reiter); }

    // Chooses the entry `modus` of the open tab's radio group "Anzeige".
    void Anzeige(int modus) {
        const auto knoepfe = Seite()->findChild<Radiogruppe*>()->findChildren<QRadioButton*>(
            Qt::FindDirectChildrenOnly);
        knoepfe.at(modus)->click();
    }

    // Chooses entry `index` of the `nummer`-th selector of the open tab.
    void Auswahl(int nummer, int index) {
        auto* auswahl = Seite()->findChildren<QComboBox*>().at(nummer);
        auswahl->setCurrentIndex(index);
        emit auswahl->activated(index);
    }

    int Eintraege(int nummer) const {
        return Seite()->findChildren<QComboBox*>().at(nummer)->count();
    }
    int Zeilen() const { return Seite()->findChild<QTableView*>()->model()->rowCount(); }

    // Types `text` into the shooter search and presses Enter: the first hit's card opens.
    void KarteSuchen(const QString& text) {
        auto* feld = fenster_.findChild<QLineEdit*>("Schuetzensuche");
        feld->setFocus();
        feld->setText(text);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(feld, &enter);
    }

    // Chooses the item of the menu "Auswertung" with the object name `name`.
    void Auswertung(const char* name) { fenster_.findChild<QAction*>(name)->trigger(); }

    bool Foto(const std::string& name) { return Speichern(fenster_, name); }

    // The window of its own whose title begins with `titel`.
    bool FensterFoto(const QString& titel, const std::string& name) {
        QApplication::processEvents();
        for (auto* w : QApplication::topLevelWidgets())
            if (w != &fenster_ && w->isVisible() && w->windowTitle().startsWith(titel))
                return Speichern(*w, name);
        std::cerr << "Kein Fenster: " << titel.toStdString() << "\n";
        return false;
    }

private:
    bool Speichern(QWidget& w, const std::string& name) {
        QApplication::processEvents();
        const auto datei = ziel_ / (name + ".png");
        if (w.grab().save(QString::fromStdString(datei.string()), "PNG", 0)) {
            std::cout << datei.string() << "\n";
            return true;
        }
        std::cerr << "Nicht gespeichert: " << datei.string() << "\n";
        return false;
    }

    QWidget* Seite() const { return seiten_->currentWidget(); }

    Hauptfenster& fenster_;
    QTabWidget* seiten_;
    std::filesystem::path ziel_;
};

bool Fotografieren(Fotograf& f) {
    struct Ansicht {
        int reiter, modus;
        const char* name;
    };
    const Ansicht ansichten[] = {
        {0, 1, "mannschaftstabellen"},
        {0, 0, "starttabellen"},
        {1, 0, "begegnungen"},
        {1, 1, "mannschaftsringschnitte"},
        {1, 2, "mannschaftsaufstellungen"},
        {2, 0, "einzelergebnisse-durchgang"},
        {2, 1, "einzelringschnitte"},
        {2, 2, "einzelringschnitte-mit-einzelergebnissen"},
        {3, 0, "klassenergebnisse-durchgang"},
        {3, 1, "klassentabelle-einzelringschnitte"},
        {3, 2, "klassentabelle-begegnungen"},
    };
    bool ok = true;
    for (const auto& a : ansichten) {
        f.Reiter(a.reiter);
        f.Anzeige(a.modus);
        ok = f.Foto(a.name) && ok;
    }

    // The club tab: the first club with a team shooter who changed his team, with both filters.
    constexpr int kVerein = 0, kFilter = 1;
    f.Reiter(4);
    f.Auswahl(kFilter, 1);
    for (int verein = 1; f.Zeilen() == 0 && verein < f.Eintraege(kVerein); ++verein)
        f.Auswahl(kVerein, verein);
    ok = f.Foto("vereinsergebnisse-mannschaftswechsel") && ok;
    f.Auswahl(kFilter, 0);
    ok = f.Foto("vereinsergebnisse") && ok;

    // A shooter's card, the round report and the table course.
    f.KarteSuchen("m\u00fcller");
    ok = f.FensterFoto(QString::fromUtf8("Schützenkarte"), "schuetzenkarte") && ok;
    f.Auswertung("Rundenbericht");
    ok = f.FensterFoto("Rundenbericht", "rundenbericht") && ok;
    f.Auswertung("Tabellenverlauf");
    return f.FensterFoto("Tabellenverlauf", "tabellenverlauf") && ok;
}

} // namespace
} // namespace zsf

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "Aufruf: zsf_bildschirmfotos ZIELVERZEICHNIS\n";
        return 2;
    }
    zsf::QtPlattform plattform;
    zsf::Programmzustand z(plattform.plattform());
    zsf::ProgrammStarten(z, std::filesystem::current_path());

    QApplication app(argc, argv);
    z.Form1 = zsf::HauptfensterAnlegen(zsf::Bildschirmhoehe());
    zsf::Hauptfenster fenster(z);
    plattform.BesitzerSetzen(&fenster);
    // The whole screen, so that wide lists show all their columns.
    fenster.setGeometry(fenster.screen()->availableGeometry());
    fenster.show();
    zsf::Fotograf fotograf(fenster, argv[1]);
    return zsf::Fotografieren(fotograf) ? 0 : 1;
}
