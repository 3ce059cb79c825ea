#pragma once

#include "auswertung/termindatum.h"

#include <functional>
#include <string>
#include <vector>

namespace zsf {

class Datenbank;
struct Programmzustand;

// One encounter with its round's date. Texts in Windows-1252.
struct Kalendertermin {
    int mklnr = 0, durchgang = 0;
    std::string klasse;
    long long heimvrnr = 0, heimmschnr = 0, gastvrnr = 0, gastmschnr = 0;
    std::string heim, gast; // the teams' display names
    Termindatum datum;
};

// The dated encounters of one discipline, by class, round and the file's order of pairings.
// Rounds without a readable date are left out (the plausibility check names them).
struct Kalender {
    int disznr = 0;
    std::string disziplin;
    std::string kennung; // the league and season, the same in every export: part of each UID
    std::string dtstamp; // "20261002T000000Z"
    std::vector<Kalendertermin> termine;
};

// `gau` is the district's name, `datenstand` the data date of the file ("02.10.2026"), which
// every event carries as its time stamp so that an export of the same data writes the same
// bytes; where it cannot be read, the time of the export.
Kalender KalenderLesen(const Datenbank& db, int disznr, const std::string& gau,
                       const std::string& datenstand);

// The same for the season that `z` shows, with its district and data date.
Kalender KalenderLesen(const Programmzustand& z, int disznr);

using Terminauswahl = std::function<bool(const Kalendertermin&)>;
Terminauswahl TermineDerKlasse(const std::string& klasse);
Terminauswahl TermineDesVereins(long long vrnr);

// The iCalendar file (RFC 5545) of the chosen encounters, named `name` (Windows-1252): UTF-8,
// CRLF, lines folded at 75 octets; all-day events unless the date gives a time, which is taken
// as local time.
std::string IcsText(const Kalender& kalender, const std::string& name,
                    const Terminauswahl& auswahl);

} // namespace zsf
