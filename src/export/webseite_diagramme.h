#pragma once

#include <string>

namespace zsf {

struct Klassenverlauf;
struct Vergleich;

// The table course of a class for a web page: the chart of the places and the chart of the ring
// averages after each round, each as inline SVG in a light and a dark version that the page's
// colour scheme chooses between.
std::string VerlaufsdiagrammeHtml(const Klassenverlauf& v);

// What changed since the last import, as the window "Was ist neu?" copies it (UTF-8 text).
std::string AenderungenHtml(const Vergleich& v, const std::string& gauname);

} // namespace zsf
