#pragma once

#include <QDialog>

#include <filesystem>
#include <optional>

class QCheckBox;
class QLineEdit;

namespace zsf {

class Dateidialoge;
struct Veroeffentlichungswahl;

// "Datei > Exportieren > Webseite...", before the folder: what the site shows of the shooters.
// It edits `wahl` only when closed with "&OK"; the list is chosen through `dialoge`.
class VeroeffentlichungDialog : public QDialog {
    Q_OBJECT
public:
    VeroeffentlichungDialog(Veroeffentlichungswahl& wahl, Dateidialoge& dialoge, QWidget* besitzer);

private:
    void ListeZeigen();

    Veroeffentlichungswahl& wahl_;
    Dateidialoge& dialoge_;
    std::optional<std::filesystem::path> liste_;
    QCheckBox* kurzeVornamen_;
    QCheckBox* nichtIndizieren_;
    QLineEdit* listenfeld_;
};

} // namespace zsf
