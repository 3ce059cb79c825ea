/*
 * Checks that the view state of a discipline survives the way through its row in Disznamen, and
 * what the user is shown when writing fails. Saving puts fields of zsfl_intdat into the row,
 * loading brings them back, and both pick the row by the discipline number.
 */
#include "support/testzustand.h"
#include "views/ansicht_zustand.h"

#include <gtest/gtest.h>

namespace zsf {
namespace {

TEST(Ansichtszustand, SpeichernUndLadenUeberkreuzUeberlebtUnveraendert) {
    test::TestZustand t;
    t.Saison([](test::Saisonbauer& s) {
        s.Disziplin(0, "Luftgewehr", "2026", 0, 1).Disziplin(1, "Luftpistole", "2026");
    });
    auto& i = t.z.zsfl_intdat;
    i.kampfindex = 3;
    i.mklindex = 2;
    i.min_ringe = 150;
    i.min_anzerg = 4;
    AnsichtSpeichern(t.z, 0);
    // Reads the row past AnsichtLaden: saving crosses the two minimum columns and loading crosses
    // them back, so changing one side alone would exchange 150 and 4.
    const auto zeile = t.z.db.Abfragen("SELECT Kampfindex, Mklindex, Vereinsindex, "
                                       "SortEErgMinAnzErg, SortEErgMinRinge FROM Disznamen "
                                       "WHERE Nr=0;");
    EXPECT_EQ(zeile.Text(0, 0), "3");
    EXPECT_EQ(zeile.Text(0, 1), "2");
    EXPECT_EQ(zeile.Text(0, 2), "0");
    EXPECT_EQ(zeile.Text(0, 3), "150"); // min_ringe in the column named for the count
    EXPECT_EQ(zeile.Text(0, 4), "4");

    // Loading the untouched discipline 1 overwrites the state first, so the 3 found afterwards
    // comes from the table and not from memory.
    AnsichtLaden(t.z, 1);
    EXPECT_EQ(i.kampfindex, 0);
    EXPECT_EQ(i.zehntelflag, 0);
    AnsichtLaden(t.z, 0);
    EXPECT_EQ(i.kampfindex, 3);
    EXPECT_EQ(i.mklindex, 2);
    EXPECT_EQ(i.min_ringe, 150);
    EXPECT_EQ(i.min_anzerg, 4);
    EXPECT_EQ(i.zehntelflag, 1);

    AnsichtLaden(t.z, 7); // no such discipline: the state stays
    EXPECT_EQ(i.kampfindex, 3);
    EXPECT_TRUE(t.aufzeichnung.boxen().empty());
}

TEST(Ansichtszustand, FehlgeschlagenesSpeichernZeigtFehlerbox) {
    test::TestZustand t;
    t.z.db.Ausfuehren("DROP TABLE Disznamen;");
    AnsichtSpeichern(t.z, 0);
    // Stops here if there is no box, since the next check reads the first one.
    ASSERT_EQ(t.aufzeichnung.boxen().size(), 1u);
    EXPECT_EQ(t.aufzeichnung.boxen()[0].text,
              "Fehler\n\rUPDATE Disznamen SET Kampfindex=\"0\", Mklindex=\"0\",Vereinsindex=\"0\" "
              ",SortEErgMinAnzErg=\"0\", SortEErgMinRinge=\"0\" WHERE Nr=\"0\"; \n\rno such "
              "table: Disznamen");
}

} // namespace
} // namespace zsf
