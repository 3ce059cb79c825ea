#pragma once

namespace zsf {

struct Programmzustand;

// Individual results of a round or individual ring averages.
void EinzelErgebnisseAnzeigen(Programmzustand& z, int mklindex, int kampfindex, int disznr);

// Handlers of the tab's controls; the window has written the user's choice into the control.
void RadioGroup2Click(Programmzustand& z);
void ComboBoxDgnrChange(Programmzustand& z);
void ComboBoxMklEErgChange(Programmzustand& z);
void ComboBoxMinErgAnzChange(Programmzustand& z);
void EditMinErgRingeExit(Programmzustand& z);
// Lets digits, Enter (13) and Backspace (8) through; any other key is set to 0.
void EditMinErgRingeKeyPress(Programmzustand& z, char& key);

} // namespace zsf
