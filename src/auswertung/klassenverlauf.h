#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zsf {

class Datenbank;
class Tabellenverlauf;

// Where a team stands in the table of its class after one round.
struct Verlaufsstand {
    int platz = 0; // 1 at the top, no shared places, as the team tables show them
    int pluspunkte = 0;
    int minuspunkte = 0;
    int ringe = 0;         // tenths
    float ringschnitt = 0; // tenths
};

// A team over the rounds, one state per round from the first.
struct Mannschaftsverlauf {
    int vrnr = 0;
    int rmschnr = 0;
    std::string name; // display name, Windows-1252
    std::vector<Verlaufsstand> staende;
};

// How the table of a class developed: after each round up to the latest with a team result,
// each table the team tables show after that round. Teams in start order.
struct Klassenverlauf {
    int disznr = 0;
    int mklnr = 0;
    std::string klasse;
    bool zehntel = false;
    int runden = 0; // 0: no results yet
    std::vector<Mannschaftsverlauf> mannschaften;
};

// The course of the class named `klname` (Windows-1252) of the discipline; nothing when the
// discipline has no such class. The tables come from one read of the class's team results.
std::optional<Klassenverlauf> KlassenverlaufBerechnen(Datenbank& db, int disznr,
                                                      const std::string& klname);
// The same from the tables of the discipline's classes already at hand, for many classes of it.
std::optional<Klassenverlauf> KlassenverlaufBerechnen(Datenbank& db, Tabellenverlauf& tabellen,
                                                      int disznr, const std::string& klname);

// The names of the discipline's classes, by class number.
std::vector<std::string> KlassennamenLesen(Datenbank& db, int disznr);

// The numbers behind the course as tab-separated text (Windows-1252, "\r\n"): a heading, then
// per round the teams in table order with round, team, place, points and ring average;
// "Noch keine Ergebnisse." without rounds.
std::string KlassenverlaufText(const Klassenverlauf& v);

} // namespace zsf
