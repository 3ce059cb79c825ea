#pragma once

#include <string>
#include <vector>

namespace zsf {

struct Diagrammpunkt {
    double x = 0;
    double y = 0;
};

// One line of a chart. Points in the order of x; a gap in x is bridged.
struct Diagrammreihe {
    std::string name; // Windows-1252
    std::vector<Diagrammpunkt> punkte;
};

struct Diagrammachse {
    std::string titel;
    double von = 0;
    double bis = 1;
    bool umgekehrt = false;   // the y axis with `von` at the top
    int nachkommastellen = 0; // of the marks; with none, marks stand on whole numbers only
};

enum class Beschriftung {
    Legende,   // names in a legend below the title
    Linienende // each name beside the last point of its line
};

// What a chart shows, independent of where it is drawn. Texts are Windows-1252.
struct Diagramm {
    std::string titel;
    Diagrammachse x;
    Diagrammachse y;
    std::vector<Diagrammreihe> reihen;
    Beschriftung beschriftung = Beschriftung::Legende;
    std::string leertext = "Noch keine Ergebnisse."; // shown when no line has a point
};

} // namespace zsf
