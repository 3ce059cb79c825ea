#pragma once

#include "views/steuerelemente.h"

#include <string>
#include <vector>

namespace zsf {

// Controls of the small dialogs, as plain data beside those of the main window.

struct Button {
    std::string Caption;
    bool Default = false; // Enter presses it
    bool Fokus = false;   // it has the input focus
};

struct ListBox {
    std::vector<std::string> Items;
    int ItemIndex = -1; // -1: nothing selected
};

// A read-only multi-line text; lines end with CR LF.
struct Memo {
    std::string Text;
};

struct ProgressBar {
    long long Min = 0;
    long long Max = 100;
    long long Position = 0;
};

// How a modal dialog was closed.
enum class ModalResult { Keins, Ok, Abbrechen };

} // namespace zsf
