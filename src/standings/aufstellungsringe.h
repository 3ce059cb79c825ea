#pragma once

#include "storage/gruppenlesung.h"

#include <memory>

namespace zsf {

// The rings of a team of a class in a round as the line-ups show them: the first distinct
// `Ringerg` of the team's rows of the round in the class, 0 without one. The team results of the
// discipline are read once for all its classes and rounds and kept with the answers of the
// database.
class Aufstellungsringe {
public:
    Aufstellungsringe(const Datenbank& db, int disznr);

    int Fuer(int mklnr, int vrnr, int rmschnr, int runde) const;

private:
    // Kept values are read-only; the reading at the first call is not.
    struct Alle {
        mutable Gruppenlesung lesung;
    };
    std::shared_ptr<const Alle> alle_;
};

} // namespace zsf
