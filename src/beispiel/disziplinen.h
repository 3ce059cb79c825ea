#pragma once

#include <array>

namespace zsf {

class Zufall;

// What a discipline of the demo season is like: its name, whether its scores carry tenths,
// how good its shooters are and how many classes it runs per size unit.
struct Disziplinvorlage {
    const char* bezeichnung;
    int zehntelflag;
    int hoechstwert;            // best possible score, tenths of a ring
    int koennenVon, koennenBis; // a shooter's usual score, tenths
    int streuung;               // how far a single score wanders from it
    int wettkampfleiter;        // Nr in Wettkampfleiter
    int klassenJeGroesse;
    bool damenCup; // runs an extra ladies' class
};

extern const std::array<Disziplinvorlage, 4> kDisziplinvorlagen;

// A shooter's usual score in the discipline, tenths.
int KoennenZiehen(Zufall& zufall, const Disziplinvorlage& disziplin);

// One competition score around the shooter's usual one; whole rings unless the discipline
// counts tenths, always in tenths.
int ErgebnisZiehen(Zufall& zufall, const Disziplinvorlage& disziplin, int koennen);

} // namespace zsf
