/*
 * Prepares the line-up rows of one class: a single query covers the class in a discipline and is
 * grouped by team and round, beside a query for one group alone.
 */
#include "standings/aufstellungsergebnisse.h"

#include "storage/sprintf.h"

namespace zsf {

// The name under which the reading is kept leaves out the round, so objects for different rounds
// share it.
Aufstellungsergebnisse::Aufstellungsergebnisse(const Datenbank& db, int disznr, int runde,
                                               int mklnr)
    : runde_(runde),
      alle_(db.Abgeleitet<Klassenaufstellungen>(
          Sprintf("Aufstellungen %d %d", disznr, mklnr), [&db, disznr, mklnr] {
              return Klassenaufstellungen{Gruppenlesung(
                  db,
                  {.alle = "SELECT Schnr, Ringerg, Mschflag, Vrnr, Mschnr, Ergnr FROM "
                           "Schuetzenerg WHERE Disznr=? AND Mschklnr=? ;",
                   .parameter = Zahlparameter(disznr, mklnr),
                   .tabelle = "Schuetzenerg",
                   .schluesselspalten = {"Vrnr", "Mschnr", "Ergnr"},
                   .spalten = 3,
                   .sortierspalte = 2,
                   .absteigend = true,
                   .unterschieden = true},
                  // The team and the round.
                  [&db, disznr, mklnr](const Gruppenschluessel& gruppe) {
                      // Values are bound in the order of the placeholders, not of the key: the
                      // round, gruppe[2], comes second, before class and team.
                      return db.Abfragen(
                          "SELECT DISTINCT Schnr, Ringerg, Mschflag FROM "
                          "Schuetzenerg WHERE Disznr=? AND Ergnr=? AND Mschklnr=? "
                          "AND Vrnr=? AND Mschnr=? ORDER BY Mschflag DESC;",
                          Zahlparameter(disznr, gruppe[2], mklnr, gruppe[0], gruppe[1]));
                  })};
          })) {}

} // namespace zsf
