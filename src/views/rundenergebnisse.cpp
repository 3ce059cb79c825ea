#include "views/rundenergebnisse.h"

namespace zsf {

Rundenergebnisse::Rundenergebnisse(const Datenbank& db, int disznr, int mklnr)
    : db_(db), disznr_(disznr), mklnr_(mklnr),
      alle_(db,
            {.alle = "SELECT Ringerg, Ergnr, Schnr, Vrnr FROM Schuetzenerg WHERE Disznr=? ;",
             .parameter = Zahlparameter(disznr),
             .tabelle = "Schuetzenerg",
             .schluesselspalten = {"Schnr", "Vrnr"},
             .spalten = 2,
             .sortierspalte = 1,
             .absteigend = false,
             .unterschieden = false},
            [&db, disznr](const Gruppenschluessel& schuetze) {
                return db.Abfragen("SELECT Ringerg, Ergnr FROM Schuetzenerg WHERE Disznr=? AND "
                                   "Schnr=? AND Vrnr=? ORDER BY Ergnr ASC ;",
                                   Zahlparameter(disznr, schuetze[0], schuetze[1]));
            }) {}

Abfrageergebnis Rundenergebnisse::Fuer(long schnr, int vrnr) {
    if (mklnr_ <= 0)
        return alle_.Fuer(schnr, vrnr);
    return db_.Abfragen("SELECT Ringerg, Ergnr FROM Schuetzenerg WHERE Disznr=? AND Schnr=? "
                        "AND Mschklnr=? AND Vrnr=? ORDER BY Ergnr ASC ;",
                        Zahlparameter(disznr_, schnr, mklnr_, vrnr));
}

} // namespace zsf
