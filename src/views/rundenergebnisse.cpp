/*
 * Supplies a shooter's results for one club to rankings that ask row after row. AlleErgebnisse
 * describes the query for the whole discipline or class, ErgebnisseAbfragen asks for a single
 * shooter, and the constructor hands both to `alle_`, which answers Fuer.
 */
#include "views/rundenergebnisse.h"

#include <string>

namespace zsf {
namespace {

// Columns, filter and order have to match AlleErgebnisse, as both stand for the same results.
Abfrageergebnis ErgebnisseAbfragen(const Datenbank& db, int disznr, int mklnr, long long schnr,
                                   long long vrnr) {
    if (mklnr <= 0)
        return db.Abfragen("SELECT Ringerg, Ergnr FROM Schuetzenerg WHERE Disznr=? AND "
                           "Schnr=? AND Vrnr=? ORDER BY Ergnr ASC ;",
                           Zahlparameter(disznr, schnr, vrnr));
    return db.Abfragen("SELECT Ringerg, Ergnr FROM Schuetzenerg WHERE Disznr=? AND Schnr=? "
                       "AND Mschklnr=? AND Vrnr=? ORDER BY Ergnr ASC ;",
                       Zahlparameter(disznr, schnr, mklnr, vrnr));
}

// The first two columns are the result, the last two the key. The text has no ORDER BY;
// `sortierspalte` 1, counted from 0, names Ergnr instead.
Gruppenabfrage AlleErgebnisse(int disznr, int mklnr) {
    static const std::string kSpalten =
        "SELECT Ringerg, Ergnr, Schnr, Vrnr FROM Schuetzenerg WHERE Disznr=? ";
    return {.alle = mklnr > 0 ? kSpalten + "AND Mschklnr=? ;" : kSpalten + ";",
            .parameter = mklnr > 0 ? Zahlparameter(disznr, mklnr) : Zahlparameter(disznr),
            .tabelle = "Schuetzenerg",
            .schluesselspalten = {"Schnr", "Vrnr"},
            .spalten = 2,
            .sortierspalte = 1,
            .absteigend = false,
            .unterschieden = false};
}

} // namespace

Rundenergebnisse::Rundenergebnisse(const Datenbank& db, int disznr, int mklnr)
    : alle_(db, AlleErgebnisse(disznr, mklnr),
            [&db, disznr, mklnr](const Gruppenschluessel& schuetze) {
                // The key holds Schnr, then Vrnr, in the order of `schluesselspalten` and of the
                // arguments in Fuer. `db` is captured by reference and must outlive this function
                // object.
                return ErgebnisseAbfragen(db, disznr, mklnr, schuetze[0], schuetze[1]);
            }) {}

Abfrageergebnis Rundenergebnisse::Fuer(long schnr, int vrnr) {
    return alle_.Fuer(schnr, vrnr);
}

} // namespace zsf
