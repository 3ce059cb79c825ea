#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zsf {

struct Programmzustand;
struct Veroeffentlichungsregeln;

// What a finished export adds to the list of its files in the folder: a fingerprint of
// everything its files were made from and the size and checksum of each. An export made anew
// from the same fingerprint whose files all still hold what was written builds nothing. The
// lines begin with '#', which the list's readers pass over.
struct Seitensumme {
    std::uint64_t groesse = 0;
    std::uint64_t summe = 0; // PruefsummeVon the content
};
using Seitensummen = std::map<std::string, Seitensumme>; // by name in the folder

// How many files the export's plan has and how many of them are pages.
struct Webseitenumfang {
    long long dateien = 0;
    long long seiten = 0;
};

// A complete export as its stand found it: its extent and the names of all its files.
struct Webseitenbestand {
    Webseitenumfang umfang;
    std::vector<std::string> namen;
};

// The fingerprint of the site of the program state `z` (with `verein`, of that club) under
// `regeln`: the program itself, the bytes of the database and of its comparison base, the
// configuration record, the view state and what the pages show of the shooters. Nothing when a
// part cannot be read.
std::optional<std::string> WebseitenFingerabdruck(const Programmzustand& z,
                                                  std::optional<long long> verein,
                                                  const Veroeffentlichungsregeln& regeln);

// The export in `ziel` when its list ends in the stand of `fingerabdruck` and every file it
// wrote is still there as it wrote it; nothing otherwise.
std::optional<Webseitenbestand> StandPruefen(const std::filesystem::path& ziel,
                                             const std::string& fingerabdruck);

// The lines of the stand, for the end of the list.
std::string Standzeilen(const std::string& fingerabdruck, const Webseitenumfang& umfang,
                        const Seitensummen& summen);

} // namespace zsf
