#include "fuzzumgebung.h"

#include "zustand/programmstart.h"

#include <fstream>
#include <stdexcept>
#include <stdlib.h>
#include <string>

namespace zsf::fuzz {
namespace {

std::filesystem::path NeuesVerzeichnis() {
    std::string muster = (std::filesystem::temp_directory_path() / "zsf_fuzz_XXXXXX").string();
    if (mkdtemp(muster.data()) == nullptr)
        throw std::runtime_error("no temporary directory");
    return muster;
}

} // namespace

Fuzzumgebung::Fuzzumgebung() : verzeichnis_(NeuesVerzeichnis()) {}

Fuzzumgebung::~Fuzzumgebung() {
    z_.reset();
    std::error_code ec;
    std::filesystem::remove_all(verzeichnis_, ec);
}

Programmzustand&
Fuzzumgebung::Starten(const std::function<void(const std::filesystem::path&)>& vorbereiten) {
    z_.reset();
    std::error_code ec;
    for (const auto& eintrag : std::filesystem::directory_iterator(verzeichnis_, ec))
        std::filesystem::remove_all(eintrag.path(), ec);
    if (vorbereiten)
        vorbereiten(verzeichnis_);
    aufzeichnung_.boxen().clear();
    z_ = std::make_unique<Programmzustand>(aufzeichnung_.plattform());
    ProgrammStarten(*z_, verzeichnis_);
    return *z_;
}

void Fuzzumgebung::Beenden() {
    ProgrammBeenden(*z_);
}

void DateiSchreiben(const std::filesystem::path& pfad, const std::uint8_t* daten,
                    std::size_t groesse) {
    std::ofstream datei(pfad, std::ios::binary | std::ios::trunc);
    datei.write(reinterpret_cast<const char*>(daten), static_cast<std::streamsize>(groesse));
}

} // namespace zsf::fuzz
