/*
 * Small read queries for the printouts. ErsteZahl and ErsterText reduce a result to its first
 * cell; the other two bind their numbers to the question marks by position.
 */
#include "print/druckabfragen.h"

#include "storage/sprintf.h"

namespace zsf {

int ErsteZahl(const Datenbank& db, const std::string& sql,
              const std::vector<std::string>& parameter) {
    const auto e = db.Abfragen(sql, parameter);
    // A stored 0 and a missing row look the same to the caller.
    return e.Leer() ? 0 : e.Int(0, 0);
}

std::string ErsterText(const Datenbank& db, const std::string& sql) {
    const auto e = db.Abfragen(sql);
    return e.Leer() ? std::string() : e.Text(0, 0);
}

Abfrageergebnis RundenPaarungen(const Datenbank& db, int disznr, int mklnr, int runde) {
    return db.Abfragen("SELECT Heimvrnr, Heimmschnr, Gastvrnr, Gastmschnr FROM Gegner WHERE "
                       "Disznr=? AND Mklnr=? AND Kampfnr=? ;",
                       Zahlparameter(disznr, mklnr, runde));
}

int Mannschaftsergebnis(const Datenbank& db, int mklnr, int vrnr, int rmschnr, int disznr,
                        int runde) {
    // The class comes before the discipline here, the reverse of RundenPaarungen; the values must
    // follow the order of the WHERE clause.
    return ErsteZahl(db,
                     "SELECT Ringerg FROM Mscherg WHERE Mklnr=? AND Vrnr=? AND Rmschnr=? AND "
                     "Disznr=? AND Ergnr=? ;",
                     Zahlparameter(mklnr, vrnr, rmschnr, disznr, runde));
}

} // namespace zsf
