#pragma once

#include <string>

namespace zsf {

struct Programmzustand;

// Appends the line-ups of every pairing of class `klassennr` in round `runde` to `text`: home
// and guest shooters side by side, with the team totals after the scoring shooters.
void MannschaftsaufstellungenAnhaengen(Programmzustand& z, int disznr, int runde, int klassennr,
                                       int zehntelflag, std::string& text);

} // namespace zsf
