/*
 * Builds the information dialog from its model and fills in the long text when it is shown. The
 * constructor reads the captions once and places title lines, picture and memo at fixed positions.
 * The memo stays empty until showEvent has run the model's FormShow.
 */
#include "qt/info_dialog.h"

#include "dialogs/tzsferginfodlg.h"
#include "qt/dialograhmen.h"
#include "qt/qtext.h"

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>

// The picture is compiled into the library; a static library needs it registered by name.
static void InfobildEinbinden() {
    // The macro cannot be used inside a namespace, which is why this function stands outside zsf.
    Q_INIT_RESOURCE(infobild);
}

namespace zsf {
namespace {

QLabel* Zeile(QWidget* eltern, const Label& modell, int y, bool fett) {
    auto* zeile = new QLabel(QText(modell.Caption), eltern);
    // Takes the parent's width as it is now, so the dialog needs its size before the first line is
    // made; a later resize would not centre the text again.
    zeile->setGeometry(0, y, eltern->width(), 16);
    zeile->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    if (fett) {
        QFont schrift = zeile->font();
        schrift.setBold(true);
        zeile->setFont(schrift);
    }
    return zeile;
}

} // namespace

InfoDialog::InfoDialog(TZsfErgInfoDlg& modell, QWidget* besitzer)
    : QDialog(besitzer), modell_(modell) {
    DialograhmenSetzen(*this, modell.Caption, 758, 388);
    Zeile(this, modell.LabelTitel, 4, true)->setObjectName("LabelTitel");
    Zeile(this, modell.LabelJahre, 20, false)->setObjectName("LabelJahre");
    Zeile(this, modell.LabelKontakt, 36, true)->setObjectName("LabelKontakt");

    auto* rahmen = new QFrame(this);
    rahmen->setFrameStyle(QFrame::Panel | QFrame::Raised);
    rahmen->setLineWidth(2);
    rahmen->setGeometry(6, 58, 112, 321);
    auto* bild = new QLabel(rahmen);
    bild->setObjectName("Image1");
    // Sits centred in the frame: 2 + 108 + 2 = 112 wide and 3 + 315 + 3 = 321 high.
    bild->setGeometry(2, 3, 108, 315);
    bild->setScaledContents(true);
    // Must come before the pixmap is loaded, or a static build would not find the path.
    InfobildEinbinden();
    bild->setPixmap(QPixmap(":/zsf/infobild.jpg"));

    memo1_ = new QPlainTextEdit(this);
    memo1_->setObjectName("Memo1");
    memo1_->setGeometry(120, 58, 636, 321);
    memo1_->setReadOnly(true);
    memo1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void InfoDialog::showEvent(QShowEvent* ereignis) {
    QDialog::showEvent(ereignis);
    modell_.FormShow();
    // Read after FormShow, so that text set there appears. CR LF pairs become a single LF.
    memo1_->setPlainText(QText(modell_.Memo1.Text).replace("\r\n", "\n"));
}

} // namespace zsf
