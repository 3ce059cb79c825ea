#pragma once

#include <filesystem>
#include <string>

namespace zsf {

struct Programmzustand;
struct Kennung;
struct _wettkampfdaten;

// A results file: 60-byte marker, 2308-byte competition record, then the database image.
inline constexpr std::size_t kKennungLaenge = 60;
inline constexpr std::size_t kBildOffset = 2368;

// Imports a results file: the working database becomes exactly the embedded image (an empty
// image gives the sixteen empty tables), the competition record and district name are taken
// over (and stored in the database too), results of 0 rings are purged, and the configuration
// file is written before it returns. Holds the working directory's write lock meanwhile. A file that cannot be read, carries another marker,
// ends inside the competition record or holds no sound SQLite database changes nothing and
// gives false, with the reason in `grund` where one is asked for ("Datei nicht gefunden",
// "keine Ergebnisdatei", ...).
bool ErgebnisdateiEinlesen(Programmzustand& z, const std::filesystem::path& pfad,
                           std::string* grund = nullptr);

// Makes a results file's database as a new file at `ziel` (NeueDateiAnlegen) as an import would,
// without touching the working directory: false, with nothing of its own left at `ziel` and the
// reason in `grund`, where an import would refuse the file or `ziel` cannot be made.
bool ErgebnisdateiAuspacken(const Kennung& kennung, const std::filesystem::path& pfad,
                            const std::filesystem::path& ziel, _wettkampfdaten& wettkampfdaten,
                            std::string& grund);

// Deletes all results of 0 rings, reporting a failing statement.
void NullergebnisseLoeschen(Programmzustand& z);

// Writes the working database as a results file. False, with nothing left behind at `pfad`
// beyond what was there, when any step fails; with the reason in `grund` where one is asked for
// and known.
bool ErgebnisdateiSpeichern(Programmzustand& z, const std::filesystem::path& pfad,
                            std::string* grund = nullptr);

// Writes marker, competition record and a copy of the database file `datenbankdatei`.
bool ErgebnisdateiSchreiben(const std::filesystem::path& ziel, const Kennung& kennung,
                            const _wettkampfdaten& wettkampfdaten,
                            const std::filesystem::path& datenbankdatei);

} // namespace zsf
