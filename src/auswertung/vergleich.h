#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace zsf {

class Datenbank;

enum class Aenderungsart {
    Korrektur, // the same shooter or team, round and class with other rings (or points)
    NeuesErgebnis,
    EntferntesErgebnis,
    NeuerSchuetze,
    EntfernterSchuetze,
    NeueMannschaft,
    EntfernteMannschaft,
    NeuePaarung,
    EntferntePaarung,
    Termin,        // a round's date changed, came or went
    Tabellenplatz, // a team's place in its class's table
    NeuerTabellenfuehrer,
};

// One change between two states of the results. Texts in Windows-1252.
struct Aenderung {
    Aenderungsart art = Aenderungsart::Korrektur;
    int disznr = -1;         // -1: of no discipline (the shooters)
    int mklnr = 0;           // the class; 0 for changes of the whole discipline
    int durchgang = 0;       // 0: of no round
    bool mannschaft = false; // a team's result rather than a shooter's
    std::string wer;         // the shooter ("Tell, Anna (11, SV Tell)"), the team or the pairing
    std::string alt;         // the value before (rings, date, place), empty where there was none
    std::string neu;         // the value now
    int punkte = 0;          // table places: the change of plus points
    // A shooter's change: the pass number and the name that `wer` begins with.
    long long passnr = 0;
    std::string name;
};

// What changed from one state (the base) to the other, or why the two cannot be compared.
struct Vergleich {
    std::string fehler; // one German sentence; nothing else is then given
    std::string datenstand_alt;
    std::string datenstand_neu;
    std::map<int, std::string> disziplinen;             // number -> designation and season
    std::map<std::pair<int, int>, std::string> klassen; // (discipline, class) -> name
    // By discipline, class, kind (corrections first), round and who.
    std::vector<Aenderung> aenderungen;
};

// Compares the base `alt` with `neu`, both read-only. Of duplicated rows the first counts, as the
// views read them. Results of 0 rings are no results, as the import drops them.
Vergleich DatenbankenVergleichen(Datenbank& alt, Datenbank& neu);

// Compares the working database `db` at `dbpfad` with the base the last import kept; without a
// base the comparison holds only the sentence that says so.
Vergleich MitVergleichsbasisVergleichen(Datenbank& db, const std::filesystem::path& dbpfad);

} // namespace zsf
