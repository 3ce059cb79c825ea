#pragma once

#include <cstdio>
#include <filesystem>
#include <functional>

namespace zsf {

// Writes a file so that it is either complete or untouched: the content goes to a temporary
// file beside the target, is flushed to disk and then renamed over the target (a read-only
// target is made writable first). `schreiben` returns false when the content is incomplete.
// On any failure the temporary file is removed and false returned.
bool DateiSicherSchreiben(const std::filesystem::path& ziel,
                          const std::function<bool(std::FILE*)>& schreiben);

// Writes all bytes; false on a short write.
bool AllesSchreiben(std::FILE* datei, const void* daten, std::size_t laenge);

// Copies the rest of `quelle` to `ziel`; false on a read or write error.
bool RestKopieren(std::FILE* quelle, std::FILE* ziel);

// Opens a file by path on every platform (wide names on Windows).
std::FILE* DateiOeffnen(const std::filesystem::path& pfad, const char* modus);

// The number of this process, for temporary names no other process uses.
long long Prozessnummer();

// The file flushed through to the disk.
bool AufPlatteSchreiben(std::FILE* datei);

} // namespace zsf
