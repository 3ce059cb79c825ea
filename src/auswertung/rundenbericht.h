#pragma once

#include <string>

namespace zsf {

class Datenbank;

// The report of one round of a discipline, class by class, as a press warden writes it: each
// encounter with both team totals and the winner, the three best individual results of the
// round with their clubs, the top three of the table after the round and a change of the
// leader. Windows-1252 text, lines ending in "\r\n", headed by the district name and the
// "Zielstaffel" line.
std::string Rundenbericht(Datenbank& db, const std::string& gauname, int disznr, int durchgang);

// The latest round of the discipline with a team result, 0 without one.
int LetzterDurchgang(const Datenbank& db, int disznr);

} // namespace zsf
