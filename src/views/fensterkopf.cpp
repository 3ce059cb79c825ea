/*
 * Composes the texts of the window's frame from the database and the master data, afresh on each
 * call. Title and director line both start from the discipline's row, which gives the season name
 * and the director's number. Where a row is missing, a plain text without details is returned.
 */
#include "views/fensterkopf.h"

#include "storage/feldtext.h"
#include "storage/sprintf.h"
#include "zustand/programmzustand.h"

namespace zsf {
namespace {

Abfrageergebnis Saisonzeile(const Programmzustand& z, int disznr) {
    return z.db.Abfragen("SELECT Saisonname, WklNr FROM Disznamen WHERE Nr = ?;",
                         Zahlparameter(disznr));
}

} // namespace

std::string Fenstertitel(const Programmzustand& z, int disznr) {
    const auto e = Saisonzeile(z, disznr);
    if (e.Leer())
        return "Zielstaffel-Ergebnisse";
    // The c_str() pointers come from temporaries, which live until the end of this full
    // expression; they must not be stored in variables beforehand.
    return Sprintf("Zielstaffel-Ergebnisse %s Saison %s", FeldLesen(z.stammdaten.gauname).c_str(),
                   e.Text(0, 0).c_str());
}

std::string Wettkampfleiterzeile(const Programmzustand& z, int disznr) {
    const auto saison = Saisonzeile(z, disznr);
    // A missing discipline is looked up as director 0; if there is no such row, the bare label
    // results.
    const int wklnr = saison.Leer() ? 0 : saison.Int(0, 1);
    const auto e = z.db.Abfragen("SELECT Name, Fax, Mail FROM Wettkampfleiter WHERE Nr = ?;",
                                 Zahlparameter(wklnr));
    if (e.Leer())
        return "Wettkampfleiter:";
    return Sprintf("Wettkampfleiter: %s, Fax: %s, Mail: %s", e.Text(0, 0).c_str(),
                   e.Text(0, 1).c_str(), e.Text(0, 2).c_str());
}

std::string Datenstandtext(const Programmzustand& z) {
    const auto datenstand = z.stammdaten.wettkampfdaten.datenstand();
    // The leading space belongs to the panel's text.
    return datenstand.empty() ? std::string() : Sprintf(" Datenstand vom %s", datenstand.c_str());
}

} // namespace zsf
