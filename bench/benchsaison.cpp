/*
 * Writes a demo season into a temporary directory and keeps a program state on it for the
 * benchmarks. The constructor lengthens the names, if asked, before it starts the program and
 * imports the file, so the import sees the final names. The destructor ends the program before
 * deleting the directory it worked in.
 */
#include "benchsaison.h"

#include "beispiel/beispielsaison.h"
#include "storage/datenbank.h"
#include "storage/ergebnisdatei.h"
#include "storage/intdat.h"
#include "zustand/programmstart.h"

#include <fstream>
#include <stdexcept>
#include <stdlib.h>
#include <string>

namespace zsf::bench {
namespace {

std::filesystem::path NeuesVerzeichnis() {
    std::string muster = (std::filesystem::temp_directory_path() / "zsf_bench_XXXXXX").string();
    // mkdtemp creates the directory and replaces the six X in place, so `muster` then holds the
    // real path.
    if (mkdtemp(muster.data()) == nullptr)
        throw std::runtime_error("Kein tempor\xE4res Verzeichnis");
    return muster;
}

// Lengthens the names in the results file's image, which is then written anew.
void NamenVerlaengern(const std::filesystem::path& datei, int laenge) {
    const auto bild = std::filesystem::path(datei) += ".db";
    _wettkampfdaten wettkampfdaten{};
    {
        std::ifstream ein(datei, std::ios::binary);
        // The file holds identification, competition data and database image in this order;
        // `rdbuf` copies the rest from the current position.
        ein.seekg(kKennungLaenge);
        ein.read(wettkampfdaten.bytes, sizeof wettkampfdaten.bytes);
        std::ofstream aus(bild, std::ios::binary);
        aus << ein.rdbuf();
    }
    {
        Datenbank db;
        // Each zero byte becomes two hex digits: 1000 gives 500 bytes and so 1000 x after the
        // space, 7 gives only 6. Appending keeps different names different.
        const std::string anhang =
            "||' '||replace(hex(zeroblob(" + std::to_string(laenge / 2) + ")),'0','x')";
        if (!db.Oeffnen(bild) ||
            !db.Ausfuehren("UPDATE Disznamen SET Bezeichnung=Bezeichnung" + anhang +
                           "; UPDATE Mschklassen SET Klname=Klname" + anhang +
                           "; UPDATE Vereine_gau SET Name=Name" + anhang +
                           "; UPDATE Schuetzen SET Name=Name" + anhang + ";"))
            throw std::runtime_error("Namen nicht verl\xE4ngert");
    }
    if (!ErgebnisdateiSchreiben(datei, Dateikennung(), wettkampfdaten, bild))
        throw std::runtime_error("Beispielsaison nicht geschrieben");
    std::filesystem::remove(bild);
}

} // namespace

Benchsaison::Benchsaison(int groesse, int namenslaenge)
    : verzeichnis_(NeuesVerzeichnis()), datei_(verzeichnis_ / "Beispiel.zsf") {
    if (!BeispielsaisonSchreiben(datei_, groesse, 1))
        throw std::runtime_error("Beispielsaison nicht geschrieben");
    if (namenslaenge > 0)
        NamenVerlaengern(datei_, namenslaenge);
    ProgrammStarten(z_, verzeichnis_);
    if (!ErgebnisdateiEinlesen(z_, datei_))
        throw std::runtime_error("Beispielsaison nicht eingelesen");
}

Benchsaison::~Benchsaison() {
    ProgrammBeenden(z_);
    // The error code keeps a failed deletion from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(verzeichnis_, ec);
}

} // namespace zsf::bench
