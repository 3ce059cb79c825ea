// Results files come off the internet: whatever their database holds, importing them and looking
// at every view, clipboard text and printout must neither crash nor hang, and the sanitizers must
// stay silent.

#include "app/cli/rundgang.h"
#include "clipboard/zwischenspeicher.h"
#include "platform/aufzeichnende_druckflaeche.h"
#include "print/drucken_befehl.h"
#include "storage/ergebnisdatei.h"
#include "support/testzustand.h"

#include <gtest/gtest.h>

namespace zsf {
namespace {

// Two clubs with a team each in one class, two rounds, two shooters.
void Grundsaison(test::Saisonbauer& s) {
    s.Disziplin(0, "Luftgewehr", "2026/27")
        .Verein(1, "SV Tell")
        .Verein(2, "SG Nord")
        .Schuetze(11, 1, "Tell, Anna")
        .Schuetze(21, 2, "Nord, Ida")
        .Klasse(0, 1, "Kreisliga", 2)
        .Termin(0, 1, 1, "01.10.2026")
        .Termin(0, 1, 2, "15.10.2026")
        .Mannschaft(0, 1, 1, 1, 1)
        .Mannschaft(0, 1, 2, 2, 1)
        .Paarung(0, 1, 1, 1, 1, 2, 1)
        .Paarung(0, 1, 2, 2, 1, 1, 1)
        .Mschergebnis(0, 1, 1, 1, 1, 1500, 2, 0)
        .Mschergebnis(0, 1, 2, 1, 1, 1400, 0, 2)
        .Mschergebnis(0, 1, 1, 1, 2, 1450, 0, 2)
        .Mschergebnis(0, 1, 2, 1, 2, 1490, 2, 0)
        .Schuetzenergebnis(0, 11, 1, 380, 1, 1, 1)
        .Schuetzenergebnis(0, 21, 1, 370, 1, 2, 1)
        .Schuetzenergebnis(0, 11, 2, 0, 1, 1, 1)
        .Schuetzenergebnis(0, 21, 2, 375, 1, 2, 1);
}

struct Fall {
    const char* name;
    std::vector<std::string> sql; // run on the base season before it is written
};

class FeindlicheDatei : public ::testing::TestWithParam<Fall> {
protected:
    // Imports the base season changed by the case's statements; true when it was taken over.
    bool Einlesen() {
        const auto datei = t.verzeichnis / "feindlich.zsf";
        test::ErgebnisdateiBauen(datei, [](test::Saisonbauer& s) {
            Grundsaison(s);
            for (const auto& sql : GetParam().sql)
                s.Sql(sql);
        });
        return ErgebnisdateiEinlesen(t.z, datei);
    }
    long long Zahl(const std::string& sql) { return t.z.db.Abfragen(sql).Zahl(0, 0); }

