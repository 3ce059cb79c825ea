#pragma once

#include "storage/datenbank.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace zsf {

// The active shooters (distinct pass number and name) in the order of the database, and where
// each pass number stands among them: the shooters an individual ranking by average lists.
struct AktiveSchuetzen {
    Abfrageergebnis zeilen;
    std::unordered_map<long, std::vector<int>> zeilenJePassnr;
};

// All of them, kept with the database's lookups.
std::shared_ptr<const AktiveSchuetzen> AlleAktivenSchuetzen(const Datenbank& db);

// Of one class only the active shooters whose pass number reads as one with a result in the
// class: no other shooter has a result to rank.
AktiveSchuetzen AktiveSchuetzenDerKlasse(const Datenbank& db, int mklnr, int disznr);

} // namespace zsf
