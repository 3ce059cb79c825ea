#include "zustand/programmstart.h"

#include "storage/indizes.h"
#include "storage/konfiguration.h"
#include "storage/schreibsperre.h"
#include "storage/tabellen.h"
#include "zustand/arbeitsdatenabgleich.h"
#include "zustand/programmzustand.h"

namespace zsf {

void ProgrammStarten(Programmzustand& z, const std::filesystem::path& arbeitsverzeichnis) {
    PfadeVorbereiten(z.zsfl_intdat, arbeitsverzeichnis);
    // An import or save of another program ends before this start writes; when it does not
    // end in time the start goes on regardless.
    const auto sperre = Schreibsperre::Holen(arbeitsverzeichnis);
    z.db.Oeffnen(z.zsfl_intdat.dbpfad);
    if (KonfigurationLaden(z, z.zsfl_intdat.konfigpfad))
        AbgelegteWettkampfdatenAnwenden(z);
    else
        KonfigurationVorgeben(z);
    SchreibenOhneMeldung(z.db, "BEGIN TRANSACTION;");
    IndizesAnlegen(z.db);
    SchreibenOhneMeldung(z.db, "END TRANSACTION;");
}

void ProgrammNurLesendStarten(Programmzustand& z, const std::filesystem::path& arbeitsverzeichnis) {
    PfadeVorbereiten(z.zsfl_intdat, arbeitsverzeichnis);
    if (KonfigurationLaden(z, z.zsfl_intdat.konfigpfad)) {
        z.db.Oeffnen(z.zsfl_intdat.dbpfad, true);
        AbgelegteWettkampfdatenAnwenden(z);
        return;
    }
    // KonfigurationVorgeben on a closed connection: the defaults, and no tables to show.
    KonfigurationVorgeben(z);
}

void ProgrammBeenden(Programmzustand& z) {
    KonfigurationSpeichern(z, z.zsfl_intdat.konfigpfad);
    z.db.Schliessen();
}

} // namespace zsf
