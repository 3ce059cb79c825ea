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
// it, with a recording platform of its own, from the working database and configuration that a
// first start left there.
class Fuzzumgebung {
public:
    // Starts the program once in the empty working directory, lets `einrichten` fill the
    // database and keeps what the program leaves on ending as the template of every input.
    explicit Fuzzumgebung(const std::function<void(Programmzustand&)>& einrichten = {});
    ~Fuzzumgebung();

    const std::filesystem::path& verzeichnis() const { return verzeichnis_; }
    // Replaces what the last input left by the template, lets `vorbereiten` put files into the
    // working directory and starts the program.
    Programmzustand&
    Starten(const std::function<void(const std::filesystem::path&)>& vorbereiten = {});
    // Writes the configuration, closes the database and drops all the input left in memory, so
    // that every input frees what it takes.
    void Beenden();

private:
    struct Lauf {
        AufzeichnendePlattform aufzeichnung;
        Programmzustand z{aufzeichnung.plattform()};
    };

    Programmzustand& ProgrammStarten();

    std::filesystem::path verzeichnis_;
    std::filesystem::path vorlage_;
    std::unique_ptr<Lauf> lauf_;
};

// Writes `daten` to the file.
void DateiSchreiben(const std::filesystem::path& pfad, const std::uint8_t* daten,
                    std::size_t groesse);

} // namespace zsf::fuzz
