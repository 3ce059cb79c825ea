#pragma once

#include "export/kalender.h"
#include "views/steuerelemente.h"

#include <span>
#include <string>
#include <vector>

namespace zsf {

struct Vergleich;

// A class on the dashboard: its name (Windows-1252) and its page.
struct Uebersichtsklasse {
    std::string name;
    std::string seite;
};

// What the dashboard shows of a discipline, taken from its views. Links lead from the page that
// shows it; an empty one stands for a page the site does not have.
struct Uebersichtsdisziplin {
    std::string name;                      // Windows-1252
    std::string index;                     // its index; empty on that page itself
    int durchgang = 1;                     // the latest round with results
    const ListView* tabelle = nullptr;     // the team tables after that round; none without rounds
    const ListView* begegnungen = nullptr; // the encounters of that round
    std::string tabellenseite, begegnungsseite;
    std::vector<Uebersichtsklasse> klassen;  // the classes shown, in the order of the selectors
    std::span<const Kalendertermin> termine; // the dated encounters of the discipline
};

// The discipline's block of the dashboard (HTML): a card per class with the first places of its
// team table after the latest round (Rang, Mannschaft, Punkte as the table shows them), the
// encounters of that round that have a result, and the date and pairings of the next round
// where the file dates it. Before the first result only the dates of round 1. Nothing without
// classes.
std::string UebersichtHtml(const Uebersichtsdisziplin& d);

// A few headlines of what changed since the last import (new leaders, how many results and
// corrections came) and the link to the page of all changes, `seite`.
std::string NeuigkeitenHtml(const Vergleich& v, const std::string& seite);

} // namespace zsf
