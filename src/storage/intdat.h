#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace zsf {

// The two file markers as Windows-1252 bytes, each a NUL and zeros up to its 60 bytes.
struct Kennung {
    char bytes[60];
    std::string_view Text() const;
};
Kennung Dateikennung();  // "LZSF-Daten für ZsfLeitung Version0705 von Tannbergerle"
Kennung Konfigkennung(); // "Stammdaten für ZsfLeitung Version0705 von Tannbergerle"

// The state record of one run.
struct _zsfl_intdat {
    std::filesystem::path konfigpfad;
    std::filesystem::path dbpfad;
    Kennung dateikennung{};
    Kennung konfigkennung{};
    std::filesystem::path arbeitsverzeichnis;

    // View state of the selected discipline.
    std::int32_t zehntelflag = 0;
    std::int32_t kampfindex = 0;
    std::int32_t mklindex = 0;
    std::int32_t min_ringe = 0;
    std::int32_t min_anzerg = 0;

    std::string zwischenspeichertext;
    std::int32_t schrift_geaendert = 0;
};

// Fills the paths and markers for the given working directory.
void PfadeVorbereiten(_zsfl_intdat& intdat, const std::filesystem::path& arbeitsverzeichnis);

// A path as Windows-1252 text, for messages and the configuration record.
std::string PfadText(const std::filesystem::path& pfad);

} // namespace zsf
