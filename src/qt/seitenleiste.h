#pragma once

#include <QScrollArea>

class QVBoxLayout;

namespace zsf {

// The left panel of a tab: at least its designed width and as wide as its controls need; the
// controls keep their natural height and the panel scrolls when the window is too low for them.
class Seitenleiste : public QScrollArea {
    Q_OBJECT
public:
    Seitenleiste(int mindestbreite, QWidget* eltern = nullptr);

    QVBoxLayout* spalte() const { return spalte_; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The controls that take the focus, top to bottom as the panel stacks them.
    QList<QWidget*> Fokusfolge() const;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    QVBoxLayout* spalte_;
};

} // namespace zsf
