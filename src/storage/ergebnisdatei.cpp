#include "storage/ergebnisdatei.h"

#include "platform/meldungen.h"
#include "storage/cp1252.h"
#include "storage/feldtext.h"
#include "storage/indizes.h"
#include "storage/schreibsperre.h"
#include "storage/sichere_datei.h"
#include "storage/tabellen.h"
#include "storage/wettkampfdatenablage.h"
#include "zustand/programmzustand.h"

#include <cstring>
#include <future>
#include <memory>
#include <string>
#include <vector>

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

constexpr const char* kNullergebnisseLoeschen[] = {"DELETE FROM Schuetzenerg WHERE Ringerg=\"0\";",
                                                   "DELETE FROM Mscherg WHERE Ringerg=\"0\";"};

// The image is a file of its own until it replaces the working database: a crash meanwhile
// loses nothing but the image. So it is changed with its journal in memory and without waiting
// for the disk, and flushed to the disk once when it is complete.
bool BildAufPlatteSchreiben(const std::filesystem::path& bild) {
    Datei datei(DateiOeffnen(bild, "r+b"));
    return datei && AufPlatteSchreiben(datei.get()) && std::fclose(datei.release()) == 0;
}

bool BildKopieren(std::FILE* quelle, const std::filesystem::path& bild) {
    Datei ziel(DateiOeffnen(bild, "wb"));
    return ziel && RestKopieren(quelle, ziel.get()) && std::fclose(ziel.release()) == 0;
}

bool BildGesund(const std::filesystem::path& bild) {
    Datenbank db;
    if (!db.Oeffnen(bild, true))
        return false;
    const auto ergebnis = db.Abfragen("PRAGMA quick_check;");
    return ergebnis.Zeilen() == 1 && ergebnis.Text(0, 0) == "ok";
}

// An image is accepted when SQLite finds it sound; an empty image becomes the empty tables. An
// accepted image is purged, given the indexes and the competition record in one commit; the
// boxes of a failing purge statement are left to the caller, for after the image has become the
// working database.
bool BildBearbeiten(const std::filesystem::path& bild, bool leer,
                    const _wettkampfdaten& wettkampfdaten, std::vector<std::string>& purgefehler) {
    Datenbank db;
    if (!db.Oeffnen(bild))
        return false;
    SchreibenOhneMeldung(db, "PRAGMA journal_mode=MEMORY;");
    SchreibenOhneMeldung(db, "PRAGMA synchronous=OFF;");
    // The changes stay in memory until the commit, so that the file is not written while it is
    // being checked.
    SchreibenOhneMeldung(db, "PRAGMA cache_spill=OFF;");
    if (leer) {
        TabellenNeuAnlegen(db);
        if (db.Abfragen("SELECT count(*) FROM sqlite_master;").Zahl(0, 0) != 16)
            return false;
    }
    // The check reads the image on a connection of its own, where SQLite allows it while this
    // one purges it and builds the indexes; nothing is committed unless it passes. Without a
    // thread to spare it runs here, before the commit.
    const bool nebenher = !leer && Datenbank::NebenlaeufigNutzbar();
    auto gesund =
        std::async(nebenher ? std::launch::async | std::launch::deferred : std::launch::deferred,
                   [&bild, leer] { return leer || BildGesund(bild); });
    SchreibenOhneMeldung(db, "BEGIN TRANSACTION;");
    for (const char* sql : kNullergebnisseLoeschen) {
        std::string fehler;
        if (!db.Ausfuehren(sql, &fehler))
            purgefehler.push_back(Schreibfehler(sql, fehler));
    }
    IndizesAnlegen(db);
    if (!WettkampfdatenAblegen(db, wettkampfdaten) || !gesund.get()) {
        SchreibenOhneMeldung(db, "ROLLBACK;");
        return false;
    }
    return db.Ausfuehren("END TRANSACTION;");
}

bool BildUebernehmen(const std::filesystem::path& bild, bool leer,
                     const _wettkampfdaten& wettkampfdaten, std::vector<std::string>& purgefehler) {
    return BildBearbeiten(bild, leer, wettkampfdaten, purgefehler) && BildAufPlatteSchreiben(bild);
}

constexpr const char* kBildendung = ".~einlesen-";

