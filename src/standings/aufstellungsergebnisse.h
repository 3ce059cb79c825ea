#pragma once

#include "storage/gruppenlesung.h"

namespace zsf {

// The distinct `Schnr`, `Ringerg`, `Mschflag` of the shooters of a team in one round of a class,
// team shooters first. The class's results of the round are read once for all its teams.
class Aufstellungsergebnisse {
public:
    Aufstellungsergebnisse(const Datenbank& db, int disznr, int runde, int mklnr);

    Abfrageergebnis Fuer(int vrnr, int mschnr) { return alle_.Fuer(vrnr, mschnr); }

private:
    Gruppenlesung alle_;
};

} // namespace zsf
