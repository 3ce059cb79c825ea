#pragma once

#include "auswertung/vergleich.h"

#include <QWidget>

class QLabel;
class QTreeWidget;

namespace zsf {

struct Programmzustand;

// "Was ist neu?": the changes of a comparison in a window of its own, grouped by discipline and
// class, corrections first and marked; or only the sentence why nothing could be compared.
// F4 puts the comparison on the clipboard, F6 prints it; both keys act only in this window.
class WasIstNeuFenster : public QWidget {
    Q_OBJECT
public:
    explicit WasIstNeuFenster(const Programmzustand& z, QWidget* eltern = nullptr);

    // Shows `neu` in place of what the window showed.
    void Zeigen(Vergleich neu);

    void Kopieren();
    void Drucken();

private:
    const Programmzustand& z_;
    Vergleich vergleich_;
    QLabel* ueberschrift_ = nullptr;
    QTreeWidget* aenderungen_ = nullptr;
};

} // namespace zsf
