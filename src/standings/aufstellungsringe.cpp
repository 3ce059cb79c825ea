#include "standings/aufstellungsringe.h"

#include "storage/sprintf.h"

namespace zsf {

Aufstellungsringe::Aufstellungsringe(const Datenbank& db, int disznr)
    : alle_(db.Abgeleitet<Alle>(Sprintf("Aufstellungsringe %d", disznr), [&db, disznr] {
          // A team's rows in the order of the table, the round beside the rings: the first of
          // the round is the first that DISTINCT gives.
          return Alle{Gruppenlesung(
              db,
              {.alle = "SELECT Ringerg, Ergnr, Mklnr, Vrnr, Rmschnr FROM Mscherg WHERE Disznr=? ;",
               .parameter = Zahlparameter(disznr),
               .tabelle = "Mscherg",
               .schluesselspalten = {"Mklnr", "Vrnr", "Rmschnr"},
               .spalten = 2,
               .sortierspalte = -1,
               .absteigend = false,
               .unterschieden = false},
              [&db, disznr](const Gruppenschluessel& mannschaft) {
                  return db.Abfragen(
                      "SELECT Ringerg, Ergnr FROM Mscherg WHERE Mklnr=? AND Vrnr=? "
                      "AND Rmschnr=? AND Disznr=? ;",
                      Zahlparameter(mannschaft[0], mannschaft[1], mannschaft[2], disznr));
              })};
      })) {}

int Aufstellungsringe::Fuer(int mklnr, int vrnr, int rmschnr, int runde) const {
    const auto zeilen = alle_->lesung.Fuer(mklnr, vrnr, rmschnr);
    for (int z = 0; z < zeilen.Zeilen(); ++z)
        if (zeilen.Zahl(z, 1) == runde)
            return zeilen.Int(z, 0);
    return 0;
}

} // namespace zsf
