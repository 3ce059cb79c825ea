/*
 * Generates a demo season in memory, stores it in a temporary database beside the target and packs
 * that database, with the district name and data date, into the results file. The temporary
 * database is removed whether or not the writing succeeds.
 */
#include "beispiel/beispielsaison.h"

#include "beispiel/kalender.h"
#include "beispiel/saisonbauen.h"
#include "beispiel/saisonschreiben.h"
#include "storage/datenbank.h"
#include "storage/ergebnisdatei.h"
#include "storage/feldtext.h"
#include "storage/intdat.h"
#include "storage/sichere_datei.h"
#include "storage/stammdaten.h"

namespace zsf {
namespace {

// The database is built beside the target, under a name of its own, and written into it.
constexpr const char* kBildendung = ".~db-";

_wettkampfdaten Wettkampfdaten(const Saison& saison) {
    _wettkampfdaten w{};
    FeldSchreiben(w.bytes + _wettkampfdaten::kGaunameOffset, 30, saison.kreisname);
    FeldSchreiben(w.bytes + _wettkampfdaten::kDatenstandOffset, 11, DatumText(saison.datenstand));
    return w;
}

void Entfernen(const std::filesystem::path& bild) {
    // With an error code passed in, a missing file or a failed removal does not throw; the outcome
    // is ignored.
    std::error_code ec;
    std::filesystem::remove(bild, ec);
    auto journal = bild;
    journal += "-journal";
    std::filesystem::remove(journal, ec);
}

} // namespace

bool BeispielsaisonSchreiben(const std::filesystem::path& ziel, int groesse, std::uint32_t seed) {
    if (groesse < 1)
        return false;
    const Saison saison = SaisonBauen(groesse, seed);
    VerwaisteEntfernen({ziel}, kBildendung, {"-journal"});
    const auto bild = TemporaererName(ziel, kBildendung);
    bool ok;
    {
        // The block ends the life of db before its file is packed and deleted below.
        Datenbank db;
        ok = db.Oeffnen(bild) && SaisonSchreiben(db, saison);
    }
    // After a failed build the target is not written.
    ok = ok && ErgebnisdateiSchreiben(ziel, Dateikennung(), Wettkampfdaten(saison), bild);
    Entfernen(bild);
    return ok;
}

} // namespace zsf
