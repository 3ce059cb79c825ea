#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace zsf {

// What an open or save dialog is asked to show. Texts are Windows-1252 bytes; the filter has
// the form "Beschreibung (*.zsf)|*.zsf".
struct Dateidialog {
    std::string titel;
    std::string dateiname;
    std::string filter;
    std::string standarderweiterung;
    bool ueberschreibenFragen = false;
    int hilfekontext = 0;
};

class Dateidialoge {
public:
    virtual ~Dateidialoge() = default;
    // The chosen path, or nothing when the user cancels.
    virtual std::optional<std::filesystem::path> Oeffnen(const Dateidialog& dialog) = 0;
    virtual std::optional<std::filesystem::path> Speichern(const Dateidialog& dialog) = 0;
    // A folder to write into (it may be made in the dialog), or nothing when the user cancels.
    // The title is Windows-1252.
    virtual std::optional<std::filesystem::path> Ordner(const std::string& titel) = 0;
};

} // namespace zsf
