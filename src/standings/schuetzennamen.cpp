/*
 * Finds a shooter's name by pass number and club, either through a grouped reading of the shooter
 * table or by a query per call. The flag given to the constructor decides this for the object's
 * whole life.
 */
#include "standings/schuetzennamen.h"

namespace zsf {
namespace {

Abfrageergebnis NamenAbfragen(const Datenbank& db, long long passnr, long long vrnr) {
    return db.Abfragen("SELECT DISTINCT Name FROM Schuetzen WHERE Passnr=? AND VrNr=?;",
                       Zahlparameter(passnr, vrnr));
}

} // namespace

// `alle_` is set up in both modes, but `Fuer` consults it only when `alleLesen` is set.
Schuetzennamen::Schuetzennamen(const Datenbank& db, bool alleLesen)
    : db_(db), alleLesen_(alleLesen), alle_(db,
                                            {.alle = "SELECT Name, Passnr, VrNr FROM Schuetzen;",
                                             .tabelle = "Schuetzen",
                                             .schluesselspalten = {"Passnr", "VrNr"},
                                             .spalten = 1,
                                             .sortierspalte = -1,
                                             .absteigend = false,
                                             .unterschieden = true},
                                            [&db](const Gruppenschluessel& schuetze) {
                                                return NamenAbfragen(db, schuetze[0], schuetze[1]);
                                            }) {}

bool Schuetzennamen::Fuer(long passnr, long vrnr, std::string& name) {
    const auto namen = alleLesen_ ? alle_.Fuer(passnr, vrnr) : NamenAbfragen(db_, passnr, vrnr);
    // Without a row `name` keeps what the caller had in it, so the return value must be checked.
    if (namen.Leer())
        return false;
    // With two distinct names the one in row 1 is taken.
    name = namen.Text(namen.Zeilen() - 1, 0);
    return true;
}

} // namespace zsf
