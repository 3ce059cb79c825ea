#pragma once

#include "auswertung/kartenplaetze.h"
#include "views/steuerelemente.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace zsf {

class Datenbank;
class Ergebnisbestand;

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
    bool operator==(const Kartenergebnis&) const = default;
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
    bool operator==(const Kartendisziplin&) const = default;
};

// A shooter's card: who they are and their results in every discipline (or in one).
struct Schuetzenkarte {
    long long passnr = 0;
    long long vrnr = 0;
    std::string name;
    std::string verein;
    bool aktiv = false;
    std::vector<Kartendisziplin> disziplinen; // by discipline number; empty without results
    bool operator==(const Schuetzenkarte&) const = default;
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

// A shooter who has a card with results.
struct Karteneintrag {
    long long passnr = 0;
    long long vrnr = 0;
    std::string name; // Windows-1252
};

// The rankings of the cards that several files of cards on several threads share, each worked
// out once; for files of cards that share their results, in the same read state of one file.
struct Kartenranglisten {
    std::mutex sperre;
    // By discipline and class.
    std::map<std::pair<int, int>, std::unique_ptr<Kartenrangliste>> ranglisten;
};

// The cards of many shooters, each as `SchuetzenkarteErstellen` makes it, from what all of them
// need read once: the results of the disciplines, the active shooters and the rankings after
// each round. It holds a read transaction while it lives, so all its cards show the same data.
class Kartei {
public:
    // For the shooters of every discipline, or mainly of `disziplinen`: a card reaching into
    // another discipline reads that discipline's results for itself. With `ergebnisse` (what
    // another file of cards read from the same file) those are not read again, with `ranglisten`
    // the rankings worked out from them are shared as well.
    explicit Kartei(Datenbank& db, std::optional<std::set<long long>> disziplinen = std::nullopt,
                    std::shared_ptr<const Ergebnisbestand> ergebnisse = nullptr,
                    std::shared_ptr<Kartenranglisten> ranglisten = nullptr);
    ~Kartei();
    Kartei(const Kartei&) = delete;
    Kartei& operator=(const Kartei&) = delete;

    Kartenanfrage Karte(long long passnr, std::optional<long long> vrnr,
                        std::optional<int> disznr = std::nullopt);

    // Every shooter whose card has results, with the club the card is for (a pass number of
    // several clubs has a card for each club it shot for), by club and name as the alphabet
    // orders them (accents and case aside).
    std::vector<Karteneintrag> Eintraege() const;

    // The results of the disciplines read in one pass for the rankings, read now if not yet;
    // nothing where the rankings read them otherwise. Other threads may read them at once.
    std::shared_ptr<const Ergebnisbestand> Ergebnisse();

private:
    struct Daten;
    std::unique_ptr<Daten> d_;
};

// The columns of a card's results and the cells of a result in their order, as the card shows
// them.
struct Kartenspalte {
    const char* kopf;
    Ausrichtung ausrichtung;
};
extern const std::array<Kartenspalte, 9> kKartenspalten;
std::array<std::string, 9> KartenZellen(const Kartenergebnis& e, bool zehntel);
// "Bestes: 390  Schlechtestes: 370  Schnitt: 380.00 (3 Ergebnisse)", or "Keine Ergebnisse."
// without a result above 0.
std::string KartenZusammenfassung(const Kartendisziplin& d);

// Ring values as the views show them: "372.5" with tenths, otherwise whole rings ("372").
std::string KartenRingtext(std::int32_t ringe, bool zehntel);
// An average in tenths as the views show it, "371.25".
std::string KartenSchnitttext(float schnitt);
// "1 Ergebnis", "8 Ergebnisse".
std::string KartenAnzahltext(int anzahl);
// A place, empty for none.
std::string KartenPlatztext(int platz);

} // namespace zsf
