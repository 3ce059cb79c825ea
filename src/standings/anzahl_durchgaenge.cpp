#include "standings/anzahl_durchgaenge.h"

#include "storage/sprintf.h"
#include "zustand/programmzustand.h"

namespace zsf {

int AnzahlDurchgaenge(const Programmzustand& z, int disznr) {
    const auto klassen = z.db.Abfragen(
        "SELECT AnzahlTermine FROM Mschklassen WHERE Disznr=? ORDER BY AnzahlTermine;",
        Zahlparameter(disznr));
    return klassen.Leer() ? 0 : klassen.Int(klassen.Zeilen() - 1, 0);
}

} // namespace zsf
