/*
 * Looks up a team's rings in one fixed round, with a query for the whole round and an equivalent
 * one for a single team handed to the same grouped reader.
 */
#include "standings/rundenringe.h"

namespace zsf {

Rundenringe::Rundenringe(const Datenbank& db, int disznr, int runde)
    : alle_(db,
            {.alle = "SELECT Ringerg, Mklnr, Vrnr, Rmschnr FROM Mscherg WHERE Disznr=? AND "
                     "Ergnr=? ;",
             .parameter = Zahlparameter(disznr, runde),
             .tabelle = "Mscherg",
             .schluesselspalten = {"Mklnr", "Vrnr", "Rmschnr"},
             .spalten = 1,
             .sortierspalte = -1,
             .absteigend = false,
             .unterschieden = false},
            [&db, disznr, runde](const Gruppenschluessel& mannschaft) {
                // The parameters follow the key order class, club, team, which `Fuer` uses as
                // well.
                return db.Abfragen(
                    "SELECT Ringerg FROM Mscherg WHERE Mklnr=? AND Vrnr=? AND "
                    "Rmschnr=? AND Disznr=? AND Ergnr=? ;",
                    Zahlparameter(mannschaft[0], mannschaft[1], mannschaft[2], disznr, runde));
            }) {}

int Rundenringe::Fuer(int mklnr, int vrnr, int rmschnr) {
    const auto ergebnis = alle_.Fuer(mklnr, vrnr, rmschnr);
    // A missing row and a filed result of 0 rings look the same to the caller.
    return ergebnis.Leer() ? 0 : ergebnis.Int(0, 0);
}

} // namespace zsf
