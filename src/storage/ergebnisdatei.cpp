#include "storage/ergebnisdatei.h"

#include "platform/meldungen.h"
#include "storage/cp1252.h"
#include "storage/feldtext.h"
#include "storage/indizes.h"
#include "storage/konfiguration.h"
#include "storage/schemapruefung.h"
#include "storage/schreibsperre.h"
#include "storage/sichere_datei.h"
#include "storage/tabellen.h"
#include "storage/textkuerzung.h"
#include "storage/vergleichsbasis.h"
#include "storage/wettkampfdatenablage.h"
#include "zustand/programmzustand.h"

#include <cstdint>
#include <cstring>
#include <future>
#include <memory>
#include <optional>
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
// loses nothing but the image. So it is changed without waiting for the disk, and flushed to the
// disk once when it is complete.
bool BildAufPlatteSchreiben(const std::filesystem::path& bild) {
    Datei datei(DateiOeffnen(bild, "r+b"));
    return datei && AufPlatteSchreiben(datei.get()) && std::fclose(datei.release()) == 0;
}

// Copies the image into a new file with the permissions of `vorbild`, `laenge` bytes or else the
// rest of the file; the number of bytes copied, nothing when the image cannot be written.
std::optional<std::uint64_t> BildKopieren(std::FILE* quelle, const std::filesystem::path& bild,
                                          const std::filesystem::path& vorbild,
                                          std::optional<std::uint64_t> laenge) {
    Datei ziel(NeueDateiAnlegen(bild, vorbild));
    if (!ziel)
        return std::nullopt;
    const auto kopiert =
        laenge ? Kopieren(quelle, ziel.get(), *laenge) : Kopieren(quelle, ziel.get());
    if (std::fclose(ziel.release()) == 0 && kopiert)
        return kopiert;
    std::error_code ec;
    std::filesystem::remove(bild, ec);
    return std::nullopt;
}

// The import reads and changes the image in passing, a page at a time: SQLite's usual cache is
// enough, where a cache for the whole image would keep it all in memory. Its two connections
// wait for each other while one of them sets up the log's index, which is over at once.
void FuerDasBildEinrichten(Datenbank& db) {
    SchreibenOhneMeldung(db, "PRAGMA cache_size=-2048;");
    SchreibenOhneMeldung(db, "PRAGMA busy_timeout=10000;");
}

// Whether the image's journal is now of the kind asked for.
bool JournalSetzen(const Datenbank& db, const std::string& art) {
    const auto neu = db.Abfragen("PRAGMA journal_mode=" + art + ";");
    return neu.Zeilen() == 1 && neu.Text(0, 0) == art;
}

bool BildGesund(const std::filesystem::path& bild) {
    Datenbank db;
    if (!db.Oeffnen(bild, true))
        return false;
    FuerDasBildEinrichten(db);
    const auto ergebnis = db.Abfragen("PRAGMA quick_check;");
    return ergebnis.Zeilen() == 1 && ergebnis.Text(0, 0) == "ok";
}

constexpr const char* kBeschaedigt = kErgebnisdatenbankBeschaedigt;
constexpr const char* kZuLangerText =
    "Datenbank der Ergebnisdatei enthält einen zu langen Text (über 2 MB)";

