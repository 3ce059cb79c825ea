// A grouped read must hand out each group's rows exactly as the group's own query returns them.

#include "storage/gruppenlesung.h"
#include "support/saisonbauer.h"

#include <gtest/gtest.h>

namespace zsf {
namespace {

std::string Zeilen(const Abfrageergebnis& e) {
    std::string s;
    for (int r = 0; r < e.Zeilen(); ++r) {
        for (int c = 0; c < e.Spalten(); ++c)
            s += (e.IstNull(r, c) ? "NULL" : "'" + e.Text(r, c) + "'") + " ";
        s += "\n";
    }
    return s;
}

// The rows of table T grouped by its columns k and n.
Gruppenabfrage NachKundN(int sortierspalte, bool absteigend, bool unterschieden) {
    return {.alle = "SELECT s, w, k, n FROM T;",
            .tabelle = "T",
            .schluesselspalten = {"k", "n"},
            .spalten = 2,
            .sortierspalte = sortierspalte,
            .absteigend = absteigend,
            .unterschieden = unterschieden};
}

class GruppenlesungTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(db.Oeffnen(dir / "test.db"));
        ASSERT_TRUE(db.Ausfuehren("CREATE TABLE T(k INTEGER, s INTEGER, w, n INTEGER);"));
        // Group 1 is small; group 2 has more rows of one sort value than are compared one by
        // one, with duplicates far apart; values alike by number (5, 5.0) and unlike by kind
        // ('5', x'35'); rows whose key is a text or a real with a fraction.
        const char* zeilen =
            "INSERT INTO T VALUES (1, 2, 'b', 1), (1, 1, 'a', 1), (1, 2, 'b', 1), "
            "(1, 1, 5, 1), (1, 1, 5.0, 1), (1, 1, '5', 1), (1, 1, x'35', 1), (1, 1, NULL, 1), "
            "(1, 1, NULL, 1), (1, 1, 2.5, 1), (1, 1, 2.5, 1), ('1x', 3, 'x', 1), "
            "(1.5, 3, 'y', 1), (2, 3, 'z', 2);"
            "WITH RECURSIVE i(x) AS (SELECT 0 UNION ALL SELECT x + 1 FROM i WHERE x < 59) "
            "INSERT INTO T SELECT 2, x % 3, CASE x % 4 WHEN 0 THEN x % 7 WHEN 1 THEN "
            "(x % 7) * 1.0 WHEN 2 THEN CAST(x % 7 AS TEXT) ELSE NULL END, 2 FROM i;";
        ASSERT_TRUE(db.Ausfuehren(zeilen));
    }

    void VergleichenMit(int sortierspalte, bool absteigend, bool unterschieden) {
        const std::string ordnung = sortierspalte < 0 ? ""
                                    : absteigend      ? " ORDER BY s DESC"
                                                      : " ORDER BY s";
        const std::string einzeln = std::string("SELECT ") + (unterschieden ? "DISTINCT " : "") +
                                    "s, w FROM T WHERE k=? AND n=?" + ordnung + ";";
        Gruppenlesung lesung(db, NachKundN(sortierspalte, absteigend, unterschieden),
                             [](const Gruppenschluessel&) { return Abfrageergebnis(); });
        for (const auto& [k, n] :
             std::vector<std::pair<int, int>>{{1, 1}, {2, 2}, {1, 2}, {3, 3}}) {
            SCOPED_TRACE(einzeln + " k=" + std::to_string(k) + " n=" + std::to_string(n));
            const auto erwartet = db.Abfragen(einzeln, Zahlparameter(k, n));
            EXPECT_EQ(Zeilen(lesung.Fuer(k, n)), Zeilen(erwartet));
        }
    }

    test::Testverzeichnis dir;
    Datenbank db;
};

TEST_F(GruppenlesungTest, GibtJederGruppeIhreZeilenWieIhreEigeneAbfrage) {
    for (const bool unterschieden : {true, false}) {
        VergleichenMit(0, false, unterschieden);
        VergleichenMit(0, true, unterschieden);
        VergleichenMit(-1, false, unterschieden);
    }
}

TEST_F(GruppenlesungTest, SortwertOhneGanzeZahlFragtJedeGruppeEinzeln) {
    ASSERT_TRUE(db.Ausfuehren("INSERT INTO T VALUES (3, 'x', 'q', 3);"));
    int einzelnGefragt = 0;
    Gruppenlesung lesung(db, NachKundN(0, false, true), [&](const Gruppenschluessel&) {
        ++einzelnGefragt;
        return Abfrageergebnis();
    });
    lesung.Fuer(1, 1);
    lesung.Fuer(2, 2);
    EXPECT_EQ(einzelnGefragt, 2);
}

} // namespace
} // namespace zsf
