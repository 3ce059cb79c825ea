#pragma once

#include "dialogs/dialogelemente.h"

namespace zsf {

struct Programmzustand;

// The font-size dialog: a click on a size takes it into the configuration and closes.
struct TZsfErgEinstSchriftDlg {
    explicit TZsfErgEinstSchriftDlg(Programmzustand& z);

    std::string Caption;
    GroupBox GroupBox1;
    ListBox ListBox1;
    bool geschlossen = false;

    void FormShow();
    // A click on the list or a change of its selection by keyboard.
    void ListBox1Click();

private:
    Programmzustand& z_;
};

} // namespace zsf
