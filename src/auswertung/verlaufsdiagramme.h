#pragma once

#include "auswertung/diagramm.h"

#include <string>

namespace zsf {

struct Klassenverlauf;
struct Kartendisziplin;

// The table course of a class: the place of every team after each round, place 1 at the top,
// each line named at its end; or, with `ringschnitt`, each team's ring average after each round
// from its first result on.
Diagramm TabellenverlaufDiagramm(const Klassenverlauf& v, bool ringschnitt);

// A shooter's course in one discipline: the rings of every result above 0 and the running
// average after it, by round.
Diagramm SchuetzenverlaufDiagramm(const Kartendisziplin& d, const std::string& name);

} // namespace zsf
