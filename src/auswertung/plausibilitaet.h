#pragma once

#include <string>
#include <vector>

namespace zsf {

class Datenbank;

enum class Schwere { Fehler, Hinweis };

// One thing in the results that does not fit. Texts in Windows-1252.
struct Befund {
    Schwere schwere = Schwere::Fehler;
    std::string art;       // the kind of check, "Mannschaftssumme", ...
    int disznr = -1;       // -1: of no discipline
    std::string disziplin; // its designation
    int mklnr = 0;         // 0: of no class
    std::string klasse;
    int durchgang = 0;      // 0: of no round
    std::string mannschaft; // the team or club concerned, empty for none
    long long passnr = 0;   // the shooter concerned, 0 for none
    std::string name;
    std::string satz; // what is wrong and which values disagree
};

// Checks the results against each other, independently of what entered them: team results
// against their shooters' results, shooters in two teams, duplicate results, results outside
// the classes, clubs, teams, shooters and rounds the file defines, missing results and
// pairings, points against rings, impossible ring values, too many shooters. Sorted by
// severity (errors first), discipline, class and round.
std::vector<Befund> PlausibilitaetPruefen(Datenbank& db);

// The findings of kind "Fehler".
int AnzahlFehler(const std::vector<Befund>& befunde);

// The line the success box of an import gains when the imported data hold errors ("Die Datei
// enthält 3 Unstimmigkeiten (Auswertung > Plausibilität)."), empty when they hold none.
std::string UnstimmigkeitenZeile(Datenbank& db);

} // namespace zsf
