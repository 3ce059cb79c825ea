#pragma once

namespace zsf {

struct Programmzustand;

// No season has more rounds than this; a file that claims more (billions, say) is taken to have
// this many, so that no selector, list or loop runs on for ever.
inline constexpr int kHoechsteDurchgaenge = 1000;

// A number of rounds as the file gives it (`AnzahlTermine`), limited to kHoechsteDurchgaenge.
int Durchgangszahl(long long gelesen);

// The number of rounds offered for a discipline: the most rounds of any of its classes,
// 0 without classes.
int AnzahlDurchgaenge(const Programmzustand& z, int disznr);

} // namespace zsf
