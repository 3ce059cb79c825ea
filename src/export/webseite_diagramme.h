#pragma once

#include <string>

namespace zsf {

struct Diagramm;
struct Klassenverlauf;
struct Vergleich;

// A chart for a web page as inline SVG whose colours are the custom properties of
// DiagrammfarbenCss, so that the page's colour scheme chooses light or dark ones. Its values
// follow as a table that opens on demand, unless `werte` names the id of an element of the page
// that holds them already, which then describes the chart.
std::string DiagrammHtml(const Diagramm& d, const std::string& werte = {});

// The style sheet's rules for the charts' shapes and texts.
std::string DiagrammCss();

// The chart colours as custom properties for a style sheet ("--f0:#ffffff;..."), light or dark.
std::string DiagrammfarbenCss(bool dunkel);

// The table course of a class for a web page: the chart of the places and the chart of the ring
// averages after each round.
std::string VerlaufsdiagrammeHtml(const Klassenverlauf& v);

// What changed since the last import, as the window "Was ist neu?" copies it (UTF-8 text).
std::string AenderungenHtml(const Vergleich& v, const std::string& gauname);

} // namespace zsf
