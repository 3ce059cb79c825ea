/*
 * Runs the dialogs without a window: a download is driven to its end by waiting on its HTTP
 * client, while the others are opened and left without input. Progress is one text line redrawn in
 * place through the dialog's change handler. Abbrechen reaches the running download through
 * download_, which is set only while that dialog is shown.
 */
#include "platform/kopflose_dialoge.h"

#include "dialogs/tzsfergeinstellungendlg.h"
#include "dialogs/tzsfergeinstschriftdlg.h"
#include "dialogs/tzsferginfodlg.h"
#include "download/tzsfdownloadboxdlg.h"
#include "storage/sprintf.h"

#include <algorithm>
#include <ostream>

namespace zsf {
namespace {

constexpr int kBalkenbreite = 40;

// "[#####...............]  51%  (5120 von 10240 Bytes)", or the bytes alone when no length
// was announced.
std::string Fortschrittszeile(const TZsfDownloadBoxDlg& dlg) {
    const auto& balken = dlg.ProgressBar1;
    const long long laenge = dlg.HttpCli1.ContentLength();
    // Without an announced length there is no share to draw, and the division below would have no
    // valid divisor.
    if (laenge <= 0)
        return Sprintf("%lld Bytes", balken.Position);
    // 2560 of 10240 bytes fill 10 of the 40 places. The cap matters when more arrives than was
    // announced: the count of dots would turn negative and become a huge size.
    const long long voll = std::min<long long>(balken.Position, laenge) * kBalkenbreite / laenge;
    return "[" + std::string(static_cast<std::size_t>(voll), '#') +
           std::string(static_cast<std::size_t>(kBalkenbreite - voll), '.') + "] " +
           Sprintf("%4s  (%lld von %lld Bytes)", dlg.Label1.Caption.c_str(), balken.Position,
                   laenge);
}

} // namespace

void KopfloseDialoge::Abbrechen() {
    if (download_ != nullptr)
        download_->Button1Click();
}

void KopfloseDialoge::DownloadZeigen(TZsfDownloadBoxDlg& dlg) {
    download_ = &dlg;
    dlg.Geaendert = [&] { FortschrittZeigen(dlg); };
    dlg.FormShow();
    // The wait is bounded, so the closed state is checked again even when no data arrive.
    while (!dlg.Geschlossen())
        dlg.HttpCli1.Warten(std::chrono::milliseconds(200));
    dlg.Geaendert = nullptr;
    download_ = nullptr;
    ZeileAbschliessen();
}

void KopfloseDialoge::ZeileAbschliessen() {
    // Ends the progress line only if one was drawn, and forgets it so that the next download draws
    // afresh.
    if (!zeile_.empty())
        fortschritt_ << '\n' << std::flush;
    zeile_.clear();
}

// The bar while data arrive; it stays as it was last drawn when the dialog resets it at the end.
void KopfloseDialoge::FortschrittZeigen(const TZsfDownloadBoxDlg& dlg) {
    if (dlg.Geschlossen() || dlg.ProgressBar1.Position <= 0)
        return;
    const std::string zeile = Fortschrittszeile(dlg);
    // Changes too small to alter the text cause no output.
    if (zeile == zeile_)
        return;
    fortschritt_ << '\r' << zeile << std::flush;
    zeile_ = zeile;
}

void KopfloseDialoge::EinstellungenZeigen(TZsfErgEinstellungenDlg& dlg) {
    dlg.FormShow();
    dlg.ButtonCancelClick();
}

void KopfloseDialoge::SchriftZeigen(TZsfErgEinstSchriftDlg& dlg) {
    dlg.FormShow();
}

void KopfloseDialoge::InfoZeigen(TZsfErgInfoDlg& dlg) {
    dlg.FormShow();
}

} // namespace zsf
