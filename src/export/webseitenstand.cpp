/*
 * Tells whether the site in a folder still matches what it was made from, so that an unchanged
 * export need not be built again. WebseitenFingerabdruck boils the inputs down to one number,
 * Standzeilen puts it in front of the size and checksum of each file, and StandPruefen reads those
 * lines back and compares them with the files on disk. Writer and reader share the two prefixes
 * below and have to change together. Doubt yields nothing, not an error.
 */
#include "export/webseitenstand.h"

#include "export/veroeffentlichung.h"
#include "export/webseitenordner.h"
#include "platform/eigenes_programm.h"
#include "storage/dateistand.h"
#include "storage/intdat.h"
#include "storage/pruefsumme.h"
#include "storage/sprintf.h"
#include "storage/stammdaten.h"
#include "storage/vergleichsbasis.h"
#include "zustand/programmzustand.h"

#include <charconv>
#include <fstream>
#include <sstream>

namespace zsf {
namespace fs = std::filesystem;
namespace {

// "#stand <fingerprint> <files of the plan> <pages>", then per file written
// "#summe <size> <checksum> <name>".
constexpr std::string_view kStandzeile = "#stand ";
constexpr std::string_view kSummenzeile = "#summe ";

bool RegulaereDatei(const fs::path& pfad) {
    std::error_code ec;
    return fs::symlink_status(pfad, ec).type() == fs::file_type::regular;
}

// A file's bytes; a missing one counts as none.
bool DateiEinrechnen(Pruefsumme& p, const fs::path& pfad) {
    std::error_code ec;
    if (pfad.empty() || fs::symlink_status(pfad, ec).type() == fs::file_type::not_found) {
        // The 0 or 1 ahead of the content keeps a missing file apart from an empty one.
        p.Hinzufuegen(std::uint64_t{0});
        return true;
    }
    p.Hinzufuegen(std::uint64_t{1});
    return p.DateiHinzufuegen(pfad);
}

std::string Hex(std::uint64_t zahl) {
    return Sprintf("%016llx", static_cast<unsigned long long>(zahl));
}

// Whether the regular file at `pfad` holds content of that size and checksum.
bool WieGeschrieben(const fs::path& pfad, const Seitensumme& soll) {
    std::error_code ec;
    // The size from the list is compared before anything is read, so that the buffer below is
    // never larger than the file was found to be.
    if (!RegulaereDatei(pfad) || fs::file_size(pfad, ec) != soll.groesse || ec)
        return false;
    std::ifstream ein(pfad, std::ios::binary);
    std::string inhalt(soll.groesse, '\0');
    return ein.read(inhalt.data(), static_cast<std::streamsize>(inhalt.size())) &&
           PruefsummeVon(inhalt) == soll.summe;
}

} // namespace

// Whatever alters the pages has to go in here: an input left out would let StandPruefen accept a
// site made with its old value.
std::optional<std::string> WebseitenFingerabdruck(const Programmzustand& z,
                                                  std::optional<long long> verein,
                                                  const Veroeffentlichungsregeln& regeln) {
    Pruefsumme p;
    // Another build of the program may make other pages from the same data.
    const auto programm = EigenesProgramm();
    const auto stand = DateistandLesen(programm);
    if (programm.empty() || !stand.vorhanden)
        return std::nullopt;
    p.Hinzufuegen(PfadText(programm));
    for (const auto zahl : {stand.geraet, stand.knoten, static_cast<std::uint64_t>(stand.groesse),
                            static_cast<std::uint64_t>(stand.geschrieben)})
        p.Hinzufuegen(zahl);
    // SQLite may hold committed changes in the -wal file while the database file itself stays the
    // same, so both count.
    const auto& db = z.zsfl_intdat.dbpfad;
    auto wal = db;
    wal += "-wal";
    const auto basis = VergleichsbasisFinden(db);
    if (!DateiEinrechnen(p, db) || !DateiEinrechnen(p, wal) ||
        !DateiEinrechnen(p, basis.value_or(fs::path())))
        return std::nullopt;
    // The record goes in as raw memory, so it has to stay flat: a pointer or string member would
    // put an address into the fingerprint, which changes from run to run.
    p.Hinzufuegen(
        std::string_view(reinterpret_cast<const char*>(&z.stammdaten), sizeof(z.stammdaten)));
    const auto& s = z.zsfl_intdat;
    for (const auto zahl : {s.zehntelflag, s.kampfindex, s.mklindex, s.min_ringe, s.min_anzerg})
        p.Hinzufuegen(static_cast<std::uint64_t>(static_cast<std::int64_t>(zahl)));
    p.Hinzufuegen(verein ? Sprintf("verein %lld", *verein) : std::string("alle"));
    p.Hinzufuegen(Sprintf("namen %s indizieren %s ausgelassen %zu",
                          regeln.kurzeVornamen ? "kurz" : "voll",
                          regeln.nichtIndizieren ? "nein" : "ja", regeln.ausgelassen.size()));
    for (const auto passnr : regeln.ausgelassen)
        p.Hinzufuegen(static_cast<std::uint64_t>(passnr));
    return Hex(p.Wert());
}

std::optional<Webseitenbestand> StandPruefen(const fs::path& ziel,
                                             const std::string& fingerabdruck) {
    const auto liste = ziel / kWebseitenliste;
    if (!RegulaereDatei(liste))
        return std::nullopt;
    std::ifstream ein(liste, std::ios::binary);
    std::string zeile;
    while (std::getline(ein, zeile) && !zeile.starts_with(kStandzeile)) {
    }
    Webseitenbestand bestand;
    auto& umfang = bestand.umfang;
    std::istringstream kopf(zeile.substr(std::min(zeile.size(), kStandzeile.size())));
    std::string abdruck;
    if (!zeile.starts_with(kStandzeile) || !(kopf >> abdruck >> umfang.dateien >> umfang.seiten) ||
        abdruck != fingerabdruck)
        return std::nullopt;
    while (std::getline(ein, zeile)) {
        std::istringstream z(zeile);
        std::string art, summe, name;
        Seitensumme soll;
        // The name is the rest of the line and may hold spaces. One with ".." anywhere is refused,
        // and so is an absolute one, which would replace `ziel` when the two are joined.
        if (!zeile.starts_with(kSummenzeile) || !(z >> art >> soll.groesse >> summe) ||
            !std::getline(z >> std::ws, name) || name.empty() ||
            name.find("..") != std::string::npos || fs::path(name).is_absolute())
            return std::nullopt;
        const auto [ende, fehler] =
            std::from_chars(summe.data(), summe.data() + summe.size(), soll.summe, 16);
        // The whole word has to be hexadecimal: "12xy" parses as 0x12 but stops at the x and is
        // refused.
        if (fehler != std::errc() || ende != summe.data() + summe.size() ||
            !WieGeschrieben(ziel / name, soll))
            return std::nullopt;
        bestand.namen.push_back(std::move(name));
    }
    // The style sheet and the search script come beside the files of the plan.
    if (static_cast<long long>(bestand.namen.size()) != umfang.dateien + 2)
        return std::nullopt;
    // The count finds a list cut off between two lines, whose remaining lines all hold: a plan of
    // 10 files needs 12 of them.
    return bestand;
}

// With 10 files and 7 pages the text begins "#stand 00000000000000ff 10 7"; the map then gives the
// names in sorted order. `summen` needs two entries more than `umfang.dateien`, or StandPruefen
// refuses the result.
std::string Standzeilen(const std::string& fingerabdruck, const Webseitenumfang& umfang,
                        const Seitensummen& summen) {
    std::string text = std::string(kStandzeile) + fingerabdruck +
                       Sprintf(" %lld %lld\n", umfang.dateien, umfang.seiten);
    for (const auto& [name, s] : summen)
        text += std::string(kSummenzeile) +
                Sprintf("%llu ", static_cast<unsigned long long>(s.groesse)) + Hex(s.summe) + " " +
                name + "\n";
    return text;
}

} // namespace zsf
