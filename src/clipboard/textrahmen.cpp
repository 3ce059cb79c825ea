/*
 * Writes the head and foot that frame the clipboard texts. The head looks up the discipline, uses
 * its `WklNr` to find the competition director and returns him, and the caller hands him back for
 * the foot.
 */
#include "clipboard/textrahmen.h"

#include "storage/feldtext.h"
#include "storage/sprintf.h"
#include "zustand/programmzustand.h"

namespace zsf {

Wettkampfleiterangaben Textkopf(Programmzustand& z, int disznr, bool leiterabfrageMitLeerzeichen) {
    const auto disziplin =
        z.db.Abfragen("SELECT DISTINCT Bezeichnung, Saisonname, WklNr FROM Disznamen  WHERE Nr = ?",
                      Zahlparameter(disznr));
    const bool mitDisziplin = !disziplin.Leer();
    // An unknown discipline leads to a lookup for director 0, and its designation and season stay
    // empty in the head.
    const int wklnr = mitDisziplin ? disziplin.Int(0, 2) : 0;
    const auto leiter = z.db.Abfragen(
        Sprintf(leiterabfrageMitLeerzeichen
                    ? "SELECT DISTINCT Name, Fax, Mail FROM Wettkampfleiter WHERE Nr = \"%d\" "
                    : "SELECT DISTINCT Name, Fax, Mail FROM Wettkampfleiter WHERE Nr = \"%d\"",
                wklnr));

    // An assignment, so any earlier clipboard text is dropped here.
    z.zsfl_intdat.zwischenspeichertext =
        Sprintf("%s\r\nZielstaffel %s %s\r\n", FeldLesen(z.stammdaten.gauname).c_str(),
                mitDisziplin ? disziplin.Text(0, 0).c_str() : "",
                mitDisziplin ? disziplin.Text(0, 1).c_str() : "");
    // Without a director all three fields are empty; the foot is still written, with its labels
    // alone.
    if (leiter.Leer())
        return {};
    return {leiter.Text(0, 0), leiter.Text(0, 1), leiter.Text(0, 2)};
}

void Textfuss(Programmzustand& z, const Wettkampfleiterangaben& leiter) {
    z.zsfl_intdat.zwischenspeichertext +=
        Sprintf("Wettkampfleiter: %s, Fax: %s, Mail: %s\r\n", leiter.name.c_str(),
                leiter.fax.c_str(), leiter.mail.c_str());
}

} // namespace zsf
