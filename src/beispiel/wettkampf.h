#pragma once

namespace zsf {

class Zufall;
struct Disziplin;
struct Saison;

// Shoots every round of the discipline's schedule. A team turns up with the squad members who
// are present, one or two more than the scores it counts, filled up with reserve shooters of
// its club when members are missing; the best scores make the team score, and the higher team
// score wins the match 2:0 (1:1 when level). Now and then a listed shooter scores 0 or a team
// gets correction points.
void RundenAustragen(Disziplin& disziplin, const Saison& saison, Zufall& zufall);

} // namespace zsf
