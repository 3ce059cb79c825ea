/*
 * Checks that file writes do not follow symbolic links planted at predictable temporary names.
 * Each case pairs a function that plants links with one that writes, and a single loop runs them:
 * it creates the linked file afresh, plants, writes, compares the linked file's content and
 * removes the links. The writing functions are called directly in the test's process, so the
 * process number in the planted names is the one they would use themselves.
 */
#include "app/cli/ausgepackte_datei.h"
#include "export/csv_export.h"
#include "export/webseite.h"
#include "storage/ergebnisdatei.h"
#include "storage/konfiguration.h"
#include "storage/sichere_datei.h"
#include "support/testzustand.h"
#include "support/webseite_lesen.h"

#include <gtest/gtest.h>

#include <functional>

namespace zsf {
namespace {

namespace fs = std::filesystem;
using test::DateiLesen;

// Fills both the program's state, from which most cases write, and the source file that is
// imported and unpacked.
void Saison(test::Saisonbauer& s) {
    s.Disziplin(0, "Luftgewehr", "2026/27").Verein(1, "SV Tell").Schuetze(11, 1, "Tell, Anna");
    s.Schuetzenergebnis(0, 11, 1, 380, 1, 1, 1);
}

// Every write of a file goes through a temporary file. A link planted at any name that write
// could be given in advance, such as the target's name with the process number, leads nowhere:
// the read-only file it points to stays as it is, and the write succeeds.
class LinkAmTemporaernamen : public ::testing::Test {
protected:
    void SetUp() override {
        t.Saison(Saison);
        test::ErgebnisdateiBauen(quelle, Saison);
    }
    // The old file goes first because its read-only mode would normally stop DateiSchreiben from
    // opening it again in the next round. Removing a file that does not exist yet is no error.
    void OpferAnlegen() {
        fs::remove(opfer);
        test::DateiSchreiben(opfer, "opfer");
        fs::permissions(opfer, fs::perms::owner_read);
    }
    // Throws if the name is already taken, so the loop has to remove the links of one case before
    // the next. They are recorded in verweise for that.
    void Pflanzen(const fs::path& pfad) {
        fs::create_symlink(opfer, pfad);
        verweise.push_back(pfad);
    }
    std::string Mit(const fs::path& ziel, const char* endung) {
        return ziel.string() + endung + std::to_string(Prozessnummer());
    }

    // Must stay the first member, as quelle and opfer are built from its directory.
    test::TestZustand t;
    fs::path quelle = t.verzeichnis / "quelle.zsf";
    fs::path opfer = t.verzeichnis / "opfer";
    std::vector<fs::path> verweise;
};

TEST_F(LinkAmTemporaernamen, JedesSchreibenLegtSeineDateiNeuAn) {
    const auto aus = t.verzeichnis / "aus.zsf";
    const auto csv = t.verzeichnis / "tabelle.csv";
    const auto seite = t.verzeichnis / "seite";
    const auto konfiguration = t.z.zsfl_intdat.konfigpfad;
    const auto db = t.z.zsfl_intdat.dbpfad;
    const struct {
        const char* name;
        std::function<void()> pflanzen;
        std::function<bool()> schreiben;
    } faelle[] = {
        {"Speichern", [&] { Pflanzen(Mit(aus, kNeuEndung)); },
         [&] { return ErgebnisdateiSpeichern(t.z, aus); }},
        {"Konfiguration", [&] { Pflanzen(Mit(konfiguration, kNeuEndung)); },
         [&] { return KonfigurationSpeichern(t.z, konfiguration); }},
        {"CSV", [&] { Pflanzen(Mit(csv, kNeuEndung)); },
         [&] { return CsvDateiSchreiben(csv, "a;b\r\n"); }},
        {"Einlesen", [&] { Pflanzen(Mit(db, ".~einlesen-")); },
         [&] { return ErgebnisdateiEinlesen(t.z, quelle); }},
        {"Auspacken",
         [&] {
             // With process number 4711 this plants zsf-4711-1.db to zsf-4711-64.db. They lie in
             // the system's temporary directory, outside the test's own, so nothing but the loop
             // below clears them away.
             for (int i = 1; i <= 64; ++i)
                 Pflanzen(fs::temp_directory_path() / ("zsf-" + std::to_string(Prozessnummer()) +
                                                       "-" + std::to_string(i) + ".db"));
         },
         [&] { return AusgepackteDatei(quelle).grund().empty(); }},
        {"Webseite",
         [&] {
             // The site is written once beforehand to learn its file names; the write under test
             // then replaces these files with a link beside each.
             ASSERT_EQ(WebseiteSchreiben(t.z, seite, std::nullopt, {}).ausgang,
                       Webseitenergebnis::Ausgang::Geschrieben);
             for (const auto& datei : test::Dateien(seite))
                 Pflanzen(Mit(seite / datei, kNeuEndung));
         },
         [&] {
             return WebseiteSchreiben(t.z, seite, std::nullopt, {}).ausgang ==
                    Webseitenergebnis::Ausgang::Geschrieben;
         }},
    };
    for (const auto& fall : faelle) {
        OpferAnlegen();
        fall.pflanzen();
        EXPECT_TRUE(fall.schreiben()) << fall.name;
        EXPECT_EQ(DateiLesen(opfer), "opfer") << fall.name;
        // Removing a symbolic link leaves its target alone, and a link that is already gone is no
        // error.
        for (const auto& verweis : verweise)
            fs::remove(verweis);
        verweise.clear();
    }
}

} // namespace
} // namespace zsf
