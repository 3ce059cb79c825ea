#pragma once

namespace zsf {

struct Programmzustand;

// Class results: round results, table with individual averages, or table with matches.
void KlassenErgebnisseAnzeigen(Programmzustand& z, int anzeige, int mklindex, int kampfindex,
                               int disznr);

// Handlers of the tab's controls; the window has written the user's choice into the control.
void RadioGroupKlergSortartClick(Programmzustand& z);
void ComboBoxDgnrKlergChange(Programmzustand& z);
void ComboBoxMklKlergChange(Programmzustand& z);
void ComboBoxMinErgAnzKlChange(Programmzustand& z);

} // namespace zsf