// An image is accepted when its schema is that of a results file and SQLite finds it sound; an
// empty image becomes the empty tables. An accepted image is purged, given the indexes and the
// competition record in one commit; the boxes of a failing purge statement are left to the
// caller, for after the image has become the working database. Gives the reason of a refusal,
// null when the image is accepted.
const char* BildBearbeiten(const std::filesystem::path& bild, bool leer,
                           const _wettkampfdaten& wettkampfdaten,
                           std::vector<std::string>& purgefehler) {
    Datenbank db;
    if (!db.Oeffnen(bild))
        return kBeschaedigt;
    if (!leer)
        if (const char* grund = SchemaPruefen(db))
            return grund;
    SchreibenOhneMeldung(db, "PRAGMA synchronous=OFF;");
    FuerDasBildEinrichten(db);
    // The changes go to a log beside the image, where the check on a connection of its own does
    // not see them: it reads the image as it came, on a thread of its own where SQLite allows it,
    // while this connection purges it and builds the indexes, and nothing is committed unless it
    // passes. Where the file system keeps no log, the check comes first.
    const bool imProtokoll = JournalSetzen(db, "wal");
    if (leer) {
        TabellenNeuAnlegen(db);
        if (db.Abfragen("SELECT count(*) FROM sqlite_master;").Zahl(0, 0) != 16)
            return kBeschaedigt;
    }
    const auto pruefen = [&bild, leer] { return leer || BildGesund(bild); };
    std::future<bool> gesund;
    if (!imProtokoll && !pruefen())
        return kBeschaedigt;
    if (imProtokoll)
        gesund =
            std::async(Datenbank::NebenlaeufigNutzbar() ? std::launch::async | std::launch::deferred
                                                        : std::launch::deferred,
                       pruefen);
    SchreibenOhneMeldung(db, "BEGIN TRANSACTION;");
    for (const char* sql : kNullergebnisseLoeschen) {
        std::string fehler;
        if (!db.Ausfuehren(sql, &fehler))
            purgefehler.push_back(Schreibfehler(sql, fehler));
    }
    if (!UeberlangeTexteKuerzen(db)) {
        const char* grund = db.WertZuLang() ? kZuLangerText : kBeschaedigt;
        SchreibenOhneMeldung(db, "ROLLBACK;");
        return grund;
    }
    IndizesAnlegen(db);
    if (!WettkampfdatenAblegen(db, wettkampfdaten) || (gesund.valid() && !gesund.get())) {
        SchreibenOhneMeldung(db, "ROLLBACK;");
        return kBeschaedigt;
    }
    if (!db.Ausfuehren("END TRANSACTION;"))
        return kBeschaedigt;
    // The working database is a single file again: the log goes into the image and is removed.
    if (!JournalSetzen(db, "delete"))
        return kBeschaedigt;
    // What the cut texts took stays free in the file; where there was any, the file shrinks.
    if (!GekuerzteTexte(db).empty())
        SchreibenOhneMeldung(db, "VACUUM;");
    return nullptr;
}

const char* BildUebernehmen(const std::filesystem::path& bild, bool leer,
                            const _wettkampfdaten& wettkampfdaten,
                            std::vector<std::string>& purgefehler) {
    if (const char* grund = BildBearbeiten(bild, leer, wettkampfdaten, purgefehler))
        return grund;
    return BildAufPlatteSchreiben(bild) ? nullptr : kBeschaedigt;
}

constexpr const char* kBildendung = ".~einlesen-";

// Removes a refused image with what SQLite keeps beside it: a log it could not write back into
// the image stays.
void BildEntfernen(const std::filesystem::path& bild) {
    std::error_code ec;
    for (const char* endung : {"", "-wal", "-shm", "-journal"}) {
        auto datei = bild;
        datei += endung;
        std::filesystem::remove(datei, ec);
    }
}

enum class Bildart { Leer, Sqlite, Fremd };

struct Bildkopf {
    Bildart art;
    std::optional<std::uint64_t> laenge;
};

std::uint32_t Grossendian(const unsigned char* bytes, int anzahl) {
    std::uint32_t zahl = 0;
    for (int i = 0; i < anzahl; ++i)
        zahl = zahl << 8 | bytes[i];
    return zahl;
}

