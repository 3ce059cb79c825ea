#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

namespace zsf {

class TZsfDownloadBoxDlg;

// Shows the download dialog's form model and runs its handlers: the download starts once the
// dialog is on screen, and the dialog closes when the model says so.
class DownloadDialog : public QDialog {
    Q_OBJECT
public:
    DownloadDialog(TZsfDownloadBoxDlg& modell, QWidget* besitzer);
    ~DownloadDialog() override;

    // The title-bar button, the system menu and Esc act as the cancel button.
    void reject() override;

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    void Abgleichen();

    TZsfDownloadBoxDlg& modell_;
    QLabel* label2_;
    QProgressBar* progressBar1_;
    QLabel* label1_;
    QPushButton* button1_;
    bool gezeigt_ = false;
};

} // namespace zsf
