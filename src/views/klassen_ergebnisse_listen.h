#pragma once

#include <string>

namespace zsf {

struct Programmzustand;

// The lists of the class results tab for class `mklnr` and round index `kampfindex`.

// Mode 0: the class's pairings of the round with both team scores, and the round's individual
// scores, best first, which also replace `eerg_liste`.
void DurchgangAnzeigen(Programmzustand& z, int mklnr, int kampfindex, int disznr);

// Mode 1: the class's team table after the round and its shooters' ring averages.
void StandAnzeigen(Programmzustand& z, int mklnr, int kampfindex, int disznr);

// Mode 2: the class's team table and every pairing of the rounds up to the round.
void VerlaufAnzeigen(Programmzustand& z, int mklnr, int kampfindex, int disznr);

// How the rows of the team table are written.
struct Tabellenformate {
    bool klasseAlsBeschriftung; // the class name as the first row's caption
    const char* mannschaft;
    const char* punkte;
    const char* ringeMitZehnteln;
    const char* ringeGanz;
    const char* schnitt;
};

// Computes the team tables up to the round and lists the class's table in the upper list.
void MannschaftstabelleAnzeigen(Programmzustand& z, int mklnr, int kampfindex, int disznr,
                                const Tabellenformate& formate);

// The team score of one side of a pairing, 0 when there is none: the first row of `abfrage`,
// which takes the class, club, team, discipline and round as its parameters.
int Mannschaftsringe(const Programmzustand& z, const char* abfrage, int mklnr, int vrnr,
                     int rmschnr, int disznr, int runde);

// Both scores of a pairing, with tenths as `mitZehnteln` of the scores times 0.1, otherwise
// as `ganz` of the whole rings.
std::string Paarungsringe(int zehntelflag, int heim, int gast, const char* mitZehnteln,
                          const char* ganz);

} // namespace zsf
