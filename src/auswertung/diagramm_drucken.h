#pragma once

#include <string>

namespace zsf {

class Druckflaeche;
struct Diagramm;
struct Programmzustand;

// Prints the chart on one landscape page, between the title line and the footer of the
// printouts, on white paper.
void DiagrammDrucken(const Programmzustand& z, Druckflaeche& d, const std::string& titel,
                     int disznr, const Diagramm& diagramm);

} // namespace zsf
