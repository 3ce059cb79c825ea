#pragma once

#include "auswertung/klassenverlauf.h"

#include <QWidget>

#include <optional>
#include <string>

class QCheckBox;
class QComboBox;

namespace zsf {

class DiagrammAnsicht;
struct Programmzustand;

// "Tabellenverlauf": how the table of a class developed, as a chart of the places or, switched,
// of the ring averages after each round. Discipline and class are chosen in the window. F4 puts
// the numbers behind the chart on the clipboard, F6 prints the chart; both keys act only in
// this window.
class TabellenverlaufFenster : public QWidget {
    Q_OBJECT
public:
    TabellenverlaufFenster(Programmzustand& z, QWidget* eltern = nullptr);

    // Shows the class `klasse` (Windows-1252) of the discipline, or its first class when it
    // has none of that name.
    void Waehlen(int disznr, const std::string& klasse);

    void Kopieren();
    void Drucken();

private:
    int Disziplin() const;
    void KlassenAnbieten(const std::string& klasse);
    void VerlaufZeigen();

    Programmzustand& z_;
    QComboBox* disziplin_ = nullptr;
    QComboBox* klasse_ = nullptr;
    QCheckBox* ringschnitt_ = nullptr;
    DiagrammAnsicht* diagramm_ = nullptr;
    std::optional<Klassenverlauf> verlauf_;
};

} // namespace zsf
