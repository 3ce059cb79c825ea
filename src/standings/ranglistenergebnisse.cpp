/*
 * Supplies the average ranking with the results of one shooter at a time. The constructor hands
 * the grouped reader two forms of the same request, one for all shooters and one for a single
 * shooter, and `Fuer` turns the rows it gets back into structs. Both forms must select the same
 * rows and value columns in the same order.
 */
#include "standings/ranglistenergebnisse.h"

#include <string>

namespace zsf {
namespace {

Gruppenabfrage AlleErgebnisse(int disznr, int mklnr) {
    static const std::string kSpalten =
        "SELECT Ergnr, Vrnr, Ringerg, Mschnr, Schnr FROM Schuetzenerg WHERE Disznr=? ";
    // `Schnr` is selected last, as the key behind the four value columns. `unterschieden` and sort
    // column 0 stand for the DISTINCT and ORDER BY Ergnr of the single query.
    return {.alle = mklnr > 0 ? kSpalten + "AND Mschklnr=? ;" : kSpalten + ";",
            .parameter = mklnr > 0 ? Zahlparameter(disznr, mklnr) : Zahlparameter(disznr),
            .tabelle = "Schuetzenerg",
            .schluesselspalten = {"Schnr"},
            .spalten = 4,
            .sortierspalte = 0,
            .absteigend = false,
            .unterschieden = true};
}

Abfrageergebnis ErgebnisseAbfragen(const Datenbank& db, int disznr, int mklnr, long long passnr) {
    // The shooter number is bound first here, while the query for all shooters begins with the
    // discipline.
    if (mklnr > 0)
        return db.Abfragen("SELECT DISTINCT Ergnr, Vrnr, Ringerg, Mschnr FROM Schuetzenerg WHERE "
                           "Schnr=? AND Disznr=? AND Mschklnr=? ORDER BY Ergnr;",
                           Zahlparameter(passnr, disznr, mklnr));
    return db.Abfragen("SELECT DISTINCT Ergnr, Vrnr, Ringerg, Mschnr FROM Schuetzenerg WHERE "
                       "Schnr=? AND Disznr=? ORDER BY Ergnr;",
                       Zahlparameter(passnr, disznr));
}

} // namespace

Ranglistenergebnisse::Ranglistenergebnisse(const Datenbank& db, int disznr, int mklnr)
    : alle_(db, AlleErgebnisse(disznr, mklnr),
            [&db, disznr, mklnr](const Gruppenschluessel& schuetze) {
                return ErgebnisseAbfragen(db, disznr, mklnr, schuetze[0]);
            }) {}

std::vector<Ranglistenergebnis> Ranglistenergebnisse::Fuer(long passnr) {
    const auto e = alle_.Fuer(passnr);
    std::vector<Ranglistenergebnis> ergebnisse;
    // Columns are taken by position, so the SELECT lists and the field order of
    // `Ranglistenergebnis` must change together.
    for (int r = 0; r < e.Zeilen(); ++r)
        ergebnisse.push_back({e.Int(r, 0), e.Int(r, 1), e.Int(r, 2), e.Int(r, 3)});
    return ergebnisse;
}

} // namespace zsf
