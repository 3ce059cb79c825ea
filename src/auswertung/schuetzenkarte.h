#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zsf {

class Datenbank;

// One result of the shooter, with where it leaves the shooter in the individual rankings by
// average after its round. Texts in Windows-1252, as stored; rings in tenths.
struct Kartenergebnis {
    int durchgang = 0;
    std::string datum; // of the round in the result's class, empty without one
    std::int32_t ringe = 0;
    bool mannschaftswertung = false; // shot as a member of the team (it counted for the team)
    std::string mannschaft;          // display name of the team, empty for an unknown club
    std::string klasse;              // empty for a class the file does not define
    // The average up to this round over the results above 0, as the ranking computes it; 0
    // without such a result.
    float schnitt = 0;
    // Places in the ranking of all classes and of the result's class after this round, as the
    // individual results tab shows them by average with at least 1 result and 1 ring: tied
    // shooters share the place. 0 when the shooter does not stand in that ranking.
    int platz_gesamt = 0;
    int platz_klasse = 0;
};

// The shooter's season in one discipline.
struct Kartendisziplin {
    int disznr = 0;
    std::string bezeichnung;
    bool zehntel = false; // ring values with tenths
    // The shooter's teams with their classes, "SV Tell II (Kreisliga)", in the order of the
    // first result for each.
    std::vector<std::string> mannschaften;
    std::vector<Kartenergebnis> ergebnisse; // by round
    // Over the results above 0; all 0 without one.
    int anzahl = 0;
    std::int32_t bestes = 0;
    std::int32_t schlechtestes = 0;
    float schnitt = 0;
};

// A shooter's card: who they are and their results in every discipline (or in one).
struct Schuetzenkarte {
    long long passnr = 0;
    long long vrnr = 0;
    std::string name;
    std::string verein;
    bool aktiv = false;
    std::vector<Kartendisziplin> disziplinen; // by discipline number; empty without results
};

// A card, or why there is none (a German sentence in Windows-1252).
struct Kartenanfrage {
    std::optional<Schuetzenkarte> karte;
    std::string fehler;
};

// The card of the shooter with the pass number, in the club `vrnr` (needed only when the pass
// number belongs to more than one club), for every discipline or only `disznr`.
// Reads in one read transaction; dates of birth and gender are not read.
Kartenanfrage SchuetzenkarteErstellen(Datenbank& db, long long passnr,
                                      std::optional<long long> vrnr,
                                      std::optional<int> disznr = std::nullopt);

// Ring values as the views show them: "372.5" with tenths, otherwise whole rings ("372").
std::string KartenRingtext(std::int32_t ringe, bool zehntel);
// An average in tenths as the views show it, "371.25".
std::string KartenSchnitttext(float schnitt);
// "1 Ergebnis", "8 Ergebnisse".
std::string KartenAnzahltext(int anzahl);
// A place, empty for none.
std::string KartenPlatztext(int platz);

} // namespace zsf
