/*
 * Sets up a season in a fresh temporary directory by writing a results file, starting the program
 * there and importing the file, and removes the directory again at the end.
 */
#include "benchsaison.h"

#include "beispiel/beispielsaison.h"
#include "storage/ergebnisdatei.h"
#include "zustand/programmstart.h"

#include <stdexcept>
#include <stdlib.h>
#include <string>

namespace zsf::bench {
namespace {

std::filesystem::path NeuesVerzeichnis() {
    // mkdtemp replaces the six X in place, so it needs a writable buffer.
    std::string muster = (std::filesystem::temp_directory_path() / "zsf_bench_XXXXXX").string();
    if (mkdtemp(muster.data()) == nullptr)
        throw std::runtime_error("Kein tempor\xE4res Verzeichnis");
    return muster;
}

} // namespace

Benchsaison::Benchsaison(int groesse)
    : verzeichnis_(NeuesVerzeichnis()), datei_(verzeichnis_ / "Beispiel.zsf") {
    if (!BeispielsaisonSchreiben(datei_, groesse, 1))
        throw std::runtime_error("Beispielsaison nicht geschrieben");
    ProgrammStarten(z_, verzeichnis_);
    if (!ErgebnisdateiEinlesen(z_, datei_))
        throw std::runtime_error("Beispielsaison nicht eingelesen");
}

Benchsaison::~Benchsaison() {
    ProgrammBeenden(z_);
    // With an error code remove_all reports a failure there instead of throwing out of the
    // destructor.
    std::error_code ec;
    std::filesystem::remove_all(verzeichnis_, ec);
}

} // namespace zsf::bench
