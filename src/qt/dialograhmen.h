#pragma once

#include "platform/fensterdialoge.h"
#include "qt/hauptfenster.h"

#include <string>

class QDialog;
class QWidget;

namespace zsf {

// The frame every dialog of the main menu has: a dialog border with the system menu only, the
// caption and a fixed client area.
void DialograhmenSetzen(QDialog& dialog, const std::string& caption, int breite, int hoehe);

// The dialogs of the main menu on Qt, each shown modally over the owner window.
class QtDialoge : public Fensterdialoge {
public:
    void BesitzerSetzen(QWidget* besitzer) { besitzer_ = besitzer; }

    void DownloadZeigen(TZsfDownloadBoxDlg& dlg) override;
    void EinstellungenZeigen(TZsfErgEinstellungenDlg& dlg) override;
    void SchriftZeigen(TZsfErgEinstSchriftDlg& dlg) override;
    void InfoZeigen(TZsfErgInfoDlg& dlg) override;

private:
    QWidget* besitzer_ = nullptr;
};

} // namespace zsf
