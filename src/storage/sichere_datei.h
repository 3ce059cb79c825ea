#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace zsf {

// How DateiSicherSchreiben goes about a file.
enum class Schreibart {
    // Flushed to the disk before it takes the target's place; what writes to the same target
    // that were killed left beside it is removed first.
    Einzeln,
    // One of the many files of an export that a new run writes again: not flushed (a flush each
    // would take most of the time), and the export removes what killed runs left in its folders
    // once, not at every file.
    ImOrdner,
    // A file where nothing stands yet, written in place (never through a link, never over
    // anything that appeared meanwhile), removed again when writing fails. A file a killed
    // writer left half stands under the target's name: for the files of an export that keeps a
    // list of them and compares them the next time.
    Neu,
};

// Writes a file so that it is either complete or untouched: the content goes to a new temporary
// file beside the target (NeueDateiAnlegen under a TemporaererName), is flushed to disk and then
// renamed over the target (Schreibart::Neu: straight into the new target). `schreiben` returns
// false when the content is incomplete. On any failure the file written is removed and false
// returned.
bool DateiSicherSchreiben(const std::filesystem::path& ziel,
                          const std::function<bool(std::FILE*)>& schreiben,
                          Schreibart art = Schreibart::Einzeln);

// The ending of the temporary files of DateiSicherSchreiben.
inline constexpr const char* kNeuEndung = ".~neu-";

// A name for a temporary file beside `ziel`: the target's name, `endung`, the number of this
// process and a random part of 16 hexadecimal digits. No other writer takes it, nothing can be
// planted at it in advance, and VerwaisteEntfernen knows it once its process is gone.
std::filesystem::path TemporaererName(const std::filesystem::path& ziel, const std::string& endung);

// Creates `pfad` as a new file for writing: never through a link, never over anything that
// exists. It gets the permissions of `vorbild` where that exists, writable for its owner (a
// read-only target is replaced all the same), else those of any new file. Null when it cannot be
// created.
std::FILE* NeueDateiAnlegen(const std::filesystem::path& pfad,
                            const std::filesystem::path& vorbild = {});

// Removes what writes to `ziele` left beside them when they were killed before they ended: the
// regular files under a TemporaererName of one of the targets for `endung`, also followed by one
// of `anhaenge`, whose process no longer runs. Links and folders stay whatever their names.
void VerwaisteEntfernen(const std::vector<std::filesystem::path>& ziele, const std::string& endung,
                        const std::vector<std::string>& anhaenge = {});

// Writes all bytes; false on a short write.
bool AllesSchreiben(std::FILE* datei, const void* daten, std::size_t laenge);

// Copies the rest of `quelle` to `ziel`; false on a read or write error.
bool RestKopieren(std::FILE* quelle, std::FILE* ziel);

// Copies `quelle` from where it stands to `ziel`, at most `hoechstens` bytes; the number of
// bytes copied (fewer where `quelle` ends sooner), nothing on a read or write error.
std::optional<std::uint64_t>
Kopieren(std::FILE* quelle, std::FILE* ziel,
         std::uint64_t hoechstens = std::numeric_limits<std::uint64_t>::max());

// Opens a file by path on every platform (wide names on Windows).
std::FILE* DateiOeffnen(const std::filesystem::path& pfad, const char* modus);

// The number of this process, for temporary names no other process uses.
long long Prozessnummer();

// Opens a regular file for reading. Anything else (a FIFO, a device, a directory) is refused at
// once, without waiting for a writer on the other end; `keineRegulaere` then says so, to tell it
// from a file that is missing or cannot be read.
std::FILE* RegulaereDateiOeffnen(const std::filesystem::path& pfad, bool* keineRegulaere = nullptr);

// The file flushed through to the disk.
bool AufPlatteSchreiben(std::FILE* datei);

} // namespace zsf
