#pragma once

namespace zsf {

struct Programmzustand;

enum class Befehlsausgang { Abgebrochen, Erfolg, Fehler };

// The "Öffnen" command: file dialog, warning, import, outcome box. The window makes tab 0
// active and refreshes itself afterwards unless the command was cancelled.
Befehlsausgang Datenbankffnen1Click(Programmzustand& z);

// The "Speichern unter..." command: save dialog, save, outcome box.
Befehlsausgang Datenspeichernunter1Click(Programmzustand& z);

} // namespace zsf
