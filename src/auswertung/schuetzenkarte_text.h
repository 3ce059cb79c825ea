#pragma once

#include <string>

namespace zsf {

struct Programmzustand;
struct Schuetzenkarte;

// "Schützenkarte", name, club and pass number, and "nicht aktiv" for an inactive shooter.
std::string SchuetzenkarteTitel(const Schuetzenkarte& karte);

// The card as clipboard text (Windows-1252, lines ending in "\r\n", cells separated by tabs):
// the district name, the card's title, per discipline the "Zielstaffel" line, the teams, one
// line per result and the summary, each discipline closed by its competition director's line.
std::string SchuetzenkarteText(const Programmzustand& z, const Schuetzenkarte& karte);

} // namespace zsf