// The image's length as its header gives it: the page count at offset 28 times the page size at
// offset 16 (1 standing for 65536). Older writers leave the count stale; it holds only when it
// is not 0 and the number at offset 92 equals the change counter at offset 24.
std::optional<std::uint64_t> LaengeImKopf(const unsigned char (&kopf)[100]) {
    const std::uint64_t seiten = Grossendian(kopf + 28, 4);
    std::uint64_t seitengroesse = Grossendian(kopf + 16, 2);
    if (seitengroesse == 1)
        seitengroesse = 65536;
    const bool seitengroesseGueltig =
        seitengroesse >= 512 && (seitengroesse & (seitengroesse - 1)) == 0;
    if (seiten == 0 || !seitengroesseGueltig || std::memcmp(kopf + 24, kopf + 92, 4) != 0)
        return std::nullopt;
    return seiten * seitengroesse;
}

Bildkopf BildkopfLesen(std::FILE* datei) {
    static const char kKennung[] = "SQLite format 3";
    unsigned char kopf[100] = {};
    const std::size_t gelesen = std::fread(kopf, 1, sizeof kopf, datei);
    if (gelesen == 0)
        return {Bildart::Leer, std::nullopt};
    if (gelesen < sizeof kKennung || std::memcmp(kopf, kKennung, sizeof kKennung) != 0)
        return {Bildart::Fremd, std::nullopt};
    return {Bildart::Sqlite, LaengeImKopf(kopf)};
}

// A results file opened and checked up to its image.
struct GeoeffneteErgebnisdatei {
    Datei datei;
    _wettkampfdaten wettkampfdaten;
    Bildkopf kopf;
};

// Opens the file and checks its marker, its competition record and the start of its image;
// the reason of a refusal in `grund`.
std::optional<GeoeffneteErgebnisdatei> ErgebnisdateiOeffnen(const std::filesystem::path& pfad,
                                                            const Kennung& kennung,
                                                            const char*& grund) {
    bool keineRegulaere = false;
    GeoeffneteErgebnisdatei e{Datei(RegulaereDateiOeffnen(pfad, &keineRegulaere)), {}, {}};
    if (!e.datei) {
        std::error_code ec;
        grund = keineRegulaere                      ? "keine reguläre Datei"
                : std::filesystem::exists(pfad, ec) ? "Datei nicht lesbar"
                                                    : "Datei nicht gefunden";
        return std::nullopt;
    }
    if (!KennungPasst(e.datei.get(), kennung)) {
        grund = "keine Ergebnisdatei";
        return std::nullopt;
    }
    if (std::fseek(e.datei.get(), kKennungLaenge, SEEK_SET) != 0 ||
        std::fread(e.wettkampfdaten.bytes, 1, sizeof e.wettkampfdaten.bytes, e.datei.get()) !=
            sizeof e.wettkampfdaten.bytes) {
        grund = "keine Ergebnisdatei (zu kurz)";
        return std::nullopt;
    }
    e.kopf = BildkopfLesen(e.datei.get());
    if (e.kopf.art == Bildart::Fremd || std::fseek(e.datei.get(), kBildOffset, SEEK_SET) != 0) {
        grund = "keine Ergebnisdatei (keine Datenbank)";
        return std::nullopt;
    }
    return e;
}

// Makes the file's image at `bild`, a new file with the permissions of `vorbild`, as the working
// database takes it; the reason of a refusal, with nothing of its own left at `bild`, or null.
const char* BildMachen(GeoeffneteErgebnisdatei& e, const std::filesystem::path& bild,
                       const std::filesystem::path& vorbild,
                       std::vector<std::string>& purgefehler) {
    // Bytes behind the image are no part of it; an image that ends before its header says is
    // cut off.
    const auto kopiert = BildKopieren(e.datei.get(), bild, vorbild, e.kopf.laenge);
    e.datei.reset();
    // What stands where no image could be made is not the import's to remove.
    if (!kopiert)
        return "Arbeitsverzeichnis nicht beschreibbar";
    const char* grund = nullptr;
    if (e.kopf.laenge && *kopiert < *e.kopf.laenge)
        grund = kBeschaedigt;
    else
        grund = BildUebernehmen(bild, e.kopf.art == Bildart::Leer, e.wettkampfdaten, purgefehler);
    if (grund != nullptr)
        BildEntfernen(bild);
    return grund;
}

} // namespace

