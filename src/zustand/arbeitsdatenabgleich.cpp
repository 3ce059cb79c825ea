/*
 * Compares the working database and the configuration file with what the program last saw, and
 * reloads them into the running state on request.
 */
#include "zustand/arbeitsdatenabgleich.h"

#include "storage/konfiguration.h"
#include "storage/wettkampfdatenablage.h"
#include "zustand/programmzustand.h"

#include <cstring>

namespace zsf {
namespace {

// Compares whole buffers, so bytes behind the end of a text count as well.
bool GleicheEinlesung(const _stammdaten& a, const _stammdaten& b) {
    return std::memcmp(a.gauname, b.gauname, sizeof a.gauname) == 0 &&
           std::memcmp(a.verzeichnis, b.verzeichnis, sizeof a.verzeichnis) == 0 &&
           std::memcmp(a.wettkampfdaten.bytes, b.wettkampfdaten.bytes,
                       sizeof a.wettkampfdaten.bytes) == 0;
}

} // namespace

void AbgelegteWettkampfdatenAnwenden(Programmzustand& z) {
    if (const auto abgelegt = AbgelegteWettkampfdaten(z.db))
        WettkampfdatenUebernehmen(z.stammdaten, *abgelegt);
}

bool ArbeitsdatenErsetzt(const Programmzustand& z) {
    return z.db.Ersetzt() || DateistandLesen(z.zsfl_intdat.konfigpfad) != z.konfigstand;
}

bool ArbeitsdatenNeuLaden(Programmzustand& z) {
    const bool datenbankErsetzt = z.db.Ersetzt();
    if (datenbankErsetzt)
        z.db.Oeffnen(z.zsfl_intdat.dbpfad, z.db.NurLesen());
    const _stammdaten vorher = z.stammdaten;
    // Taken before the file is read: a write in between then shows up as a change at the next
    // check instead of being missed.
    z.konfigstand = DateistandLesen(z.zsfl_intdat.konfigpfad);
    // Reading into a copy keeps the current record intact when the file cannot be read.
    _stammdaten gelesen = vorher;
    if (KonfigurationsdateiLesen(z.zsfl_intdat, z.zsfl_intdat.konfigpfad, gelesen))
        EinlesungUebernehmen(z.stammdaten, gelesen);
    // Comes last, so a record held by the database wins over the configuration's.
    AbgelegteWettkampfdatenAnwenden(z);
    return datenbankErsetzt || !GleicheEinlesung(vorher, z.stammdaten);
}

} // namespace zsf
