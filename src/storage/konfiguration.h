#pragma once

#include <filesystem>

namespace zsf {

struct Programmzustand;

// Reads the configuration file into the configuration record (a short file fills only its
// leading part; a missing one changes nothing). True only when the marker matches.
bool KonfigurationLaden(Programmzustand& z, const std::filesystem::path& pfad);

// Applies the defaults and empties every table of the working database.
void KonfigurationVorgeben(Programmzustand& z);

// Writes the 3811 bytes of the configuration record, replacing a read-only file.
bool KonfigurationSpeichern(const Programmzustand& z, const std::filesystem::path& pfad);

} // namespace zsf
