#pragma once

#include <QWidget>

#include <string>

class QComboBox;
class QPlainTextEdit;

namespace zsf {

struct Programmzustand;

// "Rundenbericht": the report of one round of a discipline in a window of its own, both chosen
// in the window and shown anew as soon as either changes. F4 puts the report on the clipboard,
// F6 prints it; both keys act only in this window.
class RundenberichtFenster : public QWidget {
    Q_OBJECT
public:
    // Opens on the discipline `disznr` and its latest round with a team result.
    RundenberichtFenster(Programmzustand& z, int disznr, QWidget* eltern = nullptr);

    void Kopieren();
    void Drucken();

private:
    int Disziplin() const;
    // Offers the rounds of the chosen discipline, the latest one with a team result chosen.
    void DurchgaengeAnbieten();
    void BerichtZeigen();

    Programmzustand& z_;
    QComboBox* disziplin_ = nullptr;
    QComboBox* durchgang_ = nullptr;
    QPlainTextEdit* bericht_ = nullptr;
    std::string text_; // Windows-1252, as shown
};

} // namespace zsf
