/*
 * Unpacks a results file into a temporary database of its own, opens it when that succeeded and
 * deletes it on destruction.
 */
#include "app/cli/ausgepackte_datei.h"

#include "storage/ergebnisdatei.h"
#include "storage/sichere_datei.h"

#include <atomic>

namespace zsf {
namespace {

std::filesystem::path NeuerPfad() {
    // The process number keeps concurrent processes apart, the counter the objects within one
    // process.
    static std::atomic<int> zaehler = 0;
    return std::filesystem::temp_directory_path() /
           ("zsf-" + std::to_string(Prozessnummer()) + "-" + std::to_string(++zaehler) + ".db");
}

} // namespace

AusgepackteDatei::AusgepackteDatei(const std::filesystem::path& datei) : pfad_(NeuerPfad()) {
    if (ErgebnisdateiAuspacken(Dateikennung(), datei, pfad_, wettkampfdaten_, grund_))
        db_.Oeffnen(pfad_, true);
}

AusgepackteDatei::~AusgepackteDatei() {
    // Closed before the removal, since Windows refuses to delete a file held open.
    db_.Schliessen();
    std::error_code ec;
    std::filesystem::remove(pfad_, ec);
}

} // namespace zsf
