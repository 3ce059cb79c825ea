#pragma once

namespace zsf {

struct Programmzustand;

// "Einstellungen -> URL": the download-address dialog.
void URL1Click(Programmzustand& z);

// "Einstellungen -> Schriftgröße": the font-size dialog; a chosen size goes to the six result
// lists and into the configuration file at once, and the active tab is rebuilt.
void Schrift1Click(Programmzustand& z);

// "Info": the information dialog.
void Info1Click(Programmzustand& z);

} // namespace zsf
