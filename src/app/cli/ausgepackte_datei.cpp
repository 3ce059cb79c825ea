#include "app/cli/ausgepackte_datei.h"

#include "storage/ergebnisdatei.h"
#include "storage/sichere_datei.h"

namespace zsf {
namespace {

constexpr const char* kEndung = "-ausgepackt-";

// A name in the temporary directory that no one can take in advance; the files of readers that
// were killed go first.
std::filesystem::path NeuerPfad() {
    const auto ort = std::filesystem::temp_directory_path() / "zsf";
    VerwaisteEntfernen({ort}, kEndung);
    return TemporaererName(ort, kEndung);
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
