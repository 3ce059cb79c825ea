#pragma once

#include "auswertung/schuetzenkarte.h"

#include <QWidget>

namespace zsf {

struct Programmzustand;

// A shooter's card in a window of its own: who the shooter is and, per discipline, the teams,
// one row per result and the summary. It keeps the card it was opened with. F4 puts the card on
// the clipboard, F6 prints it; both keys act only in this window.
class SchuetzenkarteFenster : public QWidget {
    Q_OBJECT
public:
    SchuetzenkarteFenster(const Programmzustand& z, Schuetzenkarte karte,
                          QWidget* eltern = nullptr);

    void Kopieren();
    void Drucken();

private:
    QWidget* KopfAnlegen();
    QWidget* InhaltAnlegen();

    const Programmzustand& z_;
    const Schuetzenkarte karte_;
};

} // namespace zsf
