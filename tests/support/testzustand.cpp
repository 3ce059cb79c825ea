/*
 * Starts a program in a temporary directory and builds complete results files. For a file, a
 * Saisonbauer fills a helper database beside the target, which is then packed together with a
 * made-up record and removed.
 */
#include "support/testzustand.h"

#include "storage/ergebnisdatei.h"
#include "storage/feldtext.h"
#include "zustand/programmstart.h"

namespace zsf::test {

TestZustand::TestZustand() {
    ProgrammStarten(z, verzeichnis.pfad());
}

void TestZustand::Saison(const std::function<void(Saisonbauer&)>& fuellen) {
    Saisonbauer bauer(z.db);
    fuellen(bauer);
}

void ErgebnisdateiBauen(const std::filesystem::path& ziel,
                        const std::function<void(Saisonbauer&)>& fuellen,
                        const std::string& gauname, const std::string& datenstand) {
    auto dbdatei = ziel;
    dbdatei += ".db";
    {
        // The builder is destroyed before the database and commits its rows, which must happen
        // before the file is packed below.
        Datenbank db;
        db.Oeffnen(dbdatei);
        Saisonbauer bauer(db);
        fuellen(bauer);
    }
    _wettkampfdaten w{};
    for (std::size_t i = 0; i < sizeof w.bytes; ++i)
        w.bytes[i] = static_cast<char>(i % 7 + 1); // opaque bytes must travel unchanged
    // The two fields must be written after the loop, which would otherwise overwrite them with its
    // pattern of 1 to 7.
    FeldSchreiben(w.bytes + _wettkampfdaten::kGaunameOffset, 30, gauname);
    FeldSchreiben(w.bytes + _wettkampfdaten::kDatenstandOffset, 20, datenstand);
    ErgebnisdateiSchreiben(ziel, Dateikennung(), w, dbdatei);
    std::filesystem::remove(dbdatei);
}

} // namespace zsf::test
