#pragma once

#include "qt/hauptfenster.h"

namespace zsf {

// The four dialogs of the main window, created hidden with their captions.
Dialoge DialogeAnlegen(QWidget* besitzer);

} // namespace zsf
