/*
 * Opens each menu dialog on the stack and blocks in exec until it is closed, so the form model
 * passed in by reference has to live only as long as the call. Every dialog sits over the owner
 * given to BesitzerSetzen; without one it has no parent.
 */
#include "qt/dialograhmen.h"

#include "qt/download_dialog.h"
#include "qt/einstellungen_dialog.h"
#include "qt/info_dialog.h"
#include "qt/qtext.h"
#include "qt/schrift_dialog.h"

#include <QDialog>

namespace zsf {

void DialograhmenSetzen(QDialog& dialog, const std::string& caption, int breite, int hoehe) {
    // Set before the dialog is shown, as changing the flags hides a visible window.
    dialog.setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint);
    dialog.setWindowTitle(QText(caption));
    dialog.setFixedSize(breite, hoehe);
    dialog.setModal(true);
}

void QtDialoge::DownloadZeigen(TZsfDownloadBoxDlg& dlg) {
    DownloadDialog dialog(dlg, besitzer_);
    dialog.exec();
}

void QtDialoge::EinstellungenZeigen(TZsfErgEinstellungenDlg& dlg) {
    EinstellungenDialog dialog(dlg, besitzer_);
    dialog.exec();
}

void QtDialoge::SchriftZeigen(TZsfErgEinstSchriftDlg& dlg) {
    SchriftDialog dialog(dlg, besitzer_);
    dialog.exec();
}

void QtDialoge::InfoZeigen(TZsfErgInfoDlg& dlg) {
    InfoDialog dialog(dlg, besitzer_);
    dialog.exec();
}

} // namespace zsf
