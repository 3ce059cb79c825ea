#pragma once

#include "platform/fensterdialoge.h"

#include <iosfwd>
#include <string>

namespace zsf {

// The dialogs of the command line, where nobody sees them: the download runs with a text
// progress bar on the error stream; the other dialogs close at once without a choice.
class KopfloseDialoge : public Fensterdialoge {
public:
    explicit KopfloseDialoge(std::ostream& fortschritt) : fortschritt_(fortschritt) {}

    // The user cancels the download now running (Ctrl-C); nothing when none runs.
    void Abbrechen();
    // Ends a progress line that is still open, so that a message starts on a line of its own.
    void ZeileAbschliessen();

    void DownloadZeigen(TZsfDownloadBoxDlg& dlg) override;
    void EinstellungenZeigen(TZsfErgEinstellungenDlg& dlg) override;
    void SchriftZeigen(TZsfErgEinstSchriftDlg& dlg) override;
    void InfoZeigen(TZsfErgInfoDlg& dlg) override;

private:
    void FortschrittZeigen(const TZsfDownloadBoxDlg& dlg);

    std::ostream& fortschritt_;
    TZsfDownloadBoxDlg* download_ = nullptr;
    std::string zeile_; // the progress line last written
};

} // namespace zsf
