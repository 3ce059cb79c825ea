#pragma once

#include "standings/mschtabellen.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace zsf {

class Datenbank;
struct Programmzustand;

// Computes the team tables of every class of the discipline over rounds 1 to kampfindex + 1
// into `msch_tabellen`: teams rank by plus points, then fewer minus points, then rings, and
// otherwise keep their start order. Kampfindex -1 counts no round.
void MschTabellenBerechnen(Programmzustand& z, int kampfindex, int disznr);
// The same tables of any database, returned.
MschTabellen MschTabellenRechnen(Datenbank& db, int kampfindex, int disznr);

// The same for class `mklnr` alone: `msch_tabellen` then holds the table that
// MschTabellenBerechnen gives that class, and no other.
void MschTabelleBerechnen(Programmzustand& z, int mklnr, int kampfindex, int disznr);

// The tables of the classes of one discipline after any round, each equal to the table that
// MschTabellenBerechnen gives the class: the team results are read once for all rounds, the
// teams of a class once.
class Tabellenverlauf {
public:
    Tabellenverlauf(Datenbank& db, int disznr);
    ~Tabellenverlauf();
    Tabellenverlauf(const Tabellenverlauf&) = delete;
    Tabellenverlauf& operator=(const Tabellenverlauf&) = delete;

    // The class's table over rounds 1 to kampfindex + 1; empty for a class the discipline does
    // not define.
    std::vector<_mschtabellen> Nach(int mklnr, int kampfindex);
    // The highest round among the class's team results, as `max(Ergnr)` over its rows reads it
    // (0 without one); for classes whose numbers compare as numbers, all classes are read at once.
    long long LetzteRunde(int mklnr);

private:
    struct Daten;
    std::unique_ptr<Daten> d_;
};

} // namespace zsf
