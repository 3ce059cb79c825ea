#pragma once

namespace zsf {

struct Programmzustand;

// Round columns shown at most. A season has far fewer rounds; a round number beyond this in a
// damaged or foreign file would otherwise add columns without end.
inline constexpr int kHoechsteRundenspalten = 100;

// Club results: the shooters of a club with their results per round. Filter 0 or less lists
// every shooter's ring scores, filter 1 the team numbers of team shooters who changed their team.
void VereinsErgebnisseAnzeigen(Programmzustand& z, int vereinsindex, int disznr, int filter);

// Handlers of the club tab: each rebuilds the view for the selected club, discipline and filter.
void ComboBoxVrVereineChange(Programmzustand& z);
void ComboBoxVrEaChange(Programmzustand& z);
void RadioButtonVErgAlleClick(Programmzustand& z);
void RadioButtonVErgAktiveClick(Programmzustand& z);

} // namespace zsf
