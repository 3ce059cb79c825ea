#pragma once

#include "storage/gruppenlesung.h"

namespace zsf {

// `Ringerg` and `Ergnr` of the results a ranked shooter shot for the club of the ranking row,
// by ascending round: in every class when `mklnr` is 0 or less, otherwise in that class only.
// Asked for row after row of a ranking; the results of the discipline, or of the class, are
// read once for all its shooters.
class Rundenergebnisse {
public:
    Rundenergebnisse(const Datenbank& db, int disznr, int mklnr);

    Abfrageergebnis Fuer(long schnr, int vrnr);

private:
    Gruppenlesung alle_;
};

} // namespace zsf
