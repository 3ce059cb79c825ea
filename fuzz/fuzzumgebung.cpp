/*
 * Prepares one state on disk and gives it back to each run. The constructor starts the program in
 * an empty directory, ends it and copies the files it left into a template directory; Starten
 * empties the working directory, copies the template back and starts a fresh run on it. Every
 * Starten needs its Beenden, which dereferences the run that Starten created.
 */
#include "fuzzumgebung.h"

#include "sqlitespeicher.h"
#include "zustand/programmstart.h"

#include <fstream>
#include <stdexcept>
#include <stdlib.h>
#include <string>

namespace zsf::fuzz {
namespace {

std::filesystem::path NeuesVerzeichnis() {
    // mkdtemp replaces the six X in place, so the string holds the final path afterwards.
    std::string muster = (std::filesystem::temp_directory_path() / "zsf_fuzz_XXXXXX").string();
    if (mkdtemp(muster.data()) == nullptr)
        throw std::runtime_error("no temporary directory");
    return muster;
}

void Leeren(const std::filesystem::path& verzeichnis) {
    std::error_code ec;
    for (const auto& eintrag : std::filesystem::directory_iterator(verzeichnis, ec))
        std::filesystem::remove_all(eintrag.path(), ec);
}

// Copies one level only. copy_file throws for a subdirectory and for a name that already exists,
// so the target has to be emptied first.
void DateienKopieren(const std::filesystem::path& von, const std::filesystem::path& nach) {
    for (const auto& eintrag : std::filesystem::directory_iterator(von))
        std::filesystem::copy_file(eintrag.path(), nach / eintrag.path().filename());
}

} // namespace

Fuzzumgebung::Fuzzumgebung(const std::function<void(Programmzustand&)>& einrichten)
    : verzeichnis_(NeuesVerzeichnis()), vorlage_(NeuesVerzeichnis()) {
    // Has to come before the first start, as SQLite accepts another allocator only until it is
    // initialised.
    SqliteSpeicherEinrichten();
    auto& z = ProgrammStarten();
    if (einrichten)
        einrichten(z);
    Beenden();
    // Made where every input runs: the configuration names its directory.
    DateienKopieren(verzeichnis_, vorlage_);
}

Fuzzumgebung::~Fuzzumgebung() {
    lauf_.reset();
    std::error_code ec;
    std::filesystem::remove_all(verzeichnis_, ec);
    std::filesystem::remove_all(vorlage_, ec);
}

Programmzustand&
Fuzzumgebung::Starten(const std::function<void(const std::filesystem::path&)>& vorbereiten) {
    Leeren(verzeichnis_);
    DateienKopieren(vorlage_, verzeichnis_);
    if (vorbereiten)
        vorbereiten(verzeichnis_);
    return ProgrammStarten();
}

Programmzustand& Fuzzumgebung::ProgrammStarten() {
    lauf_ = std::make_unique<Lauf>();
    zsf::ProgrammStarten(lauf_->z, verzeichnis_);
    return lauf_->z;
}

void Fuzzumgebung::Beenden() {
    ProgrammBeenden(lauf_->z);
    lauf_.reset();
}

void DateiSchreiben(const std::filesystem::path& pfad, const std::uint8_t* daten,
                    std::size_t groesse) {
    std::ofstream datei(pfad, std::ios::binary | std::ios::trunc);
    datei.write(reinterpret_cast<const char*>(daten), static_cast<std::streamsize>(groesse));
}

} // namespace zsf::fuzz
