#pragma once

#include "storage/gruppenlesung.h"

#include <string>

namespace zsf {

// The name a shooter bears in a club: the last of the distinct names of the shooter's rows in
// that club, empty without rows. Asked for row after row of the round ranking; for the long
// ranking of all classes the shooters are read once, otherwise one by one.
class Schuetzennamen {
public:
    Schuetzennamen(const Datenbank& db, bool alleLesen);

    // Whether the shooter has a row in the club.
    bool Fuer(long passnr, long vrnr, std::string& name);

private:
    const Datenbank& db_;
    bool alleLesen_;
    Gruppenlesung alle_;
};

} // namespace zsf
