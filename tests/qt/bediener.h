#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

namespace zsf::test {

// Acts on modal windows as a user would while a command runs its dialogs: every few
// milliseconds the topmost modal widget goes to `handeln`; message boxes are read and confirmed.
class Bediener {
public:
    explicit Bediener(std::function<void(QWidget*)> handeln = {}) : handeln_(std::move(handeln)) {
        uhr_.callOnTimeout([this] {
            QWidget* oben = QApplication::activeModalWidget();
            if (auto* box = qobject_cast<QMessageBox*>(oben)) {
                boxen.push_back(box->text().toStdString());
                gruende.push_back(box->informativeText().toStdString());
                box->defaultButton()->click();
            } else if (oben != nullptr && handeln_) {
                handeln_(oben);
            }
        });
        uhr_.start(10);
    }

    std::vector<std::string> boxen;   // texts of the confirmed message boxes, in UTF-8
    std::vector<std::string> gruende; // and the reasons beneath them

private:
    std::function<void(QWidget*)> handeln_;
    QTimer uhr_;
};

} // namespace zsf::test
