#pragma once

#include <QDialog>

class QLineEdit;

namespace zsf {

struct TZsfErgEinstellungenDlg;

// The download-address dialog on screen.
class EinstellungenDialog : public QDialog {
    Q_OBJECT
public:
    EinstellungenDialog(TZsfErgEinstellungenDlg& modell, QWidget* besitzer);

    // "&Abbrechen", the title-bar button and Esc.
    void reject() override;

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    TZsfErgEinstellungenDlg& modell_;
    QLineEdit* editUrl_;
};

} // namespace zsf
