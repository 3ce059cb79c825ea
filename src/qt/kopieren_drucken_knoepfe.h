#pragma once

#include <functional>

class QLabel;
class QVBoxLayout;
class QWidget;

namespace zsf {

// The buttons "Zwischenspeicher F4" and "Drucken F6" of a window of its own, one above the
// other, and its keys F4 and F6, which act only in that window and not in the main window.
QVBoxLayout* KopierenUndDruckenAnlegen(QWidget* fenster, const std::function<void()>& kopieren,
                                       const std::function<void()>& drucken);

// The first row of `spalte`: a heading (selectable, wrapped) beside those buttons. Returns the
// heading.
QLabel* UeberschriftMitKnoepfenAnlegen(QWidget* fenster, QVBoxLayout* spalte,
                                       const std::function<void()>& kopieren,
                                       const std::function<void()>& drucken);

} // namespace zsf
