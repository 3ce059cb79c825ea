#pragma once

namespace zsf {

class Namensgeber;
class Zufall;
struct Saison;

// About 50 clubs per size unit (numbers from 101 on) with their shooters, about 15 each:
// unique pass numbers, roughly a third women, a few shooters who leave during the season.
void VereineBauen(Saison& saison, Zufall& zufall, Namensgeber& namen, int groesse);

} // namespace zsf
