#pragma once

#include "export/html.h"
#include "export/kalender.h"
#include "views/steuerelemente.h"

#include <functional>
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

// The encounters list of a round and its page.
struct Uebersichtsrunde {
    int durchgang = 1;
    const ListView* begegnungen = nullptr;
    std::string seite;
};

// What the dashboard shows of a discipline, taken from its views. Links lead from the page that
// shows it; an empty one stands for a page the site does not have.
struct Uebersichtsdisziplin {
    std::string name;                  // Windows-1252
    std::string index;                 // its index; empty on that page itself
    int durchgang = 1;                 // the latest round with results
    const ListView* tabelle = nullptr; // the team tables after that round; none without rounds
    std::string tabellenseite;
    // That round and those before it, latest first, as far as a class had its last results there.
    std::vector<Uebersichtsrunde> runden;
    std::vector<Uebersichtsklasse> klassen;  // the classes shown, in the order of the selectors
    std::span<const Kalendertermin> termine; // the dated encounters of the discipline
    // Where the names of a list of the dashboard lead; none without.
    std::function<Zellverweis(const ListView&)> verweise;
};

// Whether the class has an encounter with rings in the list of a round.
bool KlasseHatErgebnis(const ListView& begegnungen, const std::string& klasse);

// The discipline's block of the dashboard (HTML): a card per class with the first places of its
// team table after the latest round (Rang, Mannschaft, Punkte as the table shows them), the
// encounters with a result of the class's latest round with results, and the date and pairings
// of the round after that where the file dates it; before the class's first result only the
// dates of round 1. Nothing without classes.
std::string UebersichtHtml(const Uebersichtsdisziplin& d);

// A few headlines of what changed since the last import (new leaders, how many results and
// corrections came) and the link to the page of all changes, `seite`.
std::string NeuigkeitenHtml(const Vergleich& v, const std::string& seite);

} // namespace zsf
