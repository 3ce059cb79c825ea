#pragma once

namespace zsf {

struct Programmzustand;

// Club results: the shooters of a club with their results per round.
void VereinsErgebnisseAnzeigen(Programmzustand& z, int vereinsindex, int disznr, int filter);

} // namespace zsf