    test::TestZustand t;
};

TEST_P(FeindlicheDatei, LaesstSichEinlesenUndAnsehen) {
    ASSERT_TRUE(Einlesen());
    AllesAnsehen(t.z, 2);
}

const std::string kMegabyte(1 << 20, 'K');

INSTANTIATE_TEST_SUITE_P(
    Faelle, FeindlicheDatei,
    ::testing::Values(
        Fall{"Trigger",
             {"CREATE TRIGGER s AFTER DELETE ON Schuetzenerg BEGIN DELETE FROM Vereine_gau; END;",
              "CREATE TRIGGER m BEFORE DELETE ON Mscherg BEGIN SELECT RAISE(ABORT, 'nein'); END;",
              "CREATE TRIGGER i AFTER INSERT ON Schuetzenerg BEGIN DELETE FROM Schuetzen; END;"}},
        Fall{"Sichten",
             {"DROP TABLE Mschklassen;",
              "CREATE VIEW Mschklassen AS SELECT 1 AS Nr, 'Kreisliga' AS Klname;",
              "DROP TABLE Vereine_gau;", "CREATE VIEW Vereine_gau AS SELECT * FROM Vereine_gau;"}},
        Fall{"AndereGestalt",
             {"DROP TABLE Schuetzenerg;", "CREATE TABLE Schuetzenerg(x);",
              "INSERT INTO Schuetzenerg VALUES (1), ('zwei'), (NULL);", "DROP TABLE Gegner;",
              "CREATE TABLE Gegner(Disznr TEXT, Mklnr BLOB, Kampfnr REAL);",
              "INSERT INTO Gegner VALUES ('0', x'01', 1.5);", "DROP TABLE Disznamen;",
              "CREATE TABLE Disznamen(Nr PRIMARY KEY, Bezeichnung) WITHOUT ROWID;",
              "INSERT INTO Disznamen VALUES (0, 'Luftgewehr');"}},
        Fall{"TextInZahlspalten",
             {"INSERT INTO Schuetzenerg VALUES ('elf', 'null', 'viel', 'eins', 'ja', 'Kreis', "
              "'Tell', 'eins');",
              "INSERT INTO Mscherg VALUES ('a', 'b', 'c', 'd', 'e', 'f', 'g', '0', 'h');",
              "UPDATE Mschklassen SET AnzahlTermine='zwei', SchuetzenproMannschaftSort='x';",
              "UPDATE Disznamen SET Kampfindex='letzter', Zehntelflag='ja';",
              "INSERT INTO Msch_in_klassen VALUES ('1', 'drei', '0', 'Tell', x'ff');"}},
        Fall{"NullUeberall",
             {"INSERT INTO Disznamen DEFAULT VALUES;", "INSERT INTO Vereine_gau DEFAULT VALUES;",
              "INSERT INTO Schuetzen DEFAULT VALUES;", "INSERT INTO Mschklassen DEFAULT VALUES;",
              "INSERT INTO Msch_in_klassen DEFAULT VALUES;", "INSERT INTO Gegner DEFAULT VALUES;",
              "INSERT INTO Mscherg DEFAULT VALUES;", "INSERT INTO Schuetzenerg DEFAULT VALUES;",
              "INSERT INTO Termine DEFAULT VALUES;",
              "UPDATE Schuetzenerg SET Vrnr=NULL WHERE Schnr=21;",
              "UPDATE Disznamen SET Bezeichnung=NULL, Saisonname=NULL WHERE Nr=0;"}},
        Fall{"LangeTexte",
             {"UPDATE Mschklassen SET Klname='" + kMegabyte + "';",
              "UPDATE Vereine_gau SET Name='" + kMegabyte + "' WHERE Nummer=1;",
              "UPDATE Schuetzen SET Name='" + kMegabyte + "' WHERE Passnr=11;",
              "UPDATE Termine SET Termin='" + kMegabyte + "';",
              "UPDATE Disznamen SET Bezeichnung='" + kMegabyte + "';"}},
        Fall{"RiesigeUndNegativeZahlen",
             {"INSERT INTO Mscherg VALUES (1, 1, 1, 2147483647, 2147483647, 2147483647, "
              "2147483647, 0, 1), (1, 1, 1, 2147483647, 2147483647, -2147483648, -2147483648, 0, "
              "2), (1, 2, 1, 9223372036854775807, -9223372036854775808, 1, 1, 0, 3);",
              "INSERT INTO Schuetzenerg VALUES (11, 0, 2147483647, 1, 1, 1, 1, 1), (11, 0, "
              "2147483647, 3, 1, 1, 1, 1), (21, 0, -2147483648, 1, 1, 2, 1, 1), (21, 0, "
              "9223372036854775807, 4, 1, 2, 1, 1), (11, 0, 1e300, 5, 1, 1, 1, 1);",
              "UPDATE Mschklassen SET AnzahlTermine=2147483647, SchuetzenproMannschaftUnsort="
              "-2147483648, SchuetzenproMannschaftSort=2147483647, MaxSchuetzenproMannschaft="
              "9223372036854775807, Minerganzahl=-1;",
              "UPDATE Disznamen SET Kampfindex=2147483647, Mklindex=-5, Gegnerpaarindex="
              "9223372036854775807, Vereinsindex=2147483647, SortEErgMinAnzErg=-2147483648, "
              "SortEErgMinRinge=2147483647, Zehntelflag=-1;",
              "INSERT INTO Termine VALUES (1, 2147483647, 'nie', 0), (1, -1, 'vorher', 0);",
              "INSERT INTO Gegner VALUES (0, 1, 2147483647, 1, 1, 2, 1), (0, 1, 2, -1, -1, "
              "2147483647, 2147483647);"}},
        Fall{"DoppelteKlassenUndMannschaften",
             {"INSERT INTO Mschklassen SELECT * FROM Mschklassen;",
              "INSERT INTO Mschklassen VALUES (2, 'Kreisliga', 2, 0, 3, 3, 1, 4, 0);",
              "INSERT INTO Msch_in_klassen SELECT * FROM Msch_in_klassen;",
              "INSERT INTO Vereine_gau SELECT * FROM Vereine_gau;",
              "INSERT INTO Schuetzen SELECT * FROM Schuetzen;",
              "INSERT INTO Mscherg SELECT * FROM Mscherg;",
              "INSERT INTO Gegner SELECT * FROM Gegner;"}}),
    [](const ::testing::TestParamInfo<Fall>& info) { return std::string(info.param.name); });

// Triggers in the file never run: the purge leaves the clubs and shooters alone and is not
// stopped.
TEST(FeindlicheDateiTrigger, LaufenNicht) {
    test::TestZustand t;
    const auto datei = t.verzeichnis / "trigger.zsf";
    test::ErgebnisdateiBauen(datei, [](test::Saisonbauer& s) {
        Grundsaison(s);
        s.Sql("CREATE TRIGGER s AFTER DELETE ON Schuetzenerg BEGIN DELETE FROM Vereine_gau; END;")
            .Sql("CREATE TRIGGER m BEFORE DELETE ON Mscherg BEGIN SELECT RAISE(ABORT, 'x'); END;");
    });
    ASSERT_TRUE(ErgebnisdateiEinlesen(t.z, datei));
    EXPECT_EQ(t.z.db.Abfragen("SELECT count(*) FROM Vereine_gau;").Zahl(0, 0), 2);
    EXPECT_EQ(t.z.db.Abfragen("SELECT count(*) FROM Schuetzenerg WHERE Ringerg=0;").Zahl(0, 0), 0);
    EXPECT_TRUE(t.aufzeichnung.boxen().empty());
}

// A million results of one class: every action still ends (the test's time limit catches a
// hang; the speed itself is measured by the benchmarks).
TEST(FeindlicheDateiGross, MillionZeilenInEinerTabelle) {
    test::TestZustand t;
    const auto datei = t.verzeichnis / "gross.zsf";
    test::ErgebnisdateiBauen(datei, [](test::Saisonbauer& s) {
        Grundsaison(s);
        s.Sql("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000000) "
              "INSERT INTO Schuetzenerg SELECT 1000 + i % 5000, 0, 300 + i % 100, 1 + i % 2, 1, "
              "1 + i % 2, 1, 1 FROM n;");
    });
    ASSERT_TRUE(ErgebnisdateiEinlesen(t.z, datei));
    EXPECT_EQ(t.z.db.Abfragen("SELECT count(*) FROM Schuetzenerg;").Zahl(0, 0), 1000003);
    // The ranking of all classes with the round cells reads every result; the club view each of
    // its shooters'.
    for (const auto& auswahl : {Auswahl{.disziplin = 0, .tab = 2, .anzeige = 2},
                                Auswahl{.disziplin = 0, .tab = 4, .verein = 1}}) {
        std::string fehler;
        ASSERT_TRUE(AuswahlTreffen(t.z, auswahl, fehler)) << fehler;
        ZwischenspeicherF41Click(t.z);
        AufzeichnendeDruckflaeche drucker(4960, 7016);
        AktivenReiterDrucken(t.z, drucker);
    }
}

} // namespace
} // namespace zsf
