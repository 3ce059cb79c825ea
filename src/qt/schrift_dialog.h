#pragma once

#include <QDialog>

class QListWidget;

namespace zsf {

struct TZsfErgEinstSchriftDlg;

// The font-size dialog on screen: a click on a size (or a move of the selection by keyboard)
// chooses it and closes.
class SchriftDialog : public QDialog {
    Q_OBJECT
public:
    SchriftDialog(TZsfErgEinstSchriftDlg& modell, QWidget* besitzer);

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    void Gewaehlt(int index);

    TZsfErgEinstSchriftDlg& modell_;
    QListWidget* listBox1_;
};

} // namespace zsf
