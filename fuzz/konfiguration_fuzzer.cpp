// Starts the program on a small season with the input as its configuration file, shows the
// discipline it names, builds every view, clipboard text and printout of it once, saves the
// results file and ends the program.

#include "app/cli/rundgang.h"
#include "fuzzumgebung.h"
#include "storage/datenbank.h"
#include "storage/ergebnisdatei.h"
#include "storage/intdat.h"
#include "views/rahmen.h"

#include <cstring>
#include <filesystem>

namespace {

// Two disciplines; a class of two teams of one club over two rounds, a shooter in each.
constexpr const char* kSaison = R"(
BEGIN;
INSERT INTO Disznamen(Nr, Bezeichnung, Saisonname, WklNr, Kampfindex, Zehntelflag)
    VALUES (0, 'Luftgewehr', '2026/27', 1, 1, 0), (1, 'Luftpistole', '2026/27', 1, 0, 1);
INSERT INTO Vereine_gau VALUES (1, 'SV Tell');
INSERT INTO Schuetzen(Passnr, VrNr, Name, AktivFlag) VALUES (11, 1, 'Tell, Anna', '1');
INSERT INTO Mschklassen VALUES (1, 'Kreisliga', 2, 0, 3, 3, 0, 4, 2);
INSERT INTO Msch_in_klassen VALUES (1, 1, 0, 1, 1), (1, 2, 0, 1, 2);
INSERT INTO Gegner VALUES (0, 1, 1, 1, 1, 1, 2), (0, 1, 2, 1, 2, 1, 1);
INSERT INTO Termine VALUES (1, 1, '01.10.2026', 0), (1, 2, '15.10.2026', 0);
INSERT INTO Mscherg VALUES (1, 1, 1, 1500, 2, 0, 0, 0, 1), (1, 1, 2, 1490, 0, 2, 0, 0, 1);
INSERT INTO Schuetzenerg VALUES (11, 0, 380, 1, 1, 1, 1, 1), (11, 0, 375, 2, 1, 1, 1, 1);
COMMIT;
)";

} // namespace

#ifdef ZSF_LIBFUZZER
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* daten, std::size_t groesse,
                                        std::size_t hoechstens);

// A configuration without its 57-byte marker (and its NUL) only ever brings the defaults. Most
// mutations therefore keep an intact marker and change what follows it; every eighth may
// change the marker too.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* daten, std::size_t groesse,
                                               std::size_t hoechstens, unsigned int zufall) {
    static const zsf::Kennung kennung = zsf::Konfigkennung();
    const std::size_t laenge = kennung.Text().size() + 1;
    if (zufall % 8 != 0 && groesse >= laenge && hoechstens > laenge &&
        std::memcmp(daten, kennung.bytes, laenge) == 0)
        return laenge + LLVMFuzzerMutate(daten + laenge, groesse - laenge, hoechstens - laenge);
    return LLVMFuzzerMutate(daten, groesse, hoechstens);
}
#endif

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    static zsf::fuzz::Fuzzumgebung umgebung(
        [](zsf::Programmzustand& z) { z.db.Ausfuehren(kSaison); });
    auto& z = umgebung.Starten([&](const std::filesystem::path& verzeichnis) {
        zsf::fuzz::DateiSchreiben(verzeichnis / "ZsfErgKonfig.kfg", daten, groesse);
    });
    zsf::FormShow(z);
    zsf::JedeAnsichtEinmalAnsehen(z);
    zsf::ErgebnisdateiSpeichern(z, umgebung.verzeichnis() / "gespeichert.zsf");
    umgebung.Beenden();
    return 0;
}
