// Imports the input as a results file and builds every view, clipboard text and printout of
// what was imported.

#include "app/cli/rundgang.h"
#include "fuzzumgebung.h"
#include "storage/ergebnisdatei.h"

// Disciplines past the first two add nothing the fuzzer could not reach through those.
constexpr long long kDisziplinen = 2;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    static zsf::fuzz::Fuzzumgebung umgebung;
    auto& z = umgebung.Starten();
    const auto datei = umgebung.verzeichnis() / "eingabe.zsf";
    zsf::fuzz::DateiSchreiben(datei, daten, groesse);
    if (zsf::ErgebnisdateiEinlesen(z, datei))
        zsf::AllesAnsehen(z, kDisziplinen);
    umgebung.Beenden();
    return 0;
}
