/*
 * Connects the download's form model to a fixed-size dialog. The model reports each change through
 * its Geaendert callback, and Abgleichen then copies labels, progress and button text and ends the
 * dialog once the model is closed. Clicks and close requests travel the other way, to the model.
 */
#include "qt/download_dialog.h"

#include "download/tzsfdownloadboxdlg.h"
#include "qt/dialograhmen.h"
#include "qt/qtext.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <climits>

namespace zsf {
namespace {

// The model counts in long long, the bar in int: 3000000000 becomes 2147483647, and a negative
// value 0.
int Balkenwert(long long wert) {
    return static_cast<int>(std::clamp<long long>(wert, 0, INT_MAX));
}

} // namespace

DownloadDialog::DownloadDialog(TZsfDownloadBoxDlg& modell, QWidget* besitzer)
    : QDialog(besitzer), modell_(modell), label2_(new QLabel(this)),
      progressBar1_(new QProgressBar(this)), label1_(new QLabel(this)),
      button1_(new QPushButton(this)) {
    DialograhmenSetzen(*this, modell.Caption, 405, 98);
    label2_->setObjectName("Label2");
    label2_->setGeometry(10, 8, 385, 17);
    // The percentage label is 24 wide, or as wide as "100%" is in this font; the bar leaves it
    // the room.
    const int prozentbreite = std::max(24, label1_->fontMetrics().horizontalAdvance("100%") + 2);
    progressBar1_->setObjectName("ProgressBar1");
    progressBar1_->setGeometry(10, 34, 361 - (prozentbreite - 24), 18);
    progressBar1_->setTextVisible(false);
    label1_->setObjectName("Label1");
    label1_->setGeometry(397 - prozentbreite, 34, prozentbreite, 18);
    label1_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    button1_->setObjectName("Button1");
    button1_->setGeometry(165, 64, 75, 25);
    connect(button1_, &QPushButton::clicked, this, [this] { modell_.Button1Click(); });
    modell_.Geaendert = [this] { Abgleichen(); };
    Abgleichen();
}

DownloadDialog::~DownloadDialog() {
    // The callback captures this dialog, and the model outlives it.
    modell_.Geaendert = nullptr;
}

void DownloadDialog::showEvent(QShowEvent* ereignis) {
    QDialog::showEvent(ereignis);
    // A dialog can be shown more than once, but the download must start once.
    if (gezeigt_)
        return;
    gezeigt_ = true;
    // Once the dialog is on screen and its loop runs, so that it answers while the requests wait.
    QTimer::singleShot(0, this, [this] { modell_.FormShow(); });
}

// While the model is open, a close request only goes to it; the dialog then ends through
// Abgleichen.
void DownloadDialog::reject() {
    if (modell_.Geschlossen())
        QDialog::reject();
    else
        modell_.FormClose();
}

void DownloadDialog::Abgleichen() {
    label2_->setText(QText(modell_.Label2.Caption));
    const auto& balken = modell_.ProgressBar1;
    progressBar1_->setRange(Balkenwert(balken.Min), Balkenwert(balken.Max));
    // A position beyond the maximum is cut to it, because the bar ignores values outside its
    // range.
    progressBar1_->setValue(Balkenwert(std::min(balken.Position, balken.Max)));
    label1_->setText(QText(modell_.Label1.Caption));
    button1_->setText(QText(modell_.Button1.Caption));
    if (modell_.Geschlossen())
        QDialog::done(QDialog::Rejected);
}

} // namespace zsf
