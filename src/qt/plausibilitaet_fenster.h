#pragma once

#include "auswertung/plausibilitaet.h"

#include <QWidget>

#include <vector>

class QLabel;
class QTreeWidget;

namespace zsf {

struct Programmzustand;

// "Plausibilität": the findings of a check of the results in a window of its own, one row each
// in the order of the check, errors marked; or only the sentence that nothing disagrees.
// F4 puts the findings on the clipboard, F6 prints them; both keys act only in this window.
class PlausibilitaetFenster : public QWidget {
    Q_OBJECT
public:
    explicit PlausibilitaetFenster(const Programmzustand& z, QWidget* eltern = nullptr);

    // Shows `neu` in place of what the window showed.
    void Zeigen(std::vector<Befund> neu);

    void Kopieren();
    void Drucken();

private:
    const Programmzustand& z_;
    std::vector<Befund> befunde_;
    QLabel* ueberschrift_ = nullptr;
    QTreeWidget* tabelle_ = nullptr;
};

} // namespace zsf
