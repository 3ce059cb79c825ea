/*
 * Plays the user for each dialog: FormShow opens the form model, what it shows is recorded, and
 * the next queued answer is acted out through the handlers a click would reach. The download
 * dialog loops instead, letting the scripted HTTP client act step by step until the dialog closes.
 * Each answer leaves its queue once used.
 */
#include "platform/aufzeichnende_dialoge.h"

#include "dialogs/tzsfergeinstellungendlg.h"
#include "dialogs/tzsfergeinstschriftdlg.h"
#include "dialogs/tzsferginfodlg.h"
#include "download/tzsfdownloadboxdlg.h"

namespace zsf {

void AufzeichnendeDialoge::DownloadZeigen(TZsfDownloadBoxDlg& dlg) {
    dlg.Geaendert = [&] {
        fortschritt.push_back(
            {dlg.ProgressBar1.Max, dlg.ProgressBar1.Position, dlg.Label1.Caption});
    };
    // Taken and reset before the dialog opens, so the cancellation applies to this download only.
    auto abbrechenNach = downloadAbbrechenNach;
    downloadAbbrechenNach.reset();
    dlg.FormShow();
    while (!dlg.Geschlossen()) {
        // The count is compared before it is lowered: 2 lets two events through and cancels in the
        // third round, 0 cancels before the first.
        if (abbrechenNach && (*abbrechenNach)-- == 0) {
            dlg.Button1Click();
        } else if (!http_.Weiter()) {
            // With the script used up nothing else would close the dialog, and the loop would not
            // end.
            downloadOffenGeblieben = true;
            dlg.FormClose();
        }
    }
    dlg.Geaendert = nullptr;
}

void AufzeichnendeDialoge::EinstellungenZeigen(TZsfErgEinstellungenDlg& dlg) {
    dlg.FormShow();
    gezeigteAdressen.push_back(dlg.EditUrl.Text);
    std::optional<std::string> eingabe;
    if (!adressen.empty()) {
        eingabe = adressen.front();
        adressen.pop_front();
    }
    // An empty queue and a queued nothing both cancel.
    if (eingabe) {
        dlg.EditUrl.Text = *eingabe;
        dlg.ButtonOKClick();
    } else {
        dlg.ButtonCancelClick();
    }
}

void AufzeichnendeDialoge::SchriftZeigen(TZsfErgEinstSchriftDlg& dlg) {
    dlg.FormShow();
    gezeigteSchriftwahlen.push_back(dlg.ListBox1.ItemIndex);
    if (schriftwahlen.empty())
        return;
    const auto wahl = schriftwahlen.front();
    schriftwahlen.pop_front();
    if (wahl) {
        dlg.ListBox1.ItemIndex = *wahl;
        dlg.ListBox1Click();
    }
}

void AufzeichnendeDialoge::InfoZeigen(TZsfErgInfoDlg& dlg) {
    dlg.FormShow();
    infotexte.push_back(dlg.Memo1.Text);
}

} // namespace zsf