// Images of imports that were killed before they ended; only called under the lock, when no
// other import can be running.
void VerwaisteBilderEntfernen(const std::filesystem::path& datenbank) {
    const std::string praefix = datenbank.filename().string() + kBildendung;
    std::error_code ec;
    for (const auto& eintrag : std::filesystem::directory_iterator(datenbank.parent_path(), ec))
        if (eintrag.path().filename().string().rfind(praefix, 0) == 0)
            std::filesystem::remove(eintrag.path(), ec);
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

bool ErgebnisdateiEinlesen(Programmzustand& z, const std::filesystem::path& pfad,
                           std::string* grund) {
    const auto abgelehnt = [grund](const char* warum) {
        if (grund != nullptr)
            *grund = Cp1252(warum);
        return false;
    };
    Datei datei(DateiOeffnen(pfad, "rb"));
    if (!datei) {
        std::error_code ec;
        return abgelehnt(std::filesystem::exists(pfad, ec) ? "Datei nicht lesbar"
                                                           : "Datei nicht gefunden");
    }
    if (!KennungPasst(datei.get(), z.zsfl_intdat.dateikennung))
        return abgelehnt("keine Ergebnisdatei");

    _wettkampfdaten wettkampfdaten;
    if (std::fseek(datei.get(), kKennungLaenge, SEEK_SET) != 0 ||
        std::fread(wettkampfdaten.bytes, 1, sizeof wettkampfdaten.bytes, datei.get()) !=
            sizeof wettkampfdaten.bytes)
        return abgelehnt("keine Ergebnisdatei (zu kurz)");

    const Bildart art = BildartLesen(datei.get());
    if (art == Bildart::Fremd || std::fseek(datei.get(), kBildOffset, SEEK_SET) != 0)
        return abgelehnt("keine Ergebnisdatei (keine Datenbank)");
    const bool leer = art == Bildart::Leer;

    const auto sperre = Schreibsperre::Holen(z.zsfl_intdat.arbeitsverzeichnis);
    if (!sperre) {
        if (grund != nullptr)
            *grund = Sperrgrund();
        return false;
    }
    VerwaisteBilderEntfernen(z.zsfl_intdat.dbpfad);
    auto bild = z.zsfl_intdat.dbpfad;
    bild += kBildendung + std::to_string(Prozessnummer());
    const bool kopiert = BildKopieren(datei.get(), bild);
    datei.reset();
    std::error_code ec;
    std::vector<std::string> purgefehler;
    if (!kopiert) {
        std::filesystem::remove(bild, ec);
        return abgelehnt("Arbeitsverzeichnis nicht beschreibbar");
    }
    if (!BildUebernehmen(bild, leer, wettkampfdaten, purgefehler)) {
        std::filesystem::remove(bild, ec);
        return abgelehnt("Datenbank der Ergebnisdatei beschädigt");
    }

    z.db.Schliessen();
    std::filesystem::rename(bild, z.zsfl_intdat.dbpfad, ec);
    if (ec)
        std::filesystem::remove(bild, ec);
    const bool ersetzt = !ec;
    z.db.Oeffnen(z.zsfl_intdat.dbpfad);
    if (!ersetzt)
        return abgelehnt("Arbeitsdatenbank nicht ersetzbar");

    WettkampfdatenUebernehmen(z.stammdaten, wettkampfdaten);
    for (const auto& meldung : purgefehler)
        z.plattform.meldungen.Zeigen(meldung, "Fehler", Meldungssymbol::Keins, Meldungsknoepfe::Ok);
    return true;
}

void NullergebnisseLoeschen(Programmzustand& z) {
    for (const char* sql : kNullergebnisseLoeschen)
        SchreibenMitMeldung(z.db, z.plattform.meldungen, sql);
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

bool ErgebnisdateiSpeichern(Programmzustand& z, const std::filesystem::path& pfad,
                            std::string* grund) {
    const auto sperre = Schreibsperre::Holen(z.zsfl_intdat.arbeitsverzeichnis);
    if (!sperre) {
        if (grund != nullptr)
            *grund = Sperrgrund();
        return false;
    }
    // What is written is the working database as it is on the disk now, with its own record,
    // even when another program has replaced it since this one opened it.
    const bool nurLesen = z.db.NurLesen();
    z.db.Schliessen();
    auto wettkampfdaten = z.stammdaten.wettkampfdaten;
    {
        Datenbank gespeichert;
        if (gespeichert.Oeffnen(z.zsfl_intdat.dbpfad, true))
            wettkampfdaten = AbgelegteWettkampfdaten(gespeichert).value_or(wettkampfdaten);
    }
    const bool ok = ErgebnisdateiSchreiben(pfad, z.zsfl_intdat.dateikennung, wettkampfdaten,
                                           z.zsfl_intdat.dbpfad);
    z.db.Oeffnen(z.zsfl_intdat.dbpfad, nurLesen);
    return ok;
}

} // namespace zsf
