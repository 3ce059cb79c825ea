/*
 * Reads the pairings of a round and turns them into the name and score cells that several
 * clipboard texts share. A pairing carries only numbers; the team names are looked up each time
 * its text is built.
 */
#include "clipboard/paarungen.h"

#include "standings/mschname.h"
#include "views/klassen_ergebnisse_listen.h"
#include "zustand/programmzustand.h"

namespace zsf {

std::vector<Gegnerpaar> GegnerpaareLesen(const Programmzustand& z, const std::string& abfrage) {
    const auto e = z.db.Abfragen(abfrage);
    std::vector<Gegnerpaar> paarungen;
    for (int r = 0; r < e.Zeilen(); ++r)
        paarungen.push_back({e.Int(r, 0), e.Int(r, 1), e.Int(r, 2), e.Int(r, 3)});
    return paarungen;
}

std::string Paarungstext(const Programmzustand& z, const Gegnerpaar& p) {
    return MschName(z, p.heimvrnr, p.heimmschnr) + " - " + MschName(z, p.gastvrnr, p.gastmschnr);
}

std::string Paarungsergebnis(int zehntelflag, int heim, int gast) {
    // One score is enough: 2857 against 0 still writes both sides.
    if (heim <= 0 && gast <= 0)
        return "";
    return Paarungsringe(zehntelflag, heim, gast, "%6.1f - %6.1f", "%d - %d");
}

} // namespace zsf
