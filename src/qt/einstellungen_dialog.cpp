/*
 * Shows the address form model and hands the edited text back to it on OK. The model's FormShow
 * runs when the dialog appears, and each way out runs one of its button handlers before the dialog
 * closes.
 */
#include "qt/einstellungen_dialog.h"

#include "dialogs/tzsfergeinstellungendlg.h"
#include "qt/bindungen.h"
#include "qt/dialograhmen.h"
#include "qt/qtext.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace zsf {

EinstellungenDialog::EinstellungenDialog(TZsfErgEinstellungenDlg& modell, QWidget* besitzer)
    : QDialog(besitzer), modell_(modell) {
    DialograhmenSetzen(*this, modell.Caption, 472, 103);
    auto* gruppe = new QGroupBox(QText(modell.GroupBox1.Caption), this);
    gruppe->setGeometry(4, 4, 464, 52);
    editUrl_ = new QLineEdit(gruppe);
    editUrl_->setObjectName("EditUrl");
    editUrl_->setGeometry(8, 20, 449, 22);
    auto* ok = new QPushButton(QText(modell.ButtonOK.Caption), this);
    ok->setObjectName("ButtonOK");
    ok->setGeometry(296, 68, 80, 25);
    ok->setDefault(modell.ButtonOK.Default);
    auto* abbrechen = new QPushButton(QText(modell.ButtonCancel.Caption), this);
    abbrechen->setObjectName("ButtonCancel");
    abbrechen->setGeometry(384, 68, 80, 25);
    connect(ok, &QPushButton::clicked, this, [this] {
        // The text has to be in the model before its OK handler runs, converted to the code page
        // of the model's strings.
        modell_.EditUrl.Text = Cp1252Text(editUrl_->text());
        modell_.ButtonOKClick();
        accept();
    });
    connect(abbrechen, &QPushButton::clicked, this, &EinstellungenDialog::reject);
}

void EinstellungenDialog::showEvent(QShowEvent* ereignis) {
    QDialog::showEvent(ereignis);
    // FormShow comes first, so that the field and the focus follow the state it leaves behind.
    modell_.FormShow();
    Zeigen(editUrl_, modell_.EditUrl);
    // The button is found by the object name given in the constructor; the two must stay equal.
    if (modell_.ButtonOK.Fokus)
        findChild<QPushButton*>("ButtonOK")->setFocus();
}

void EinstellungenDialog::reject() {
    // Cancel, Esc and the title bar all arrive here, so the model hears of each.
    modell_.ButtonCancelClick();
    QDialog::reject();
}

} // namespace zsf
