/*
 * Builds the two markers and the paths of one run and keeps them in the state record, where the
 * configuration code finds them. The source's UTF-8 literals pass through Cp1252 first, so "ü"
 * takes one byte in a marker, not two.
 */
#include "storage/intdat.h"

#include "storage/cp1252.h"
#include "storage/feldtext.h"

namespace zsf {
namespace {

Kennung KennungAus(std::string_view utf8) {
    Kennung kennung{};
    FeldSchreiben(kennung.bytes, Cp1252(utf8));
    return kennung;
}

} // namespace

std::string_view Kennung::Text() const {
    std::string_view alles(bytes, sizeof bytes);
    // Without a NUL, find gives npos and all 60 bytes are returned. The view points into this
    // Kennung, which must outlive it.
    return alles.substr(0, alles.find('\0'));
}

Kennung Dateikennung() {
    return KennungAus("LZSF-Daten für ZsfLeitung Version0705 von Tannbergerle");
}

Kennung Konfigkennung() {
    return KennungAus("Stammdaten für ZsfLeitung Version0705 von Tannbergerle");
}

void PfadeVorbereiten(_zsfl_intdat& intdat, const std::filesystem::path& arbeitsverzeichnis) {
    intdat.arbeitsverzeichnis = arbeitsverzeichnis;
    intdat.dateikennung = Dateikennung();
    intdat.konfigkennung = Konfigkennung();
    intdat.konfigpfad = arbeitsverzeichnis / "ZsfErgKonfig.kfg";
    intdat.dbpfad = arbeitsverzeichnis / "Zsfleitung.db";
}

std::string PfadText(const std::filesystem::path& pfad) {
    const auto u8 = pfad.u8string();
    return Cp1252(std::string_view(reinterpret_cast<const char*>(u8.data()), u8.size()));
}

} // namespace zsf
