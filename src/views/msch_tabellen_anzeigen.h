#pragma once

namespace zsf {

struct Programmzustand;

// Team tables of discipline `disznr`: start tables (mode 0 or less) or the tables ranked after
// the selected round, which then stay in `msch_tabellen` for printing and the clipboard.
void MschTabellenAnzeigen(Programmzustand& z, int anzeige, int disznr);

// Handlers of the team tables tab; the window has written the user's choice into the model.
void RadioGroup1Click(Programmzustand& z);
void ComboBoxSortartChange(Programmzustand& z);

} // namespace zsf
