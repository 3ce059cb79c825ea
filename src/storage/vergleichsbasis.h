#pragma once

#include <filesystem>
#include <optional>

namespace zsf {

// Every import keeps the working database it replaces beside it as the comparison base, so that
// the changes the new file brings can be shown. The working database and its base change
// together: an import killed at any moment leaves either the old pair or the new one.
inline constexpr const char* kVergleichsbasisName = "Zsfleitung.vorher.db";

// The base of the working database `dbpfad` as it stands, also after an import was killed;
// nothing without one. Changes no file.
std::optional<std::filesystem::path> VergleichsbasisFinden(const std::filesystem::path& dbpfad);

class Datenbank;

enum class Basisstand {
    Keine,     // the data have no base
    Geoeffnet, // the base is open
    Fremd,     // the file at the base's name is no database as an import leaves it: it is ignored
    Ersetzt,   // an import has replaced the data meanwhile: the base at hand is of the new ones
};

// Opens in `basis` the base of the data that the connection `db` to the working database
// `dbpfad` reads: both are one pair, the old and the new data of one import, also while imports
// run. The base is read as an import reads a results file's database, with its schema checked
// and nothing of it run, read-only and without any file made beside it.
Basisstand VergleichsbasisOeffnen(const Datenbank& db, const std::filesystem::path& dbpfad,
                                  Datenbank& basis);

// The change of the base within an import, under the working directory's write lock. First
// finishes what a killed import left. `behalten`: the working database holds a season, so it
// becomes the base; otherwise the import leaves no base.
class Basiswechsel {
public:
    Basiswechsel(const std::filesystem::path& dbpfad, bool behalten);
    ~Basiswechsel(); // without `Vorbereiten` and `Abschliessen`: nothing changed
    Basiswechsel(const Basiswechsel&) = delete;
    Basiswechsel& operator=(const Basiswechsel&) = delete;

    // Just before the working database is replaced (its connection closed): the coming base is
    // put beside it. False when it cannot be; the import then goes on without a base.
    bool Vorbereiten();
    // Once the working database is replaced: the coming base takes the place of the old one.
    void Abschliessen();

private:
    std::filesystem::path dbpfad_, basis_, kommend_;
    bool behalten_;
    bool vorbereitet_ = false;
};

} // namespace zsf