bool ErgebnisdateiEinlesen(Programmzustand& z, const std::filesystem::path& pfad,
                           std::string* grund) {
    const auto abgelehnt = [grund](const char* warum) {
        if (grund != nullptr)
            *grund = Cp1252(warum);
        return false;
    };
    const char* warum = nullptr;
    auto datei = ErgebnisdateiOeffnen(pfad, z.zsfl_intdat.dateikennung, warum);
    if (!datei)
        return abgelehnt(warum);

    const auto sperre = Schreibsperre::Holen(z.zsfl_intdat.arbeitsverzeichnis);
    if (!sperre) {
        if (grund != nullptr)
            *grund = Sperrgrund();
        return false;
    }
    // Images of imports that were killed, with their logs; no other import can be running.
    VerwaisteEntfernen({z.zsfl_intdat.dbpfad}, kBildendung, {"-wal", "-shm", "-journal"});
    const auto bild = TemporaererName(z.zsfl_intdat.dbpfad, kBildendung);
    std::vector<std::string> purgefehler;
    if (const char* verworfen = BildMachen(*datei, bild, z.zsfl_intdat.dbpfad, purgefehler))
        return abgelehnt(verworfen);

    // The working database becomes the comparison base when it holds a season.
    Basiswechsel basiswechsel(z.zsfl_intdat.dbpfad,
                              z.db.Offen() &&
                                  !z.db.Abfragen("SELECT 1 FROM Disznamen LIMIT 1;").Leer());
    std::error_code ec;
    z.db.Schliessen();
    basiswechsel.Vorbereiten();
    std::filesystem::rename(bild, z.zsfl_intdat.dbpfad, ec);
    const bool ersetzt = !ec;
    if (ersetzt)
        basiswechsel.Abschliessen();
    else
        std::filesystem::remove(bild, ec);
    z.db.Oeffnen(z.zsfl_intdat.dbpfad);
    if (!ersetzt)
        return abgelehnt("Arbeitsdatenbank nicht ersetzbar");

    WettkampfdatenUebernehmen(z.stammdaten, datei->wettkampfdaten);
    // Without a configuration that belongs to it, the next start would empty the new working
    // database: a program that then ends without its normal exit would lose the season.
    KonfigurationSpeichern(z, z.zsfl_intdat.konfigpfad);
    for (const auto& meldung : purgefehler)
        z.plattform.meldungen.Zeigen(meldung, "Fehler", Meldungssymbol::Keins, Meldungsknoepfe::Ok);
    return true;
}

bool ErgebnisdateiAuspacken(const Kennung& kennung, const std::filesystem::path& pfad,
                            const std::filesystem::path& ziel, _wettkampfdaten& wettkampfdaten,
                            std::string& grund) {
    const char* warum = nullptr;
    auto datei = ErgebnisdateiOeffnen(pfad, kennung, warum);
    std::vector<std::string> purgefehler;
    if (datei)
        warum = BildMachen(*datei, ziel, {}, purgefehler);
    if (warum != nullptr) {
        grund = Cp1252(warum);
        return false;
    }
    wettkampfdaten = datei->wettkampfdaten;
    return true;
}

void NullergebnisseLoeschen(Programmzustand& z) {
    for (const char* sql : kNullergebnisseLoeschen)
        SchreibenMitMeldung(z.db, z.plattform.meldungen, sql);
}

bool ErgebnisdateiSchreiben(const std::filesystem::path& ziel, const Kennung& kennung,
                            const _wettkampfdaten& wettkampfdaten,
                            const std::filesystem::path& datenbankdatei) {
    Datei quelle(RegulaereDateiOeffnen(datenbankdatei));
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
