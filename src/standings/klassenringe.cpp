/*
 * Looks up a team's rings in a round from one grouped reading of the class's team results, which
 * objects for the same discipline and class share.
 */
#include "standings/klassenringe.h"

#include "storage/sprintf.h"

namespace zsf {

Klassenringe::Klassenringe(const Datenbank& db, int disznr, int mklnr)
    : alle_(db.Abgeleitet<Alle>(Sprintf("Klassenringe %d %d", disznr, mklnr), [&db, disznr, mklnr] {
          return Alle{Gruppenlesung(
              db,
              {.alle = "SELECT Ringerg, Vrnr, Rmschnr, Ergnr FROM Mscherg WHERE Disznr=? AND "
                       "Mklnr=? ;",
               .parameter = Zahlparameter(disznr, mklnr),
               .tabelle = "Mscherg",
               .schluesselspalten = {"Vrnr", "Rmschnr", "Ergnr"},
               .spalten = 1,
               .sortierspalte = -1,
               .absteigend = false,
               .unterschieden = true},
              // The team and the round.
              [&db, disznr, mklnr](const Gruppenschluessel& gruppe) {
                  // No ORDER BY here matches sortierspalte -1 above; sorting just one of them
                  // could change which score comes first.
                  return db.Abfragen("SELECT DISTINCT Ringerg FROM Mscherg WHERE Mklnr=? AND "
                                     "Vrnr=? AND Rmschnr=? AND Disznr=? AND Ergnr=? ;",
                                     Zahlparameter(mklnr, gruppe[0], gruppe[1], disznr, gruppe[2]));
              })};
      })) {}

int Klassenringe::Fuer(int vrnr, int rmschnr, int runde) const {
    // The arguments must keep the order of schluesselspalten: Vrnr, Rmschnr, Ergnr. Swapped
    // numbers would still compile but pick another group.
    const auto ergebnis = alle_->lesung.Fuer(vrnr, rmschnr, runde);
    return ergebnis.Leer() ? 0 : ergebnis.Int(0, 0);
}

} // namespace zsf
