#pragma once

#include "platform/aufzeichnende_plattform.h"
#include "zustand/programmzustand.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

namespace zsf::fuzz {

// A working directory of its own for the whole run; each input starts the program afresh in
// it, with the recording platform.
class Fuzzumgebung {
public:
    Fuzzumgebung();
    ~Fuzzumgebung();

    const std::filesystem::path& verzeichnis() const { return verzeichnis_; }
    // Removes what the last input left, lets `vorbereiten` put files into the working directory
    // and starts the program.
    Programmzustand&
    Starten(const std::function<void(const std::filesystem::path&)>& vorbereiten = {});
    // Writes the configuration and closes the database.
    void Beenden();

private:
    std::filesystem::path verzeichnis_;
    AufzeichnendePlattform aufzeichnung_;
    std::unique_ptr<Programmzustand> z_;
};

// Writes `daten` to the file.
void DateiSchreiben(const std::filesystem::path& pfad, const std::uint8_t* daten,
                    std::size_t groesse);

} // namespace zsf::fuzz
