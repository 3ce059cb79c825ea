/*
 * Builds a scrolling column whose width follows its content. The width comes from the inner widget
 * and the vertical scroll bar, and the event filter has it asked for again when either changes.
 * The focus order is read from the layouts on each call, so controls added later are included.
 */
#include "qt/seitenleiste.h"

#include <QEvent>
#include <QScrollBar>
#include <QVBoxLayout>

namespace zsf {
namespace {

// Goes depth first through nested layouts and the layouts of widgets, so a container comes before
// its children. Spacers are neither layout nor widget and drop out.
void FokusfolgeSammeln(const QLayout* layout, QList<QWidget*>& folge) {
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* eintrag = layout->itemAt(i);
        if (const QLayout* innen = eintrag->layout()) {
            FokusfolgeSammeln(innen, folge);
        } else if (QWidget* widget = eintrag->widget()) {
            if (widget->focusPolicy() & Qt::TabFocus)
                folge << widget;
            if (const QLayout* innen = widget->layout())
                FokusfolgeSammeln(innen, folge);
        }
    }
}

} // namespace

Seitenleiste::Seitenleiste(int mindestbreite, QWidget* eltern) : QScrollArea(eltern) {
    auto* innen = new QWidget;
    innen->setMinimumWidth(mindestbreite);
    spalte_ = new QVBoxLayout(innen);
    setWidget(innen);
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Fixed makes the width of sizeHint() binding, so each change of it must be announced with
    // updateGeometry().
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    innen->installEventFilter(this);
    verticalScrollBar()->installEventFilter(this);
}

// Wide enough for the controls and, when it is shown, the scroll bar beside them.
QSize Seitenleiste::sizeHint() const {
    // The layout's hint doesn't contain the minimum width: with a minimum of 200, a hint of 150
    // gives 200 and one of 260 stays 260.
    int breite = widget()->sizeHint().expandedTo(widget()->minimumSize()).width();
    if (verticalScrollBar()->isVisible())
        breite += verticalScrollBar()->sizeHint().width();
    return {breite, widget()->sizeHint().height()};
}

QSize Seitenleiste::minimumSizeHint() const {
    // Height 0 lets the window become lower than the controls, which then scroll; the width is not
    // given up.
    return {sizeHint().width(), 0};
}

QList<QWidget*> Seitenleiste::Fokusfolge() const {
    QList<QWidget*> folge;
    FokusfolgeSammeln(spalte_, folge);
    return folge;
}

// A control that asks for more room, or a scroll bar that comes or goes, changes the width the
// panel needs.
bool Seitenleiste::eventFilter(QObject* objekt, QEvent* ereignis) {
    const auto art = ereignis->type();
    if ((objekt == widget() && art == QEvent::LayoutRequest) ||
        (objekt == verticalScrollBar() && (art == QEvent::Show || art == QEvent::Hide)))
        updateGeometry();
    // Passed on because QScrollArea itself watches its widget through this filter.
    return QScrollArea::eventFilter(objekt, ereignis);
}

} // namespace zsf
