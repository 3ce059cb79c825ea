#pragma once

#include "platform/kopflose_plattform.h"
#include "zustand/programmzustand.h"

#include <filesystem>
#include <sstream>

namespace zsf::bench {

// A demo season of the given size, written as a results file into a directory of its own and
// imported there, with the program started on it. With `namenslaenge` the file names every
// discipline, class, club and shooter with that many characters.
class Benchsaison {
public:
    explicit Benchsaison(int groesse, int namenslaenge = 0);
    ~Benchsaison();
    Benchsaison(const Benchsaison&) = delete;
    Benchsaison& operator=(const Benchsaison&) = delete;

    Programmzustand& zustand() { return z_; }
    const std::filesystem::path& ergebnisdatei() const { return datei_; }
    const std::filesystem::path& verzeichnis() const { return verzeichnis_; }
    Plattform& plattform() { return plattform_.plattform(); }

private:
    std::filesystem::path verzeichnis_;
    std::filesystem::path datei_;
    std::ostringstream ausgabe_;
    KopflosePlattform plattform_{ausgabe_, ausgabe_};
    Programmzustand z_{plattform_.plattform()};
};

} // namespace zsf::bench
