#pragma once

#include <filesystem>

namespace zsf {

struct Programmzustand;
struct _stammdaten;
struct _zsfl_intdat;

// Reads the configuration file into the configuration record (a short file fills only its
// leading part; a missing one changes nothing). True only when the marker matches.
bool KonfigurationLaden(Programmzustand& z, const std::filesystem::path& pfad);

// Reads the configuration file into `satz` as `KonfigurationLaden` does, without taking it into
// use. True only when the marker matches.
bool KonfigurationsdateiLesen(const _zsfl_intdat& intdat, const std::filesystem::path& pfad,
                              _stammdaten& satz);

// Takes what an import writes into the configuration (district name, directory of the file,
// competition record) from `quelle`; the settings of `ziel` stay.
void EinlesungUebernehmen(_stammdaten& ziel, const _stammdaten& quelle);

// Applies the defaults and empties every table of the working database.
void KonfigurationVorgeben(Programmzustand& z);

// Writes the 3811 bytes of the configuration record, replacing a read-only file, under the
// working directory's write lock. What an import put there stays: the district name, directory
// and competition record of a configuration another program wrote since this one read it, and
// the record stored in the working database, take the place of this program's older ones.
bool KonfigurationSpeichern(Programmzustand& z, const std::filesystem::path& pfad);

} // namespace zsf
