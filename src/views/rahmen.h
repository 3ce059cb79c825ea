#pragma once

namespace zsf {

struct Programmzustand;

// Full refresh of the main window for discipline `nr`.
void DisziplinAnzeigen(Programmzustand& z, int nr);

// Builds the view of the active tab for discipline `nr`.
void SeiteAnzeigen(Programmzustand& z, int nr);

// Lists the clubs that have teams in discipline `nr` in the club selector.
void VereinslisteFuellen(Programmzustand& z, int nr);

// Event handlers of the main window.
void FormShow(Programmzustand& z);
void FormClose(Programmzustand& z);
void ComboBoxDiszChange(Programmzustand& z);
void PageControl1Change(Programmzustand& z);

} // namespace zsf
