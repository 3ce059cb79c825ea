/*
 * Runs each standings calculation on a small season and then probes whether it left a transaction
 * open on the shared database connection.
 */
#include "standings/eerg_sortdaten_berechnen.h"
#include "standings/merg_sortdaten_berechnen.h"
#include "standings/msch_tabellen_berechnen.h"
#include "support/testzustand.h"

#include <gtest/gtest.h>

#include <functional>

namespace zsf {
namespace {

// A bracket left open would keep every later write of the run uncommitted.
TEST(Standberechnung, SchliesstIhreTransaktion) {
    test::TestZustand t;
    t.Saison([](test::Saisonbauer& s) {
        s.Verein(1, "SV Tell").Schuetze(10, 1, "Anna").Klasse(0, 1, "Kreisliga", 4);
        s.Mannschaft(0, 1, 1, 1, 1).Mschergebnis(0, 1, 1, 1, 1, 3800, 2, 0);
        s.Schuetzenergebnis(0, 10, 1, 950, 1, 1, 1);
    });
    // EergSortdatenBerechnen appears twice with different arguments, so that both ways of calling
    // it are probed.
    const std::function<void()> berechnungen[] = {
        [&] { MschTabellenBerechnen(t.z, 3, 0); },
        [&] { MergSortdatenBerechnen(t.z, 3, 0); },
        [&] { EergSortdatenBerechnen(t.z, 1, 0, 3, 0, 0, 0); },
        [&] { EergSortdatenBerechnen(t.z, 0, 1, 0, 0, 0, 0); },
    };
    for (const auto& berechnen : berechnungen) {
        berechnen();
        // SQLite refuses a BEGIN inside an open transaction, so success here proves the
        // calculation closed its own.
        EXPECT_TRUE(t.z.db.Ausfuehren("BEGIN TRANSACTION;"));
        // Ends the probe's transaction, or a leftover one, so the next calculation is judged by
        // itself.
        t.z.db.Ausfuehren("END TRANSACTION;");
    }
}

} // namespace
} // namespace zsf
