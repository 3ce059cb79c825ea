#include "storage/konfiguration.h"

#include "storage/feldtext.h"
#include "storage/sichere_datei.h"
#include "storage/tabellen.h"
#include "zustand/programmzustand.h"

#include <cstring>

namespace zsf {

bool KonfigurationLaden(Programmzustand& z, const std::filesystem::path& pfad) {
    // Anything but a regular file counts as missing, at once.
    if (std::FILE* datei = RegulaereDateiOeffnen(pfad)) {
        char puffer[sizeof(_stammdaten)];
        const std::size_t gelesen = std::fread(puffer, 1, sizeof puffer, datei);
        std::fclose(datei);
        std::memcpy(&z.stammdaten, puffer, gelesen);
    }
    return FeldLesen(z.stammdaten.kennung) == z.zsfl_intdat.konfigkennung.Text();
}

void KonfigurationVorgeben(Programmzustand& z) {
    // Only the marker and its NUL are set; the five bytes behind keep their content.
    const auto kennung = z.zsfl_intdat.konfigkennung.Text();
    std::memcpy(z.stammdaten.kennung, kennung.data(), kennung.size());
    z.stammdaten.kennung[kennung.size()] = '\0';
    FeldSchreiben(z.stammdaten.gauname, "Testgau");
    FeldSchreiben(z.stammdaten.verzeichnis, PfadText(z.zsfl_intdat.arbeitsverzeichnis));
    FeldSchreiben(z.stammdaten.url, kStandardUrl);
    TabellenNeuAnlegen(z.db);
    z.stammdaten.schriftindex.Setzen(0);
    z.stammdaten.schriftgroesse.Setzen(12);
}

bool KonfigurationSpeichern(const Programmzustand& z, const std::filesystem::path& pfad) {
    return DateiSicherSchreiben(pfad, [&](std::FILE* datei) {
        return AllesSchreiben(datei, &z.stammdaten, sizeof z.stammdaten);
    });
}

} // namespace zsf
