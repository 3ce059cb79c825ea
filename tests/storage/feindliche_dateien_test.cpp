// Results files come off the internet: whatever their database holds, importing them and looking
// at every view, clipboard text and printout must neither crash nor hang, and the sanitizers must
// stay silent.

#include "app/cli/rundgang.h"
#include "clipboard/zwischenspeicher.h"
#include "platform/aufzeichnende_druckflaeche.h"
#include "print/drucken_befehl.h"
#include "storage/ergebnisdatei.h"
#include "support/testzustand.h"
#include "views/ansicht_zustand.h"

#include <gtest/gtest.h>

namespace zsf {
namespace {

// Two clubs with a team each in one class, two rounds, two shooters.
void Grundsaison(test::Saisonbauer& s) {
    // Each shooter gets a second round: 11 with 0 rings, a row the import deletes, and 21 with
    // 375. Three individual results of the base season are left afterwards.
    test::ZweiVereineSaison(s);
    s.Schuetzenergebnis(0, 11, 2, 0, 1, 1, 1).Schuetzenergebnis(0, 21, 2, 375, 1, 2, 1);
}

struct Fall {
    // Doubles as the test's name in GoogleTest, so it must be unique and consist of letters and
    // digits.
    const char* name;
    std::vector<std::string> sql; // run on the base season before it is written
};

// Runs one test body per case. GetParam() is static, so the lambda below can call it without
// capturing anything.
class FeindlicheDatei : public ::testing::TestWithParam<Fall> {
protected:
    // Imports the base season changed by the case's statements; true when it was taken over.
    bool Einlesen() {
        const auto datei = t.verzeichnis / "feindlich.zsf";
        // The base season comes first, so the statements can drop, rebuild or extend tables that
        // already hold rows. They run in list order, which matters where a CREATE follows the DROP
        // of the same table.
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
    // The import must succeed: after a refusal the views would show the test state's own database,
    // and the walk would say nothing about the case.
    ASSERT_TRUE(Einlesen());
    // No output is compared. The case passes when the walk ends, whatever the views make of the
    // data.
    AllesAnsehen(t.z, 2);
}

// 1048576 bytes, a length that a single value may still have. It is put straight into the SQL
// text, so the statement itself grows beyond a megabyte.
const std::string kMegabyte(1 << 20, 'K');

// The first two cases change the shape of the tables: own indexes, a CHECK and NOT NULL, then
// tables with other columns or WITHOUT ROWID. SQLite's loose typing allows the next two, text in
// number columns and rows of NULL alone. Then come megabyte names, numbers at the limits of 32 and
// 64 bits, and duplicate rows. Sums count too: shooter 11 has 2147483647 rings in rounds 1 and 3,
// together 4294967294, more than a 32-bit int holds. The last argument names each test after its
// case.
INSTANTIATE_TEST_SUITE_P(
    Faelle, FeindlicheDatei,
    ::testing::Values(
        Fall{"EigeneIndizesUndPruefungen",
             {"CREATE INDEX n ON Schuetzen(Name, VrNr);",
              "CREATE UNIQUE INDEX v ON Vereine_gau(Nummer);", "DROP TABLE Disznamen;",
              "CREATE TABLE Disznamen(Nr INTEGER PRIMARY KEY, Bezeichnung STRING NOT NULL, "
              "Saisonname STRING, WklNr INTEGER, Kampfindex INTEGER CHECK(Kampfindex = 0), "
              "Mklindex INTEGER, Gegnerpaarindex INTEGER, Vereinsindex INTEGER, MergMklindex "
              "INTEGER, EergVrindex INTEGER, MergVrindex INTEGER, SortEErgMinAnzErg INTEGER, "
              "SortEErgMinRinge INTEGER, Zehntelflag INTEGER DEFAULT 0);",
              "INSERT INTO Disznamen(Nr, Bezeichnung, Saisonname, Kampfindex, Zehntelflag) "
              "VALUES (0, 'Luftgewehr', '2026/27', 0, 0);"}},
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

// A results file holds plain tables, at most with indexes on their columns. Code in the schema
// that would run on reading or on our writes (computed columns, modules, triggers, views,
// indexes on expressions or on a part of the rows) is refused with the file, before anything
// has been changed.
TEST(FeindlicheDateiSchema, UnzulaessigesWirdAbgelehnt) {
    // Several cases share a reason, since it names the kind of object refused and not the single
    // one. The umlauts are single bytes, as in the season data.
    const std::string tabellen = "Datenbank der Ergebnisdatei enth\xE4lt unzul\xE4ssige Tabellen";
    const std::string indizes = "Datenbank der Ergebnisdatei enth\xE4lt unzul\xE4ssige Indizes";
    const struct {
        const char* name;
        std::vector<std::string> sql;
        // Compared in full, so a case cannot pass because the file was refused for some other
        // cause.
        std::string grund;
    } faelle[] = {
        {"berechnete Spalte",
         {"DROP TABLE Schuetzen;",
          "CREATE TABLE Schuetzen(Passnr INTEGER, VrNr INTEGER, Name STRING GENERATED ALWAYS AS "
          "(printf('%.*c', 50000000, 'x')), Gebdat STRING, Geschl STRING, AktivFlag STRING, "
          "JklNr INTEGER, JklFlag INTEGER);",
          "INSERT INTO Schuetzen(Passnr, VrNr, AktivFlag) VALUES (11, 1, '1');"},
         tabellen},
        {"gespeicherte berechnete Spalte",
         {"DROP TABLE Vereine_zstext;",
          "CREATE TABLE Vereine_zstext(Nummer INTEGER, ZsText STRING AS (Nummer * 2) STORED);"},
         tabellen},
        {"virtuelle Tabelle",
         {"DROP TABLE Vereine_zstext;",
          "CREATE VIRTUAL TABLE Vereine_zstext USING fts4(Nummer, ZsText);"},
         tabellen},
        {"Trigger",
         {"CREATE TRIGGER s AFTER DELETE ON Schuetzenerg BEGIN DELETE FROM Vereine_gau; END;",
          "CREATE TRIGGER m BEFORE DELETE ON Mscherg BEGIN SELECT RAISE(ABORT, 'nein'); END;"},
         "Datenbank der Ergebnisdatei enth\xE4lt Trigger"},
        {"Sichten",
         {"DROP TABLE Mschklassen;",
          "CREATE VIEW Mschklassen AS SELECT 1 AS Nr, 'Kreisliga' AS Klname;"},
         "Datenbank der Ergebnisdatei enth\xE4lt Sichten"},
        {"Index auf einem Ausdruck",
         {"CREATE INDEX a ON Schuetzenerg(length(printf('%.*c', Ringerg * 1000, 'x')));"},
         indizes},
        {"Index auf einem Teil der Zeilen",
         {"CREATE INDEX t ON Mscherg(Vrnr) WHERE Ringerg > 0;"},
         indizes},
    };
    for (const auto& fall : faelle) {
        // A fresh state per case, so that no case depends on what an earlier one left. It holds a
        // season of its own, whose bytes are read before the import as the measure of an unchanged
        // database.
        test::TestZustand t;
        t.Saison(Grundsaison);
        const auto vorher = test::DateiLesen(t.z.zsfl_intdat.dbpfad);
        const auto datei = t.verzeichnis / "schema.zsf";
        test::ErgebnisdateiBauen(datei, [&](test::Saisonbauer& s) {
            Grundsaison(s);
            for (const auto& sql : fall.sql)
                s.Sql(sql);
        });
        std::string grund;
        EXPECT_FALSE(ErgebnisdateiEinlesen(t.z, datei, &grund)) << fall.name;
        EXPECT_EQ(grund, fall.grund) << fall.name;
        // Compared as a bool, which keeps the bytes of both databases out of a failure's output.
        EXPECT_TRUE(test::DateiLesen(t.z.zsfl_intdat.dbpfad) == vorher) << fall.name;
        // A refusal puts up no box here; the reason goes back through grund, and showing it is up
        // to the caller.
        EXPECT_TRUE(t.aufzeichnung.boxen().empty()) << fall.name;
    }
}

// Constraints of the file's tables are not checked on our own writes: saving the view state
// into a discipline row whose CHECK it breaks still works.
TEST(FeindlicheDateiSchema, PruefungenHaltenDieAnsichtNichtAuf) {
    test::TestZustand t;
    const auto datei = t.verzeichnis / "pruefung.zsf";
    test::ErgebnisdateiBauen(datei, [](test::Saisonbauer& s) {
        Grundsaison(s);
        // The CHECK of the rebuilt table allows just Kampfindex 0 together with Vereinsindex 1,
        // which the inserted row meets, so the file itself is consistent.
        s.Sql("DROP TABLE Disznamen;")
            .Sql("CREATE TABLE Disznamen(Nr INTEGER, Bezeichnung STRING, Saisonname STRING, WklNr "
                 "INTEGER, Kampfindex INTEGER, Mklindex INTEGER, Gegnerpaarindex INTEGER, "
                 "Vereinsindex INTEGER, MergMklindex INTEGER, EergVrindex INTEGER, MergVrindex "
                 "INTEGER, SortEErgMinAnzErg INTEGER, SortEErgMinRinge INTEGER, Zehntelflag "
                 "INTEGER, CHECK(Kampfindex = 0 AND Vereinsindex = 1));")
            .Sql("INSERT INTO Disznamen(Nr, Bezeichnung, Kampfindex, Vereinsindex) VALUES (0, "
                 "'Luftgewehr', 0, 1);");
    });
    ASSERT_TRUE(ErgebnisdateiEinlesen(t.z, datei));
    // 1 breaks Kampfindex = 0 in the CHECK, so the write below would fail if SQLite enforced it.
    t.z.zsfl_intdat.kampfindex = 1;
    AnsichtSpeichern(t.z, 0);
    EXPECT_TRUE(t.aufzeichnung.boxen().empty());
    // An empty box list could also mean that nothing was written; the 1 read back shows that the
    // row was changed.
    EXPECT_EQ(t.z.db.Abfragen("SELECT Kampfindex FROM Disznamen;").Zahl(0, 0), 1);
}

// A million results of one class: every action still ends (the test's time limit catches a
// hang; the speed itself is measured by the benchmarks).
TEST(FeindlicheDateiGross, MillionZeilenInEinerTabelle) {
    test::TestZustand t;
    const auto datei = t.verzeichnis / "gross.zsf";
    test::ErgebnisdateiBauen(datei, [](test::Saisonbauer& s) {
        Grundsaison(s);
        // i runs from 1 to 1000000. Shooters are 1000 to 5999 with 200 rows each, rings 300 to
        // 399, and round and club alternate together. i = 5001 gives shooter 1001, 301 rings,
        // round 2 and club 2, the same row as i = 1, so the rows added for one shooter are alike.
        // None has 0 rings, so the import's purge leaves them in place.
        s.Sql("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000000) "
              "INSERT INTO Schuetzenerg SELECT 1000 + i % 5000, 0, 300 + i % 100, 1 + i % 2, 1, "
              "1 + i % 2, 1, 1 FROM n;");
    });
    ASSERT_TRUE(ErgebnisdateiEinlesen(t.z, datei));
    // The added million plus the three of the base season whose rings are not 0.
    EXPECT_EQ(t.z.db.Abfragen("SELECT count(*) FROM Schuetzenerg;").Zahl(0, 0), 1000003);
    // The ranking of all classes with the round cells reads every result; the club view each of
    // its shooters'.
    for (const auto& auswahl : {Auswahl{.disziplin = 0, .tab = 2, .anzeige = 2},
                                Auswahl{.disziplin = 0, .tab = 4, .verein = 1}}) {
        std::string fehler;
        // The view has to be chosen before the two actions below, because the state is what tells
        // them what to copy and print. A selection that cannot be met returns false and says why
        // in fehler.
        ASSERT_TRUE(AuswahlTreffen(t.z, auswahl, fehler)) << fehler;
        ZwischenspeicherF41Click(t.z);
        // A recording surface takes the place of the printer, new for each selection, so the pages
        // of the first do not pile up in the second.
        AufzeichnendeDruckflaeche drucker(4960, 7016);
        AktivenReiterDrucken(t.z, drucker);
    }
}

} // namespace
} // namespace zsf
