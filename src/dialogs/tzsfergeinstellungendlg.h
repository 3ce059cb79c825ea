#pragma once

#include "dialogs/dialogelemente.h"

namespace zsf {

struct Programmzustand;

// The download-address dialog: edits the address the next download fetches from.
struct TZsfErgEinstellungenDlg {
    explicit TZsfErgEinstellungenDlg(Programmzustand& z);

    std::string Caption;
    GroupBox GroupBox1;
    Edit EditUrl;
    Button ButtonOK;
    Button ButtonCancel;
    ModalResult ergebnis = ModalResult::Keins;

    void FormShow();
    // Takes the address as entered, unchecked.
    void ButtonOKClick();
    // Also closing by the title bar: the address stays.
    void ButtonCancelClick();

private:
    Programmzustand& z_;
};

} // namespace zsf
