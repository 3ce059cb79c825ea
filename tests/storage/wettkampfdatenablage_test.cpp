/*
 * Checks which competition record counts when the working database and ZsfErgKonfig.kfg disagree.
 * The fixture imports a.zsf; a second Programmzustand on the same directory then imports b.zsf and
 * goes away without ProgrammBeenden, so the database has Kreis B while the configuration and the
 * running program still have Kreis A. From there the tests look at new starts, at saving and
 * ending the older program, and at a start without the configuration file.
 */
#include "storage/ergebnisdatei.h"
#include "storage/feldtext.h"
#include "storage/wettkampfdatenablage.h"
#include "support/testzustand.h"
#include "zustand/programmstart.h"

#include <gtest/gtest.h>

#include <cstring>

namespace zsf {
namespace {

// Two results files of other districts; "Programme" of their own stand for other processes on
// the same working directory.
class Wettkampfdatenablage : public ::testing::Test {
protected:
    void SetUp() override {
        for (const auto& [name, gau] : {std::pair{"a.zsf", "Kreis A"}, {"b.zsf", "Kreis B"}})
            test::ErgebnisdateiBauen(
                t.verzeichnis / name,
                [](test::Saisonbauer& s) { s.Disziplin(0, "Luftgewehr", "2026/27", 1); }, gau,
                gau == std::string("Kreis A") ? "01.10.2026" : "02.11.2026");
        ASSERT_TRUE(ErgebnisdateiEinlesen(t.z, t.verzeichnis / "a.zsf"));
        // Ending the program writes the configuration, so each test begins with Kreis A both on
        // disk and in the running program.
        ProgrammBeenden(t.z);
        ProgrammStarten(t.z, t.verzeichnis.pfad());
    }

    // Another program imports b.zsf and is killed before it writes its configuration.
    void AnderesProgrammLiestBEinUndStirbt() {
        AufzeichnendePlattform anderer;
        Programmzustand z(anderer.plattform());
        ProgrammStarten(z, t.verzeichnis.pfad());
        ASSERT_TRUE(ErgebnisdateiEinlesen(z, t.verzeichnis / "b.zsf"));
    }

    _stammdaten KonfigurationAufPlatte() {
        _stammdaten satz{};
        const auto inhalt = test::DateiLesen(t.verzeichnis / "ZsfErgKonfig.kfg");
        // std::min keeps the copy within a short or missing file, whose remaining bytes stay zero
        // from satz{}; a longer file is cut to the size of the record.
        std::memcpy(&satz, inhalt.data(), std::min(inhalt.size(), sizeof satz));
        return satz;
    }

    test::TestZustand t;
};

TEST_F(Wettkampfdatenablage, NachAbbruchGiltDerSatzDerDatenbank) {
    AnderesProgrammLiestBEinUndStirbt();

    for (const bool nurLesend : {false, true}) {
        AufzeichnendePlattform neu;
        Programmzustand z(neu.plattform());
        nurLesend ? ProgrammNurLesendStarten(z, t.verzeichnis.pfad())
                  : ProgrammStarten(z, t.verzeichnis.pfad());
        EXPECT_EQ(FeldLesen(z.stammdaten.gauname), "Kreis B") << nurLesend;
        EXPECT_EQ(z.stammdaten.wettkampfdaten.datenstand(), "02.11.2026") << nurLesend;
    }
}

TEST_F(Wettkampfdatenablage, SpeichernUndKonfigurationSchreibenNieEinenVeraltetenSatz) {
    AnderesProgrammLiestBEinUndStirbt();
    ASSERT_EQ(FeldLesen(t.z.stammdaten.gauname), "Kreis A"); // this program still holds A

    const auto gespeichert = t.verzeichnis / "gespeichert.zsf";
    ASSERT_TRUE(ErgebnisdateiSpeichern(t.z, gespeichert));
    _wettkampfdaten kopf;
    // The record lies as raw bytes directly behind the identifier of kKennungLaenge bytes, so it
    // can be checked without importing the file.
    std::memcpy(kopf.bytes, test::DateiLesen(gespeichert).data() + kKennungLaenge,
                sizeof kopf.bytes);
    EXPECT_EQ(kopf.gauname(), "Kreis B");

    t.z.stammdaten.disznr = 7; // a setting of this program, which it keeps writing
    ProgrammBeenden(t.z);
    // The older program must not put its stale Kreis A back on disk: the record comes from the
    // database, while its own setting 7 survives.
    const auto satz = KonfigurationAufPlatte();
    EXPECT_EQ(FeldLesen(satz.gauname), "Kreis B");
    EXPECT_EQ(satz.wettkampfdaten.datenstand(), "02.11.2026");
    EXPECT_EQ(satz.disznr, 7);
}

TEST_F(Wettkampfdatenablage, OhneKonfigurationGiltWiederDerSatzDerKonfiguration) {
    ProgrammBeenden(t.z);
    std::filesystem::remove(t.verzeichnis / "ZsfErgKonfig.kfg");
    AufzeichnendePlattform neu;
    Programmzustand z(neu.plattform());
    ProgrammStarten(z, t.verzeichnis.pfad());
    EXPECT_FALSE(AbgelegteWettkampfdaten(z.db));
    EXPECT_EQ(FeldLesen(z.stammdaten.gauname), "Testgau");
}

} // namespace
} // namespace zsf
