#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <string>

namespace zsf {

// Writes a file so that it is either complete or untouched: the content goes to a temporary
// file beside the target, is flushed to disk and then renamed over the target (a read-only
// target is made writable first). `schreiben` returns false when the content is incomplete.
// On any failure the temporary file is removed and false returned. Without `aufPlatte` the
// content is not flushed to the disk before the rename: for the many small files of an export
// that a new run writes again, where a flush each would take most of the time.
bool DateiSicherSchreiben(const std::filesystem::path& ziel,
                          const std::function<bool(std::FILE*)>& schreiben, bool aufPlatte = true);

// The temporary file of DateiSicherSchreiben is the target's name with this ending and the
// number of the process.
inline constexpr const char* kNeuEndung = ".~neu-";

// Removes the files that writes to `ziel` left beside it when they were killed before they ended:
// the regular files whose names are that of `ziel` followed by `endung` and more. Only for a
// target that no other program can be writing meanwhile.
void VerwaisteEntfernen(const std::filesystem::path& ziel, const std::string& endung);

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
