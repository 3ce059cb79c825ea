#pragma once

#include "auswertung/diagramm.h"

#include <QWidget>

class QPalette;

namespace zsf {

struct Diagrammfarben;

// Shows a chart, drawn anew at the widget's size, in the colours of a light or dark palette.
class DiagrammAnsicht : public QWidget {
    Q_OBJECT
public:
    explicit DiagrammAnsicht(QWidget* eltern = nullptr);

    void Zeigen(Diagramm diagramm);
    const Diagramm& diagramm() const { return diagramm_; }

    QSize sizeHint() const override { return {720, 440}; }

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    Diagramm diagramm_;
};

// The chart colours for the palette: the dark set where window text is lighter than the window.
Diagrammfarben DiagrammfarbenFuer(const QPalette& palette);

} // namespace zsf
