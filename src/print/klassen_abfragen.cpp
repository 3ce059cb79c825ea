/*
 * Answers three questions for the class printout: how many rounds a class has, who meets whom in a
 * round, and how many rows its team table fills. The first two query the database on every call,
 * the third counts rows already in memory and so needs the team tables computed beforehand.
 */
#include "print/druckabfragen.h"
#include "print/klassen_druckteile.h"
#include "standings/anzahl_durchgaenge.h"
#include "storage/sprintf.h"
#include "zustand/programmzustand.h"

namespace zsf {

int KlassenDurchgaenge(const Datenbank& db, int mklnr, int disznr) {
    return Durchgangszahl(ErsteZahl(db, Sprintf("SELECT AnzahlTermine FROM Mschklassen WHERE "
                                                "Nr=\"%d\" AND Disznr=\"%d\" ORDER BY Nr;",
                                                mklnr, disznr)));
}

// Callers read the columns by position, 0 and 1 for the home side, 2 and 3 for the guests, so
// their order in the SELECT must stay.
Abfrageergebnis VerlaufPaarungen(const Datenbank& db, int runde, int mklnr, int disznr) {
    return db.Abfragen("SELECT Heimvrnr, Heimmschnr, Gastvrnr, Gastmschnr FROM Gegner WHERE "
                       "Kampfnr=? AND Mklnr=? AND Disznr=?;",
                       Zahlparameter(runde, mklnr, disznr));
}

int Tabellenzeilen(const Programmzustand& z, int mklnr) {
    int zeilen = 0;
    // The tables can hold rows of other classes, so the class is compared row by row.
    for (const auto& [nr, tabelle] : z.msch_tabellen)
        for (const auto& zeile : tabelle)
            if (zeile.mklnr == mklnr)
                ++zeilen;
    return zeilen;
}

} // namespace zsf
