#pragma once

#include <string>

namespace zsf {

struct Programmzustand;

// The parts of the class results text, each appended to `text`.

struct Klassenangaben {
    int disznr = 0;
    int klassennr = 0;
    int kampfindex = 0;
    int zehntelflag = 0;
    std::string klname; // empty when the class is unknown
    bool klasseGefunden = false;
    std::string termin; // the round's date, empty when there is none
};

// Mode 0: the round's pairings with both scores and the individual scores of `eerg_liste`.
void KlassendurchgangAnhaengen(Programmzustand& z, const Klassenangaben& k, std::string& text);

// Mode 1: the team table and the individual averages after the round.
void KlassenstandAnhaengen(Programmzustand& z, const Klassenangaben& k, int min_ringe,
                           int min_anzerg, std::string& text);

// Mode 2: the team table and the pairings of all rounds up to the round.
void KlassenverlaufAnhaengen(Programmzustand& z, const Klassenangaben& k, std::string& text);

// The class's team table after the round, computed anew.
void KlassentabelleAnhaengen(Programmzustand& z, const Klassenangaben& k, std::string& text);

} // namespace zsf
