#pragma once

#include "storage/gruppenlesung.h"

namespace zsf {

// The distinct `Schnr`, `Ringerg`, `Mschflag` of the shooters of a team in one round of a class,
// team shooters first. The class's results are read once for all its teams, through the class
// rather than the round, whose results come from every class.
class Aufstellungsergebnisse {
public:
    Aufstellungsergebnisse(const Datenbank& db, int disznr, int runde, int mklnr);

    Abfrageergebnis Fuer(int vrnr, int mschnr) { return alle_.Fuer(vrnr, mschnr, runde_); }

private:
    int runde_;
    Gruppenlesung alle_;
};

} // namespace zsf
