/*
 * Builds the clipboard text of one class: it gathers date and name in k, then lets one of three
 * functions append the body chosen by the mode. Head and foot are written in any mode, and a mode
 * above 2 leaves nothing between them.
 */
#include "clipboard/klassen_ergebnisse_text.h"

#include "clipboard/klassen_ergebnisse_textteile.h"
#include "clipboard/textrahmen.h"
#include "platform/mauszeiger.h"
#include "storage/sprintf.h"
#include "zustand/programmzustand.h"

namespace zsf {

void KlassenErgebnisseText(Programmzustand& z, int disznr, int anzeige, int kampfindex,
                           int klassennr, int min_ringe, int min_anzerg, int zehntelflag) {
    Sanduhr sanduhr(z.plattform.mauszeiger);
    Klassenangaben k{disznr, klassennr, kampfindex, zehntelflag};
    // Rounds count from 1 in the table, so index 0 asks for round 1.
    const auto termin = z.db.Abfragen(
        "SELECT DISTINCT Termin FROM Termine WHERE Mklnr=? AND Nr_in_Klasse=? AND Disznr = ?",
        Zahlparameter(klassennr, kampfindex + 1, disznr));
    if (!termin.Leer())
        k.termin = termin.Text(0, 0);
    const auto leiter = Textkopf(z, disznr);
    auto& text = z.zsfl_intdat.zwischenspeichertext;
    text += "\r\n";
    const auto klasse =
        z.db.Abfragen("SELECT DISTINCT Klname FROM Mschklassen  WHERE Nr=? AND Disznr = ?",
                      Zahlparameter(klassennr, disznr));
    // Kept apart from the name, so that a class with an empty name differs from one not found.
    k.klasseGefunden = !klasse.Leer();
    if (k.klasseGefunden)
        k.klname = klasse.Text(0, 0);

    if (anzeige <= 0)
        KlassendurchgangAnhaengen(z, k, text);
    else if (anzeige == 1)
        KlassenstandAnhaengen(z, k, min_ringe, min_anzerg, text);
    else if (anzeige == 2)
        KlassenverlaufAnhaengen(z, k, text);
    Textfuss(z, leiter);
}

} // namespace zsf
