#pragma once

#include <filesystem>

namespace zsf {

struct Programmzustand;

enum class Befehlsausgang { Abgebrochen, Erfolg, Fehler };

// The "Öffnen" command: file dialog, then `ErgebnisdateiOeffnen`. The window makes tab 0
// active and refreshes itself afterwards unless the command was cancelled.
Befehlsausgang Datenbankffnen1Click(Programmzustand& z);

// Opens the results file `pfad` as "Öffnen" does after its file dialog: warning, import,
// outcome box; a refused file's box names the file and the reason.
Befehlsausgang ErgebnisdateiOeffnen(Programmzustand& z, const std::filesystem::path& pfad);

// The "Speichern unter..." command: save dialog, save, outcome box.
Befehlsausgang Datenspeichernunter1Click(Programmzustand& z);

} // namespace zsf
