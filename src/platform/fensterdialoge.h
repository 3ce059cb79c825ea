#pragma once

namespace zsf {

class TZsfDownloadBoxDlg;
struct TZsfErgEinstellungenDlg;
struct TZsfErgEinstSchriftDlg;
struct TZsfErgInfoDlg;

// The modal dialogs of the main menu. Each call shows the dialog for its form model, runs its
// handlers as the user acts and returns when the dialog has closed.
class Fensterdialoge {
public:
    virtual ~Fensterdialoge() = default;
    virtual void DownloadZeigen(TZsfDownloadBoxDlg& dlg) = 0;
    virtual void EinstellungenZeigen(TZsfErgEinstellungenDlg& dlg) = 0;
    virtual void SchriftZeigen(TZsfErgEinstSchriftDlg& dlg) = 0;
    virtual void InfoZeigen(TZsfErgInfoDlg& dlg) = 0;
};

} // namespace zsf
