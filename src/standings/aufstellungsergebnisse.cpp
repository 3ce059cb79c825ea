/*
 * Describes one grouped reading of a class's results, keyed by club, team and round, and the
 * single query that answers for one team alone.
 */
#include "standings/aufstellungsergebnisse.h"

namespace zsf {

Aufstellungsergebnisse::Aufstellungsergebnisse(const Datenbank& db, int disznr, int runde,
                                               int mklnr)
    : runde_(runde),
      alle_(db,
            {.alle = "SELECT Schnr, Ringerg, Mschflag, Vrnr, Mschnr, Ergnr FROM Schuetzenerg WHERE "
                     "Disznr=? AND Mschklnr=? ;",
             .parameter = Zahlparameter(disznr, mklnr),
             .tabelle = "Schuetzenerg",
             .schluesselspalten = {"Vrnr", "Mschnr", "Ergnr"},
             .spalten = 3,
             .sortierspalte = 2,
             .absteigend = true,
             .unterschieden = true},
            [&db, disznr, runde, mklnr](const Gruppenschluessel& mannschaft) {
                // Must give the same columns, distinctness and order as the description above. The
                // round comes from the capture, not from the key's third part; both agree because
                // Fuer() always passes runde_.
                return db.Abfragen(
                    "SELECT DISTINCT Schnr, Ringerg, Mschflag FROM Schuetzenerg WHERE Disznr=? "
                    "AND Ergnr=? AND Mschklnr=? AND Vrnr=? AND Mschnr=? ORDER BY Mschflag DESC;",
                    Zahlparameter(disznr, runde, mklnr, mannschaft[0], mannschaft[1]));
            }) {}

} // namespace zsf
