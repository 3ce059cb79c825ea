#pragma once

#include <string>
#include <vector>

namespace zsf {

struct Programmzustand;

// One pairing of a round: home and guest team, each as club and team number. A club number of
// 0 or less is a bye.
struct Gegnerpaar {
    int heimvrnr = 0;
    int heimmschnr = 0;
    int gastvrnr = 0;
    int gastmschnr = 0;
    bool MitFreilos() const { return heimvrnr <= 0 || gastvrnr <= 0; }
};

// The pairings a statement on `Gegner` returns (home club, home team, guest club, guest team).
std::vector<Gegnerpaar> GegnerpaareLesen(const Programmzustand& z, const std::string& abfrage);

// The pairing as "home - guest"; an unknown club or a bye gives an empty name on its side.
std::string Paarungstext(const Programmzustand& z, const Gegnerpaar& p);

// Both scores of a round's pairing, "%6.1f - %6.1f" with tenths or "%d - %d" in whole rings;
// empty when neither team has a score.
std::string Paarungsergebnis(int zehntelflag, int heim, int gast);

// The statement for a pairing's team score in the round texts.
inline constexpr const char* kMannschaftsringeAbfrage =
    "SELECT Ringerg FROM Mscherg WHERE Mklnr=? AND Vrnr=? AND Rmschnr=? AND "
    "Disznr=? AND Ergnr=? ;";

} // namespace zsf
