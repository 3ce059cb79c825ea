#pragma once

namespace zsf {

struct TForm1;

// Height of the panel holding the upper list: an inch for its header plus one and a half times
// the font's point size per team; the round mode (0) shows pairings, about half as many rows.
int Panel8Hoehe(int anzeige, int mannschaften, int punktgroesse, int pixelsProZoll = 96);

// Font, panel height and columns of both class results lists for the display mode and the
// class's number of teams. Columns are changed in place: what a mode leaves alone keeps the
// value of the previous build.
void KlassenSpaltenEinrichten(TForm1& f, int anzeige, int mannschaften, int schriftgroesse);

} // namespace zsf
