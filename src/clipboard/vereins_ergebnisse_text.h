#pragma once

namespace zsf {

struct Programmzustand;

// Clipboard text of the club results tab: the club's shooters in name order with their score in
// every round; with `nurMitErgebnis` set only those with a positive result for the club.
void VereinsErgebnisseText(Programmzustand& z, int disznr, int vrnr, int nurMitErgebnis,
                           int zehntelflag);

} // namespace zsf
