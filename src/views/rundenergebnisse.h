#pragma once

#include "storage/gruppenlesung.h"

namespace zsf {

// `Ringerg` and `Ergnr` of the results a ranked shooter shot for the club of the ranking row,
// by ascending round: in every class when `mklnr` is 0 or less, otherwise in that class only.
// Asked for row after row of a ranking. The long ranking of all classes reads the results of
// the discipline once; the few shooters of one class are asked for one by one.
class Rundenergebnisse {
public:
    Rundenergebnisse(const Datenbank& db, int disznr, int mklnr);

    Abfrageergebnis Fuer(long schnr, int vrnr);

private:
    const Datenbank& db_;
    int disznr_;
    int mklnr_;
    Gruppenlesung alle_;
};

} // namespace zsf
