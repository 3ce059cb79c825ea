#include "storage/ergebnisdatei.h"

#include "storage/feldtext.h"
#include "storage/indizes.h"
#include "storage/sichere_datei.h"
#include "storage/tabellen.h"
#include "zustand/programmzustand.h"

#include <cstring>
#include <memory>

namespace zsf {
namespace {

struct DateiSchliessen {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using Datei = std::unique_ptr<std::FILE, DateiSchliessen>;

bool KennungPasst(std::FILE* datei, const Kennung& kennung) {
    char puffer[500] = {};
    std::fread(puffer, 1, sizeof puffer - 1, datei);
    return FeldLesen(puffer) == kennung.Text();
}

// An image is accepted when SQLite finds it sound; an empty image becomes the empty tables.
bool BildPruefen(const std::filesystem::path& bild, bool leer) {
    Datenbank pruefung;
    if (leer) {
        if (!pruefung.Oeffnen(bild))
            return false;
        TabellenNeuAnlegen(pruefung);
        return pruefung.Abfragen("SELECT count(*) FROM sqlite_master;").Zahl(0, 0) == 16;
    }
    if (!pruefung.Oeffnen(bild, true))
        return false;
    const auto ergebnis = pruefung.Abfragen("PRAGMA quick_check;");
    return ergebnis.Zeilen() == 1 && ergebnis.Text(0, 0) == "ok";
}

enum class Bildart { Leer, Sqlite, Fremd };

Bildart BildartLesen(std::FILE* datei) {
    static const char kKopf[] = "SQLite format 3";
    char kopf[sizeof kKopf] = {};
    const std::size_t gelesen = std::fread(kopf, 1, sizeof kopf, datei);
    if (gelesen == 0)
        return Bildart::Leer;
    return gelesen == sizeof kopf && std::memcmp(kopf, kKopf, sizeof kKopf) == 0 ? Bildart::Sqlite
                                                                                 : Bildart::Fremd;
}

} // namespace

bool ErgebnisdateiEinlesen(Programmzustand& z, const std::filesystem::path& pfad) {
    Datei datei(DateiOeffnen(pfad, "rb"));
    if (!datei || !KennungPasst(datei.get(), z.zsfl_intdat.dateikennung))
        return false;

    _wettkampfdaten wettkampfdaten;
    if (std::fseek(datei.get(), kKennungLaenge, SEEK_SET) != 0 ||
        std::fread(wettkampfdaten.bytes, 1, sizeof wettkampfdaten.bytes, datei.get()) !=
            sizeof wettkampfdaten.bytes)
        return false;

    const Bildart art = BildartLesen(datei.get());
    if (art == Bildart::Fremd || std::fseek(datei.get(), kBildOffset, SEEK_SET) != 0)
        return false;
    const bool leer = art == Bildart::Leer;

    auto bild = z.zsfl_intdat.dbpfad;
    bild += ".~einlesen";
    const bool kopiert = DateiSicherSchreiben(
        bild, [&](std::FILE* ziel) { return RestKopieren(datei.get(), ziel); });
    datei.reset();
    std::error_code ec;
    if (!kopiert || !BildPruefen(bild, leer)) {
        std::filesystem::remove(bild, ec);
        return false;
    }

    z.db.Schliessen();
    std::filesystem::rename(bild, z.zsfl_intdat.dbpfad, ec);
    if (ec)
        std::filesystem::remove(bild, ec);
    const bool ersetzt = !ec;
    z.db.Oeffnen(z.zsfl_intdat.dbpfad);
    if (!ersetzt)
        return false;

    z.stammdaten.wettkampfdaten = wettkampfdaten;
    FeldSchreiben(z.stammdaten.gauname, wettkampfdaten.gauname());
    // One commit for the purge and the indexes.
    SchreibenOhneMeldung(z.db, "BEGIN TRANSACTION;");
    NullergebnisseLoeschen(z);
    IndizesAnlegen(z.db);
    SchreibenOhneMeldung(z.db, "END TRANSACTION;");
    return true;
}

void NullergebnisseLoeschen(Programmzustand& z) {
    SchreibenMitMeldung(z.db, z.plattform.meldungen,
                        "DELETE FROM Schuetzenerg WHERE Ringerg=\"0\";");
    SchreibenMitMeldung(z.db, z.plattform.meldungen, "DELETE FROM Mscherg WHERE Ringerg=\"0\";");
}

bool ErgebnisdateiSchreiben(const std::filesystem::path& ziel, const Kennung& kennung,
                            const _wettkampfdaten& wettkampfdaten,
                            const std::filesystem::path& datenbankdatei) {
    Datei quelle(DateiOeffnen(datenbankdatei, "rb"));
    if (!quelle)
        return false;
    return DateiSicherSchreiben(ziel, [&](std::FILE* datei) {
        return AllesSchreiben(datei, kennung.bytes, sizeof kennung.bytes) &&
               AllesSchreiben(datei, wettkampfdaten.bytes, sizeof wettkampfdaten.bytes) &&
               RestKopieren(quelle.get(), datei);
    });
}

bool ErgebnisdateiSpeichern(Programmzustand& z, const std::filesystem::path& pfad) {
    const bool nurLesen = z.db.NurLesen();
    z.db.Schliessen();
    const bool ok = ErgebnisdateiSchreiben(pfad, z.zsfl_intdat.dateikennung,
                                           z.stammdaten.wettkampfdaten, z.zsfl_intdat.dbpfad);
    z.db.Oeffnen(z.zsfl_intdat.dbpfad, nurLesen);
    return ok;
}

} // namespace zsf
