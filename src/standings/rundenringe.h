#pragma once

#include "storage/gruppenlesung.h"

namespace zsf {

// The rings of each team of a discipline in one round: the `Ringerg` of the team's first result
// row of the round in its class, 0 without one. Asked for pairing after pairing; the round's
// team results are read once.
class Rundenringe {
public:
    Rundenringe(const Datenbank& db, int disznr, int runde);

    int Fuer(int mklnr, int vrnr, int rmschnr);

private:
    Gruppenlesung alle_;
};

} // namespace zsf
