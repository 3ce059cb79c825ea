#pragma once

namespace zsf {

struct Programmzustand;

// Team results of one round of discipline `disznr`: the pairings (mode 0), the team ring
// averages after the round (mode 1) or the line-ups of the class at `mklindex` (mode 2). A
// round index beyond the rounds offered is cut to the last round for this build only.
void MschErgebnisseAnzeigen(Programmzustand& z, int mklindex, int anzeige, int kampfindex,
                            int disznr);

// Handlers of the team results tab; the window has written the user's choice into the model.
void RadioGroupMschErgSortartClick(Programmzustand& z);
void ComboBoxDurchgangnrChange(Programmzustand& z);
void ComboBoxMklRingErgChange(Programmzustand& z);

} // namespace zsf
