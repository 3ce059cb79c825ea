#include "beispiel/beispielsaison.h"

#include "storage/datenbank.h"
#include "storage/ergebnisdatei.h"
#include "storage/feldtext.h"
#include "storage/intdat.h"
#include "storage/stammdaten.h"
#include "storage/tabellen.h"

namespace zsf {

bool BeispielsaisonSchreiben(const std::filesystem::path& ziel, int, std::uint32_t) {
    auto bild = ziel;
    bild += ".~db";
    std::error_code ec;
    std::filesystem::remove(bild, ec);
    {
        Datenbank db;
        if (!db.Oeffnen(bild))
            return false;
        TabellenNeuAnlegen(db);
        db.Ausfuehren("INSERT INTO Disznamen (Nr, Bezeichnung, Saisonname) VALUES (0, "
                      "'Luftgewehr', '2026/27');");
    }
    _wettkampfdaten w{};
    FeldSchreiben(w.bytes + _wettkampfdaten::kGaunameOffset, 30, "Musterkreis");
    FeldSchreiben(w.bytes + _wettkampfdaten::kDatenstandOffset, 11, "12.12.2026");
    const bool ok = ErgebnisdateiSchreiben(ziel, Dateikennung(), w, bild);
    std::filesystem::remove(bild, ec);
    return ok;
}

} // namespace zsf
