/*
 * Finds the largest number of rounds among a discipline's classes and caps it.
 */
#include "standings/anzahl_durchgaenge.h"

#include "storage/sprintf.h"
#include "zustand/programmzustand.h"

#include <algorithm>

namespace zsf {

int Durchgangszahl(long long gelesen) {
    // Capped before narrowing: 5000000000 becomes 1000 instead of overflowing int.
    return static_cast<int>(std::min<long long>(gelesen, kHoechsteDurchgaenge));
}

int AnzahlDurchgaenge(const Programmzustand& z, int disznr) {
    const auto klassen = AbfragenUndBehalten(
        z.db, "SELECT AnzahlTermine FROM Mschklassen WHERE Disznr=? ORDER BY AnzahlTermine;",
        Zahlparameter(disznr));
    // Sorted ascending, so the last row holds the maximum.
    return klassen.Leer() ? 0 : Durchgangszahl(klassen.Zahl(klassen.Zeilen() - 1, 0));
}

} // namespace zsf
