#include "storage/vergleichsbasis.h"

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

} // namespace

std::optional<std::filesystem::path> VergleichsbasisFinden(const std::filesystem::path& dbpfad) {
    if (KommendeGilt(dbpfad))
        return KommendeBasis(dbpfad);
    if (Vorhanden(Basis(dbpfad)))
        return Basis(dbpfad);
    return std::nullopt;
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
