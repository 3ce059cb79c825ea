#pragma once

#include "views/steuerelemente.h"

#include <string>
#include <vector>

namespace zsf {

class Verweisziele;

// The page of a team in its discipline's folder, by club and team number:
// "mannschaft-3-2.html".
std::string MannschaftsDatei(long long vrnr, long long mschnr);

// What the views show of a class at the latest round, for the pages of its teams.
struct Klassenlisten {
    ListView begegnungen; // the class's table with its encounters: the encounters up to the round
    ListView schuetzen;   // the class's table with the averages: the shooters' averages
    std::vector<ListView> aufstellungen; // the line-ups of the class's encounters, per round
};

// A team as its page shows it; texts in Windows-1252.
struct Mannschaftsauftritt {
    std::string name; // display name, as the views show it
    long long vrnr = 0;
    int disznr = 0;
    // The team tables after round 1, 2, ... as the site shows them, and the team's row in each
    // (-1 without one).
    const std::vector<ListView>* tabellen = nullptr;
    std::vector<int> tabellenzeilen;
    // False when another team of the class has the same name: the lists of the class cannot
    // tell their rows apart.
    bool eindeutig = true;
};

// The body of the team's page (HTML, UTF-8): its place after each round, its encounters, its
// line-ups and its shooters with their averages, each a part of a list of the views; then
// `termine` (HTML). Names link as `ziele` has them, from a page one folder deep.
std::string MannschaftsInhalt(const Mannschaftsauftritt& m, const Klassenlisten& listen,
                              const Verweisziele& ziele, const std::string& termine);

} // namespace zsf
