#pragma once

#include <filesystem>

namespace zsf {

struct Programmzustand;

// Start-up steps that touch files: paths for the working directory, the working database, the
// configuration (its defaults, with emptied tables, when the file is missing or foreign).
void ProgrammStarten(Programmzustand& z, const std::filesystem::path& arbeitsverzeichnis);

// Start-up for commands that change nothing: the database is opened read-only, and without a
// valid configuration file the tables count as empty (the database is not opened at all).
void ProgrammNurLesendStarten(Programmzustand& z, const std::filesystem::path& arbeitsverzeichnis);

// Shutdown: the configuration is written and the database closed.
void ProgrammBeenden(Programmzustand& z);

} // namespace zsf
