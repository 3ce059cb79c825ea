/*
 * Shows the list of a dialog model and feeds the user's choice back to it. The model owns the
 * state: showEvent lets it prepare and copies its selection into the list, while Gewaehlt writes
 * the new index back, runs the model's click handler and closes once the model is marked closed.
 */
#include "qt/schrift_dialog.h"

#include "dialogs/tzsfergeinstschriftdlg.h"
#include "qt/dialograhmen.h"
#include "qt/qtext.h"

#include <QGroupBox>
#include <QListWidget>
#include <QSignalBlocker>

namespace zsf {

SchriftDialog::SchriftDialog(TZsfErgEinstSchriftDlg& modell, QWidget* besitzer)
    : QDialog(besitzer), modell_(modell) {
    DialograhmenSetzen(*this, modell.Caption, 198, 124);
    auto* gruppe = new QGroupBox(QText(modell.GroupBox1.Caption), this);
    gruppe->setGeometry(8, 6, 182, 110);
    listBox1_ = new QListWidget(gruppe);
    listBox1_->setObjectName("ListBox1");
    listBox1_->setGeometry(10, 20, 162, 80);
    for (const auto& eintrag : modell.ListBox1.Items)
        listBox1_->addItem(QText(eintrag));
    // A click on the row already selected does not raise currentRowChanged, hence this second
    // connection. When one click raises both signals, the check at the top of Gewaehlt drops the
    // later one if the model has closed.
    connect(listBox1_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* eintrag) { Gewaehlt(listBox1_->row(eintrag)); });
    connect(listBox1_, &QListWidget::currentRowChanged, this, &SchriftDialog::Gewaehlt);
}

void SchriftDialog::showEvent(QShowEvent* ereignis) {
    QDialog::showEvent(ereignis);
    modell_.FormShow();
    // Without the blocker, preselecting the row would count as a choice and could close the dialog
    // as it opens.
    const QSignalBlocker sperre(listBox1_);
    listBox1_->setCurrentRow(modell_.ListBox1.ItemIndex);
    listBox1_->setFocus();
}

void SchriftDialog::Gewaehlt(int index) {
    if (modell_.geschlossen)
        return;
    modell_.ListBox1.ItemIndex = index;
    modell_.ListBox1Click();
    if (modell_.geschlossen)
        accept();
}

} // namespace zsf
