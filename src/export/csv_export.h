#pragma once

#include <filesystem>
#include <string>

namespace zsf {

enum class Befehlsausgang;
class Dateidialoge;
class Meldungen;
struct TForm1;

// Writes the file whole or leaves it untouched (through a temporary file beside it); false when
// it cannot be written.
bool CsvDateiSchreiben(const std::filesystem::path& ziel, const std::string& csv);

// "Die Datei ... lässt sich nicht schreiben.", Windows-1252.
std::string NichtSchreibbarText(const std::filesystem::path& datei);

// "Datei > Exportieren > Tabelle (CSV)...": asks through the save dialog for a file, with the
// tab's name proposed, and writes the lists of the active tab into it as CSV; an error box says
// when the file cannot be written.
Befehlsausgang TabelleExportieren(const TForm1& f, Dateidialoge& dialoge, Meldungen& meldungen);

} // namespace zsf
