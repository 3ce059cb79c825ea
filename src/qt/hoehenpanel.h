#pragma once

#include <QWidget>

namespace zsf {

// A panel that asks its layout for a set height but lets it shrink when the window is too low,
// instead of pushing the window's minimum height beyond the screen.
class Hoehenpanel : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

    void HoeheSetzen(int hoehe) {
        if (hoehe == hoehe_)
            return;
        hoehe_ = hoehe;
        updateGeometry();
    }
    QSize sizeHint() const override { return {QWidget::sizeHint().width(), hoehe_}; }
    QSize minimumSizeHint() const override { return {QWidget::minimumSizeHint().width(), 0}; }

private:
    int hoehe_ = 0;
};

} // namespace zsf
