#pragma once

#include "dialogs/dialogelemente.h"

namespace zsf {

struct Programmzustand;

// The information dialog: program description and the competition director of every
// discipline.
struct TZsfErgInfoDlg {
    explicit TZsfErgInfoDlg(Programmzustand& z);

    std::string Caption;
    Label LabelTitel;   // bold, centred
    Label LabelJahre;   // below the title
    Label LabelKontakt; // bold
    Memo Memo1;

    void FormShow();

private:
    Programmzustand& z_;
};

} // namespace zsf
