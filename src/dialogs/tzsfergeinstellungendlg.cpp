/*
 * Edits a copy of the download address: showing the dialog loads it into the edit field, and only
 * OK writes it back, so cancelling has nothing to undo.
 */
#include "dialogs/tzsfergeinstellungendlg.h"

#include "storage/cp1252.h"
#include "storage/feldtext.h"
#include "zustand/programmzustand.h"

namespace zsf {

// The length limit is one less than the size of the address field, which leaves room for a
// terminating zero.
TZsfErgEinstellungenDlg::TZsfErgEinstellungenDlg(Programmzustand& z)
    : Caption("Zsf-Ergebnisse Einstellungen"), GroupBox1{Cp1252("URL für Download Ergebnisdatei:")},
      EditUrl{"", static_cast<int>(sizeof z.stammdaten.url) - 1}, ButtonOK{"&OK", true},
      ButtonCancel{"&Abbrechen"}, z_(z) {}

void TZsfErgEinstellungenDlg::FormShow() {
    EditUrl.Text = FeldLesen(z_.stammdaten.url);
    ButtonOK.Fokus = true;
}

void TZsfErgEinstellungenDlg::ButtonOKClick() {
    FeldSchreiben(z_.stammdaten.url, EditUrl.Text);
    ergebnis = ModalResult::Ok;
}

void TZsfErgEinstellungenDlg::ButtonCancelClick() {
    ergebnis = ModalResult::Abbrechen;
}

} // namespace zsf
