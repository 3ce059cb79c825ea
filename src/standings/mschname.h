#pragma once

#include <string>

namespace zsf {

class Datenbank;
struct Programmzustand;

// The display name of a team: club name, a blank and the team number as a Roman numeral
// ("SV Tell II"). Team numbers below 1 give a blank as numeral, numbers above 20 none; an
// unknown club gives the empty text.
std::string MschName(const Datenbank& db, int vrnr, int rmschnr);
std::string MschName(const Programmzustand& z, int vrnr, int rmschnr);

} // namespace zsf
