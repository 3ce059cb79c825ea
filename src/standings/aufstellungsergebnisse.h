#pragma once

#include "storage/gruppenlesung.h"

#include <memory>

namespace zsf {

// The distinct `Schnr`, `Ringerg`, `Mschflag` of the shooters of a team in one round of a class,
// team shooters first. The class's results are read once for all its teams and rounds, through
// the class rather than the round, whose results come from every class, and kept with the
// answers of the database, so that the line-ups of the class's other rounds read nothing more.
class Aufstellungsergebnisse {
public:
    Aufstellungsergebnisse(const Datenbank& db, int disznr, int runde, int mklnr);

    Abfrageergebnis Fuer(int vrnr, int mschnr) { return alle_->lesung.Fuer(vrnr, mschnr, runde_); }

private:
    // Kept values are read-only; the reading at the first call is not.
    struct Klassenaufstellungen {
        mutable Gruppenlesung lesung;
    };
    int runde_;
    std::shared_ptr<const Klassenaufstellungen> alle_;
};

} // namespace zsf
