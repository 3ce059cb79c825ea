#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;

namespace zsf {

struct TZsfErgInfoDlg;

// The information dialog on screen: title lines, the picture and the text.
class InfoDialog : public QDialog {
    Q_OBJECT
public:
    InfoDialog(TZsfErgInfoDlg& modell, QWidget* besitzer);

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    TZsfErgInfoDlg& modell_;
    QPlainTextEdit* memo1_;
};

} // namespace zsf
