#include "storage/vergleichsbasis.h"

#include "storage/dateistand.h"
#include "storage/datenbank.h"
#include "storage/schemapruefung.h"
#include "storage/sichere_datei.h"

#include <array>
#include <cstring>
#include <memory>

namespace zsf {
namespace {

// The coming base: a second name of the working database taken before it is replaced. While it
// exists, the working database tells which pair stands: still the same file, the old; another,
// the new.
std::filesystem::path KommendeBasis(const std::filesystem::path& dbpfad) {
    return dbpfad.parent_path() / (std::string(kVergleichsbasisName) + ".~kommend");
}

std::filesystem::path Basis(const std::filesystem::path& dbpfad) {
    return dbpfad.parent_path() / kVergleichsbasisName;
}

bool Vorhanden(const std::filesystem::path& pfad) {
    std::error_code ec;
    return std::filesystem::is_regular_file(pfad, ec);
}

bool GleicherInhalt(const std::filesystem::path& a, const std::filesystem::path& b) {
    std::error_code ec;
    if (std::filesystem::equivalent(a, b, ec))
        return true;
    const auto schliessen = [](std::FILE* f) {
        if (f != nullptr)
            std::fclose(f);
    };
    std::unique_ptr<std::FILE, decltype(schliessen)> x(RegulaereDateiOeffnen(a), schliessen),
        y(RegulaereDateiOeffnen(b), schliessen);
    if (!x || !y)
        return false;
    std::array<char, 1 << 16> p{}, q{};
    for (;;) {
        const auto n = std::fread(p.data(), 1, p.size(), x.get());
        if (std::fread(q.data(), 1, q.size(), y.get()) != n ||
            std::memcmp(p.data(), q.data(), n) != 0)
            return false;
        if (n < p.size())
            return std::feof(x.get()) && std::feof(y.get());
    }
}

// A coming base that is still the working database belongs to an import killed before it
// replaced that; one that is not belongs to the working database.
bool KommendeGilt(const std::filesystem::path& dbpfad) {
    const auto kommend = KommendeBasis(dbpfad);
    return Vorhanden(kommend) && !GleicherInhalt(kommend, dbpfad);
}

bool KopieSchreiben(const std::filesystem::path& quelle, const std::filesystem::path& ziel) {
    const auto schliessen = [](std::FILE* f) {
        if (f != nullptr)
            std::fclose(f);
    };
    std::unique_ptr<std::FILE, decltype(schliessen)> datei(RegulaereDateiOeffnen(quelle),
                                                           schliessen);
    return datei && DateiSicherSchreiben(
                        ziel, [&](std::FILE* kopie) { return RestKopieren(datei.get(), kopie); });
}

// The header of an SQLite database in the journal mode an import leaves: one in WAL mode would
// want a log and its index beside it.
bool KopfEinerEinlesung(const std::filesystem::path& pfad) {
    static const char kKennung[] = "SQLite format 3";
    const auto schliessen = [](std::FILE* f) {
        if (f != nullptr)
            std::fclose(f);
    };
    std::unique_ptr<std::FILE, decltype(schliessen)> datei(RegulaereDateiOeffnen(pfad), schliessen);
    unsigned char kopf[100] = {};
    return datei && std::fread(kopf, 1, sizeof kopf, datei.get()) == sizeof kopf &&
           std::memcmp(kopf, kKennung, sizeof kKennung) == 0 && kopf[18] == 1 && kopf[19] == 1;
}

bool BasisOeffnen(const std::filesystem::path& pfad, Datenbank& basis) {
    if (KopfEinerEinlesung(pfad) && basis.UnveraenderlichOeffnen(pfad) &&
        SchemaPruefen(basis) == nullptr)
        return true;
    basis.Schliessen();
    return false;
}

// Imports end so rarely within the moment that opening the base takes that a few tries suffice.
constexpr int kVersuche = 5;

} // namespace

std::optional<std::filesystem::path> VergleichsbasisFinden(const std::filesystem::path& dbpfad) {
    if (KommendeGilt(dbpfad))
        return KommendeBasis(dbpfad);
    if (Vorhanden(Basis(dbpfad)))
        return Basis(dbpfad);
    return std::nullopt;
}

// An import puts the new working database and then its base in place, each by a rename, and a
// base is never written. So while the working database is the file `db` reads, the base that
// VergleichsbasisFinden gives is theirs; looked up again once the base is open, it is still the
// file opened unless an import changed it meanwhile, and then the next try looks anew.
Basisstand VergleichsbasisOeffnen(const Datenbank& db, const std::filesystem::path& dbpfad,
                                  Datenbank& basis) {
    for (int versuch = 0; versuch < kVersuche; ++versuch) {
        basis.Schliessen();
        if (db.Ersetzt())
            return Basisstand::Ersetzt;
        const auto pfad = VergleichsbasisFinden(dbpfad);
        const auto stand = pfad ? DateistandLesen(*pfad) : Dateistand{};
        const bool gesund = pfad && BasisOeffnen(*pfad, basis);
        const auto wieder = VergleichsbasisFinden(dbpfad);
        if (db.Ersetzt())
            return Basisstand::Ersetzt;
        if (pfad.has_value() != wieder.has_value())
            continue;
        if (!pfad)
            return Basisstand::Keine;
        if (!stand.SelbeDatei(DateistandLesen(*wieder)) || (gesund && !basis.Liest(*wieder)))
            continue;
        return gesund ? Basisstand::Geoeffnet : Basisstand::Fremd;
    }
    basis.Schliessen();
    return Basisstand::Ersetzt;
}

Basiswechsel::Basiswechsel(const std::filesystem::path& dbpfad, bool behalten)
    : dbpfad_(dbpfad), basis_(Basis(dbpfad)), kommend_(KommendeBasis(dbpfad)), behalten_(behalten) {
    std::error_code ec;
    if (KommendeGilt(dbpfad_))
        std::filesystem::rename(kommend_, basis_, ec);
    else
        std::filesystem::remove(kommend_, ec);
}

Basiswechsel::~Basiswechsel() {
    if (vorbereitet_) {
        std::error_code ec;
        std::filesystem::remove(kommend_, ec);
    }
}

bool Basiswechsel::Vorbereiten() {
    std::error_code ec;
    if (behalten_) {
        std::filesystem::create_hard_link(dbpfad_, kommend_, ec);
        // Without a second name (a file system without links) a copy, complete before it takes
        // the name.
        vorbereitet_ = !ec || KopieSchreiben(dbpfad_, kommend_);
        if (vorbereitet_)
            return true;
        std::filesystem::remove(kommend_, ec);
    }
    // No base for the new pair: the old one goes first, so that it never stands beside a
    // working database it does not belong to.
    std::filesystem::remove(basis_, ec);
    return !behalten_;
}

void Basiswechsel::Abschliessen() {
    if (!vorbereitet_)
        return;
    std::error_code ec;
    std::filesystem::rename(kommend_, basis_, ec);
    vorbereitet_ = false;
}

} // namespace zsf
