#pragma once

#include <string>
#include <vector>

namespace zsf {

struct Befund;

// A finding as one tab-separated line (Windows-1252, without line end): severity, kind,
// discipline, class, round, team or club, pass number, name and the sentence; empty cells where
// the finding names none.
std::string BefundZeile(const Befund& b);

// All findings as text, lines ending in "\r\n": the district name, a heading with the number of
// errors and hints, then one line per finding, or "Keine Unstimmigkeiten.".
std::string PlausibilitaetText(const std::vector<Befund>& befunde, const std::string& gauname);

} // namespace zsf
