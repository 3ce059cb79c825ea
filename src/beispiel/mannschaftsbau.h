#pragma once

#include <vector>

namespace zsf {

class Zufall;
struct Mannschaft;
struct Saison;

// The teams of one discipline with their squads. Ladies' teams come from clubs with enough
// women; the other teams go to the clubs in proportion to their size and interest, so larger
// clubs field several. Within a club the best shooters form team I, the next team II, and so
// on; the ladies' team takes the number after the club's other teams. The result holds the
// other teams first (club by club, in team number order), then the ladies' teams; there may be
// fewer than asked for when the clubs run out of shooters.
std::vector<Mannschaft> MannschaftenBauen(const Saison& saison, int disznr, int teams,
                                          int damenteams, Zufall& zufall);

// Some shooters move between two teams of their club from a round on.
void WechselEinplanen(std::vector<Mannschaft>& mannschaften, Zufall& zufall);

} // namespace zsf
