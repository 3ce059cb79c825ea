#pragma once

#include "beispiel/disziplinen.h"

#include <chrono>
#include <climits>
#include <string>
#include <vector>

namespace zsf {

// The demo season as plain data before it is written; members refer to each other by index.

struct Wettkampfleiter {
    int nr;
    std::string name, strasse, plz, ort, tel, fax, mail;
};

struct Verein {
    int nummer;
    std::string name;
    std::vector<int> schuetzen;
};

struct Schuetze {
    int passnr;
    int verein;
    std::string name;
    std::string gebdat;
    bool weiblich;
    int abgemeldetAb; // the round from which an inactive shooter no longer shoots; 0 = active
    std::vector<int> koennen; // per discipline, tenths
};

// A shooter's membership of a team, for rounds abRunde to bisRunde.
struct Kaderplatz {
    int schuetze;
    int abRunde = 1;
    int bisRunde = INT_MAX;
};

struct Mannschaft {
    int verein;
    bool damen = false;
    int rmschnr = 0;
    int klasse = -1;
    int staerke = 0;
    std::vector<Kaderplatz> kader;
};

inline constexpr int kFrei = -1; // the missing opponent of a bye

struct Paarung {
    int heim;
    int gast;
};

struct Klasse {
    std::string name;
    int stufe;                  // 0 is the top league; classes of one level are its groups
    bool damen;                 // the ladies' cup
    int schuetzenProMannschaft; // how many scores make the team score
    int sortflag;
    int groesse;                   // planned number of teams
    std::vector<int> mannschaften; // start order
    std::vector<std::vector<Paarung>> runden;
    std::vector<std::chrono::sys_days> termine;
};

struct Mschergebnis {
    int mannschaft;
    int runde;
    int ringe;
    int pluspunkte, minuspunkte, korrekturpunkte;
};

struct Schuetzenergebnis {
    int schuetze;
    int mannschaft;
    int runde;
    int ringe;
    int mschflag;
};

struct Disziplin {
    int nr;
    const Disziplinvorlage* vorlage;
    std::vector<Mannschaft> mannschaften;
    std::vector<Klasse> klassen;
    std::vector<Mschergebnis> mschergebnisse;
    std::vector<Schuetzenergebnis> schuetzenergebnisse;
};

struct Saison {
    std::string kreisname;
    std::string saisonname;
    std::chrono::sys_days saisonbeginn;
    std::chrono::sys_days datenstand;
    std::vector<Wettkampfleiter> wettkampfleiter;
    std::vector<Verein> vereine;
    std::vector<Schuetze> schuetzen;
    std::vector<Disziplin> disziplinen;
};

} // namespace zsf
