#pragma once

#include <string>

namespace zsf {

struct Programmzustand;

// The texts at the window's edges for discipline `disznr`: the caption, the competition
// director line and the data-date panel of the status bar (empty without a data date).
std::string Fenstertitel(const Programmzustand& z, int disznr);
std::string Wettkampfleiterzeile(const Programmzustand& z, int disznr);
std::string Datenstandtext(const Programmzustand& z);

} // namespace zsf
