#include "storage/konfiguration.h"

#include "storage/datenbank.h"
#include "storage/feldtext.h"
#include "storage/schreibsperre.h"
#include "storage/sichere_datei.h"
#include "storage/tabellen.h"
#include "storage/textkuerzung.h"
#include "storage/wettkampfdatenablage.h"
#include "zustand/programmzustand.h"

#include <cstring>

namespace zsf {

bool KonfigurationsdateiLesen(const _zsfl_intdat& intdat, const std::filesystem::path& pfad,
                              _stammdaten& satz) {
    // Anything but a regular file counts as missing, at once.
    if (std::FILE* datei = RegulaereDateiOeffnen(pfad)) {
        char puffer[sizeof(_stammdaten)];
        const std::size_t gelesen = std::fread(puffer, 1, sizeof puffer, datei);
        std::fclose(datei);
        std::memcpy(&satz, puffer, gelesen);
    }
    return FeldLesen(satz.kennung) == intdat.konfigkennung.Text();
}

void EinlesungUebernehmen(_stammdaten& ziel, const _stammdaten& quelle) {
    std::memcpy(ziel.verzeichnis, quelle.verzeichnis, sizeof ziel.verzeichnis);
    WettkampfdatenUebernehmen(ziel, quelle.wettkampfdaten);
}

namespace {

// The record to write: this program's settings, but never an older import than the newest one.
// A configuration that another program wrote since this one read it brings that program's
// import, and the working database's own record wins over both.
_stammdaten ZuSchreiben(const Programmzustand& z, const std::filesystem::path& pfad) {
    _stammdaten satz = z.stammdaten;
    if (DateistandLesen(pfad) != z.konfigstand) {
        _stammdaten neuer = satz;
        if (KonfigurationsdateiLesen(z.zsfl_intdat, pfad, neuer))
            EinlesungUebernehmen(satz, neuer);
    }
    Datenbank db;
    if (db.Oeffnen(z.zsfl_intdat.dbpfad, true))
        if (const auto abgelegt = AbgelegteWettkampfdaten(db))
            WettkampfdatenUebernehmen(satz, *abgelegt);
    return satz;
}

} // namespace

bool KonfigurationLaden(Programmzustand& z, const std::filesystem::path& pfad) {
    z.konfigstand = DateistandLesen(pfad);
    return KonfigurationsdateiLesen(z.zsfl_intdat, pfad, z.stammdaten);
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
    AbgelegteWettkampfdatenLoeschen(z.db);
    GekuerzteTexteVergessen(z.db);
    z.stammdaten.schriftindex.Setzen(0);
    z.stammdaten.schriftgroesse.Setzen(12);
}

bool KonfigurationSpeichern(Programmzustand& z, const std::filesystem::path& pfad) {
    const auto sperre = Schreibsperre::Holen(z.zsfl_intdat.arbeitsverzeichnis);
    if (!sperre)
        return false;
    const _stammdaten satz = ZuSchreiben(z, pfad);
    const bool geschrieben = DateiSicherSchreiben(
        pfad, [&](std::FILE* datei) { return AllesSchreiben(datei, &satz, sizeof satz); });
    z.konfigstand = DateistandLesen(pfad);
    return geschrieben;
}

} // namespace zsf
