#pragma once

namespace zsf {

struct Programmzustand;

// The number of rounds offered for a discipline: the most rounds of any of its classes,
// 0 without classes.
int AnzahlDurchgaenge(const Programmzustand& z, int disznr);

} // namespace zsf
