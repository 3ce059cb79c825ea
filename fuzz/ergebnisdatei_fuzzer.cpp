// Imports the input as a results file, shows the stored discipline and builds every view,
// clipboard text and printout of it once. The discipline's number, its view state and all it
// holds are in the input, so one discipline reaches all the others could.

#include "app/cli/rundgang.h"
#include "fuzzumgebung.h"
#include "storage/ergebnisdatei.h"
#include "views/rahmen.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    static zsf::fuzz::Fuzzumgebung umgebung;
    auto& z = umgebung.Starten();
    const auto datei = umgebung.verzeichnis() / "eingabe.zsf";
    zsf::fuzz::DateiSchreiben(datei, daten, groesse);
    if (zsf::ErgebnisdateiEinlesen(z, datei)) {
        zsf::FormShow(z);
        zsf::JedeAnsichtEinmalAnsehen(z);
    }
    umgebung.Beenden();
    return 0;
}
