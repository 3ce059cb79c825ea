#pragma once

#include "storage/gruppenlesung.h"

#include <memory>

namespace zsf {

// The rings of each team of a class in each round as the line-ups show them: the first distinct
// `Ringerg` of the team's rows of the round, 0 without one. The class's team results are read
// once for all its rounds and kept with the answers of the database.
class Klassenringe {
public:
    Klassenringe(const Datenbank& db, int disznr, int mklnr);

    int Fuer(int vrnr, int rmschnr, int runde) const;

private:
    // Kept values are read-only; the reading at the first call is not.
    struct Alle {
        mutable Gruppenlesung lesung;
    };
    std::shared_ptr<const Alle> alle_;
};

} // namespace zsf
