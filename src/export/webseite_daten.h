#pragma once

#include "views/steuerelemente.h"

#include <string>
#include <vector>

namespace zsf {

struct Kalender;

// The data of a discipline's folder for sites that draw their own tables (docs/webdaten.md).
inline constexpr const char* kDatendatei = "daten.json";

// What the data of a discipline are made from, as its views show them. Texts in Windows-1252.
struct Webdatenquelle {
    std::string disziplin, kopfzeile, leiterzeile, datenstand;
    int durchgang = 0;                  // the latest round with results
    ListView tabellen;                  // the team tables after that round, all classes
    std::string einzeltitel;            // what the individual ranking shows
    ListView einzel;                    // the individual ranking of all classes
    std::vector<ListView> begegnungen;  // the encounters of round 1, 2, ...
    const Kalender* kalender = nullptr; // the dated encounters
};

// The data as JSON (UTF-8): the team table of each class, the individual ranking, the encounters
// of each round, each list with the captions of its shown columns and a row per item, without
// the empty rows between the classes; the cells without the blanks that align them, a column
// whose cells are all numbers (or empty) as numbers with the digits the view shows, empty cells
// as null; and the dated encounters.
std::string WebdatenJson(const Webdatenquelle& q);

} // namespace zsf
