/*
 * Checks the database layer on a real SQLite file in a temporary directory: number parsing, how
 * cells read as text and number, error reporting, memory limits and the reuse of answers. The
 * reuse tests change data through the same connection or a second one and then ask again, so that
 * a stale answer shows up as an old name. They depend on transaction borders: a derived value may
 * survive from one transaction to the next, but not a change of the data. The limit tests
 * recognise a refused statement by its missing row.
 */
#include "platform/aufzeichnende_plattform.h"
#include "storage/datenbank.h"
#include "storage/sprintf.h"
#include "storage/sqlite_speicher.h"
#include "storage/tabellen.h"
#include "support/saisonbauer.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <thread>

namespace zsf {
namespace {

// Leading blanks and a sign are accepted, reading stops at the first character that is no digit,
// and text without digits gives 0. Numbers beyond the range of long long stop at its limits
// instead of wrapping round.
TEST(AtolWert, LiestWieAtolOhneUeberlauf) {
    struct Fall {
        const char* text;
        long long wert;
    } faelle[] = {
        {"42", 42},
        {"  -17abc", -17},
        {"+8", 8},
        {"abc", 0},
        {"", 0},
        {"3.9", 3},
        {"99999999999999999999999", std::numeric_limits<long long>::max()},
        {"-99999999999999999999999", std::numeric_limits<long long>::min()},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(AtolWert(f.text), f.wert) << f.text;
}

// Members are destroyed in reverse order, so db goes before the directory that holds its file.
class DatenbankTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(db.Oeffnen(dir / "test.db")); }
    test::Testverzeichnis dir;
    Datenbank db;
};

TEST_F(DatenbankTest, TabellenNeuAnlegenErzeugtAlleSechzehnLeer) {
    // A table with a known name but the wrong columns and one row is planted first: the count of 0
    // below then proves that it was replaced and not just left in place.
    db.Ausfuehren("CREATE TABLE Disznamen(x INTEGER); INSERT INTO Disznamen VALUES (1);");
    TabellenNeuAnlegen(db);
    const auto tabellen = db.Abfragen("SELECT name FROM sqlite_master WHERE type='table';");
    ASSERT_EQ(tabellen.Zeilen(), 16);
    for (const auto& t : kTabellen) {
        const auto e = db.Abfragen(std::string("SELECT count(*) FROM ") + t.name + ";");
        EXPECT_EQ(e.Zahl(0, 0), 0) << t.name;
    }
    EXPECT_EQ(CreateTableAnweisung(kTabellen[2]),
              "CREATE TABLE Vereine_gau(Nummer INTEGER, Name STRING)");
}

TEST_F(DatenbankTest, ZellenSindTextNullIstLeerUndNull) {
    test::Saisonbauer(db).Zeile("Vereine_gau", {nullptr, nullptr}).Verein(7, "SV Tell");
    const auto e = db.Abfragen("SELECT Nummer, Name FROM Vereine_gau;");
    ASSERT_EQ(e.Zeilen(), 2);
    // Row 0 holds the two NULLs. Only IstNull tells them from a stored 0 or an empty text, since
    // Zahl gives 0 and Text gives "" for both.
    EXPECT_TRUE(e.IstNull(0, 0));
    EXPECT_EQ(e.Zahl(0, 0), 0);
    EXPECT_EQ(e.Text(0, 1), "");
    EXPECT_EQ(e.Text(1, 0), "7");
    EXPECT_EQ(e.Zahl(1, 0), 7);
}

TEST_F(DatenbankTest, JedeZelleLiestSichAlsIhrTextWieSqliteIhnGibt) {
    const char* werte[] = {"5",     "-9223372036854775808", "5.0", "2.5", "1e300", "-0.0", "'7x'",
                           "' 42'", "x'41004200'",          "''"};
    for (const char* wert : werte) {
        SCOPED_TRACE(wert);
        // The value is selected twice, raw and cast by SQLite, and the raw cell has to match the
        // cast. Zahl parses that text and does not convert the number: 1e300 reads as "1.0e+300"
        // and so gives 1, 2.5 gives 2 and '7x' gives 7. The blob carries NUL bytes, which must not
        // cut the text short.
        const auto e = db.Abfragen(std::string("SELECT ") + wert + ", CAST(" + wert + " AS TEXT);");
        ASSERT_EQ(e.Zeilen(), 1);
        EXPECT_FALSE(e.IstNull(0, 0));
        EXPECT_EQ(e.Text(0, 0), e.Text(0, 1));
        EXPECT_EQ(e.Zahl(0, 0), AtolWert(e.Text(0, 1)));
    }
}

TEST_F(DatenbankTest, DoppeltGequoteteZahlenFindenIntegerSpalten) {
    test::Saisonbauer(db).Disziplin(0, "Luftgewehr", "2026").Disziplin(1, "Luftpistole", "2026");
    // SQLite takes a double-quoted word that names no column as a string, and the INTEGER column
    // turns "0" into 0 for the comparison. Statements written in this style depend on both rules.
    const auto e = db.Abfragen("SELECT Bezeichnung FROM Disznamen WHERE Nr=\"0\";");
    ASSERT_EQ(e.Zeilen(), 1);
    EXPECT_EQ(e.Text(0, 0), "Luftgewehr");
    // Column names match regardless of case.
    EXPECT_EQ(db.Abfragen("SELECT vrnr FROM Msch_in_klassen;").Spalten(), 0);
    EXPECT_TRUE(db.Ausfuehren("SELECT Nr_in_Klasse FROM Termine;"));
}

// A failed query looks like one without rows. Where the difference matters, the caller needs the
// result of Ausfuehren.
TEST_F(DatenbankTest, FehlendeTabelleGibtKeineZeilen) {
    EXPECT_TRUE(db.Abfragen("SELECT * FROM GibtEsNicht;").Leer());
}

TEST_F(DatenbankTest, TextparameterSindGebunden) {
    // The two names hold a double and a single quote. Pasted into the statement, one or the other
    // would end the literal early, whichever quote was used around it.
    test::Saisonbauer(db).Klasse(0, 1, "Kreisliga \"A\"", 6).Klasse(0, 2, "Bezirk's Liga", 6);
    for (const std::string name : {"Kreisliga \"A\"", "Bezirk's Liga"}) {
        const auto e = db.Abfragen("SELECT Nr FROM Mschklassen WHERE Klname=?;", {name});
        ASSERT_EQ(e.Zeilen(), 1) << name;
    }
}

TEST_F(DatenbankTest, MeldenderSchreibfehlerZeigtAnweisungUndMeldung) {
    AufzeichnendePlattform p;
    EXPECT_FALSE(SchreibenMitMeldung(db, p.plattform().meldungen, "UPDATE Fehlt SET a=1;"));
    ASSERT_EQ(p.boxen().size(), 1u);
    // The box text is the word "Fehler", the statement and SQLite's own message, joined by "\n\r"
    // in that order.
    EXPECT_EQ(p.boxen()[0].text, "Fehler\n\rUPDATE Fehlt SET a=1;\n\rno such table: Fehlt");
    EXPECT_EQ(p.boxen()[0].titel, "Fehler");
    EXPECT_EQ(p.boxen()[0].symbol, Meldungssymbol::Keins);
    EXPECT_EQ(p.boxen()[0].knoepfe, Meldungsknoepfe::Ok);
}

// No league data needs a value of more than a megabyte or two: a bigger one fails or is cut
// short instead of filling the memory, while a megabyte still fits. Nor does it need LIKE.
TEST_F(DatenbankTest, RiesigeWerteBleibenBegrenzt) {
    EXPECT_EQ(db.Abfragen("SELECT length(printf('%.*c', 1048576, 'x'));").Zahl(0, 0), 1048576);
    // The first two ask for 50,000,000 bytes at once, the third grows 1,000,000 characters
    // tenfold. Either outcome is accepted: no row at all, or a length of at most 2 << 20 =
    // 2,097,152.
    for (const char* wert : {"printf('%.*c', 50000000, 'x')", "zeroblob(50000000)",
                             "replace(printf('%.*c', 1000000, 'x'), 'x', 'xxxxxxxxxx')"}) {
        const auto e = db.Abfragen(std::string("SELECT length(") + wert + ");");
        EXPECT_TRUE(e.Zeilen() == 0 || e.Zahl(0, 0) <= 2 << 20) << wert;
    }
    // A SELECT without FROM gives one row when it succeeds, so zero rows mean that the pattern of
    // 20,000 characters was refused.
    EXPECT_EQ(db.Abfragen("SELECT 'x' LIKE printf('%.*c', 20000, '%');").Zeilen(), 0);
}

// SQLite's heap as a whole stays bounded (512 MiB), and what a failed statement held is given
// back.
TEST_F(DatenbankTest, SqliteSpeicherBleibtBegrenzt) {
    const auto vorher = SqliteSpeicherBelegt();
    EXPECT_GT(vorher, 0);
    // Keeps the set that DISTINCT builds in memory. In a temporary file it would not count against
    // the heap limit.
    ASSERT_TRUE(db.Ausfuehren("PRAGMA temp_store=MEMORY;"));
    // 4,000,000 distinct texts of 200 characters need at least 800 MB, well above 512 MiB (about
    // 537 MB). The count would give one row on success, so no row means the statement was stopped.
    const auto e = db.Abfragen(
        "WITH RECURSIVE r(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM r WHERE i < 4000000) "
        "SELECT count(DISTINCT printf('%200d', i)) FROM r;");
    EXPECT_EQ(e.Zeilen(), 0);
    EXPECT_LT(SqliteSpeicherBelegt(), vorher + (16 << 20));
    // The connection has to stay usable after running out of memory.
    EXPECT_EQ(db.Abfragen("SELECT 1;").Zahl(0, 0), 1);
}

// Threads hold parts of the bound while they work and give them back when they end: many
// threads one after the other leave the count as it was.
TEST_F(DatenbankTest, SqliteSpeicherVonBeendetenThreadsZurueck) {
    const auto vorher = SqliteSpeicherBelegt();
    // join() lets one thread end before the next starts. The 16 MiB allowed over 200 threads come
    // to about 82 KiB for one thread, so even a small remainder per thread fails the test.
    for (int i = 0; i < 200; ++i)
        std::thread([&] {
            Datenbank eigene;
            ASSERT_TRUE(eigene.Oeffnen(dir / "test.db", true));
            EXPECT_EQ(eigene.Abfragen("SELECT 1;").Zahl(0, 0), 1);
        }).join();
    EXPECT_LT(SqliteSpeicherBelegt(), vorher + (16 << 20));
}

TEST_F(DatenbankTest, TriggerAusDerDateiLaufenNie) {
    test::Saisonbauer(db).Schuetzenergebnis(0, 1, 1, 0, 1, 1, 1);
    ASSERT_TRUE(db.Ausfuehren("CREATE TABLE Protokoll(x);"
                              "CREATE TRIGGER t AFTER DELETE ON Schuetzenerg BEGIN INSERT INTO "
                              "Protokoll VALUES (1); END;"));
    // Opened again so that the trigger is one that comes with the file and not one this connection
    // has just made.
    db.Oeffnen(dir / "test.db");
    EXPECT_TRUE(db.Ausfuehren("DELETE FROM Schuetzenerg;"));
    // Had the trigger run for the deleted result, Protokoll would hold a row.
    EXPECT_EQ(db.Abfragen("SELECT count(*) FROM Protokoll;").Zahl(0, 0), 0);
}

// Whatever the name holds, the file is read as it is, and nothing is made beside it: no journal,
// and for a file in WAL mode no log and no index of it.
TEST_F(DatenbankTest, UnveraenderlichGeoeffnetOhneDateiDaneben) {
    // The characters ?, # and % have a meaning in SQLite's file URIs: unescaped, "?" would start
    // the parameters and "%41" would turn into "A". The name has to reach the file unchanged.
    const auto pfad = dir / "a?b#c%41 d\xC3\xBC.db";
    {
        // The block ends this connection before the file is opened again. WAL mode is stored in
        // the file itself and outlasts the connection.
        Datenbank wal;
        ASSERT_TRUE(wal.Oeffnen(pfad));
        ASSERT_TRUE(wal.Ausfuehren("PRAGMA journal_mode=WAL; CREATE TABLE t(x); "
                                   "INSERT INTO t VALUES (42);"));
    }
    // Clears the fixture's own database away, so that the listing at the end may hold nothing but
    // pfad.
    db.Schliessen();
    std::filesystem::remove(dir / "test.db");
    Datenbank basis;
    ASSERT_TRUE(basis.UnveraenderlichOeffnen(pfad));
    EXPECT_EQ(basis.Abfragen("SELECT x FROM t;").Zahl(0, 0), 42);
    EXPECT_FALSE(basis.Ausfuehren("INSERT INTO t VALUES (1);"));
    EXPECT_TRUE(basis.Liest(pfad));
    basis.Schliessen();
    std::vector<std::filesystem::path> dateien;
    for (const auto& eintrag : std::filesystem::directory_iterator(dir.pfad()))
        dateien.push_back(eintrag.path());
    EXPECT_EQ(dateien, std::vector<std::filesystem::path>{pfad});
}

// Answers kept within a transaction never outlive the data they were read from: not this
// connection's own change, not a rollback of it, not another program's commit in between.
TEST_F(DatenbankTest, BehalteneAntwortenFolgenJederAenderung) {
    test::Saisonbauer(db).Verein(7, "SV Tell");
    const auto name = [&] {
        const auto e = db.Abfragen("SELECT Name FROM Vereine_gau WHERE Nummer=?;", {"7"});
        return e.Leer() ? std::string("-") : e.Text(0, 0);
    };
    const auto transaktion = [&](const std::function<void()>& innen) {
        ASSERT_TRUE(db.Ausfuehren("BEGIN TRANSACTION;"));
        innen();
        // Not asserted: where innen has already rolled back, no transaction is left to end.
        db.Ausfuehren("END TRANSACTION;");
    };
    transaktion([&] {
        EXPECT_EQ(name(), "SV Tell");
        ASSERT_TRUE(db.Ausfuehren("UPDATE Vereine_gau SET Name='SG Eiche';"));
        EXPECT_EQ(name(), "SG Eiche");
    });
    transaktion([&] {
        EXPECT_EQ(name(), "SG Eiche");
        ASSERT_TRUE(db.Ausfuehren("DELETE FROM Vereine_gau;"));
        // This answer, read from data that is then rolled back, must not be found again by the
        // next transaction.
        EXPECT_EQ(name(), "-");
        db.Ausfuehren("ROLLBACK;");
    });
    transaktion([&] {
        EXPECT_EQ(db.Abfragen("SELECT count(*) FROM Vereine_gau;").Zahl(0, 0), 1);
        EXPECT_EQ(name(), "SG Eiche");
    });

    Datenbank anderes;
    ASSERT_TRUE(anderes.Oeffnen(dir / "test.db"));
    // Committed through another connection, so db sees no write of its own and has to notice the
    // change in the file when its next transaction reads.
    ASSERT_TRUE(anderes.Ausfuehren("UPDATE Vereine_gau SET Name='TSV Linde';"));
    transaktion([&] {
        EXPECT_EQ(name(), "TSV Linde");
        // The second call may use the kept answer, which has to be the new name as well.
        EXPECT_EQ(name(), "TSV Linde");
    });
}

// The club's name as a kept derived value, and how often it was worked out: "SV Tell 1".
std::string GehaltenerName(const Datenbank& db, int& gemacht) {
    const auto wert = db.Abgeleitet<std::string>("Name", [&] {
        ++gemacht;
        return db.Abfragen("SELECT Name FROM Vereine_gau;").Text(0, 0);
    });
    // The counter is read after the value was fetched. An unchanged number therefore shows that
    // the value was reused and the callback did not run.
    return *wert + Sprintf(" %d", gemacht);
}

TEST_F(DatenbankTest, AbgeleiteteWerteFolgenJederAenderung) {
    test::Saisonbauer(db).Verein(7, "SV Tell");
    int gemacht = 0;
    const auto name = [&] { return GehaltenerName(db, gemacht); };
    const auto transaktion = [&](const std::function<void()>& innen) {
        ASSERT_TRUE(db.Ausfuehren("BEGIN TRANSACTION;"));
        // Reads once before innen, so that the transaction has already seen the database when the
        // derived value is asked for. The next test covers the case without this read.
        db.Abfragen("SELECT 1 FROM Vereine_gau;");
        innen();
        db.Ausfuehren("END TRANSACTION;");
    };
    transaktion([&] {
        EXPECT_EQ(name(), "SV Tell 1");
        EXPECT_EQ(name(), "SV Tell 1");
    });
    // A value made in an unchanged transaction carries over to the next one: the count stays at 1.
    transaktion([&] { EXPECT_EQ(name(), "SV Tell 1"); });
    transaktion([&] {
        ASSERT_TRUE(db.Ausfuehren("UPDATE Vereine_gau SET Name='SG Eiche';"));
        EXPECT_EQ(name(), "SG Eiche 2");
        EXPECT_EQ(name(), "SG Eiche 3"); // nothing is kept after a change in the transaction
    });
    // What was worked out after the change inside the last transaction is not carried over, hence
    // a fourth run.
    transaktion([&] { EXPECT_EQ(name(), "SG Eiche 4"); });

    Datenbank anderes;
    ASSERT_TRUE(anderes.Oeffnen(dir / "test.db"));
    ASSERT_TRUE(anderes.Ausfuehren("UPDATE Vereine_gau SET Name='TSV Linde';"));
    transaktion([&] { EXPECT_EQ(name(), "TSV Linde 5"); });

    EXPECT_EQ(name(), "TSV Linde 6"); // outside a transaction
    // With keeping switched off, even two calls within one unchanged transaction work the value
    // out twice.
    db.Zwischenspeichern(false);
    transaktion([&] {
        EXPECT_EQ(name(), "TSV Linde 7");
        EXPECT_EQ(name(), "TSV Linde 8");
    });
}

TEST_F(DatenbankTest, AbgeleitetesGiltSchonFuerDieErsteAbfrageEinerTransaktion) {
    test::Saisonbauer(db).Verein(7, "SV Tell");
    int gemacht = 0;
    const auto name = [&] { return GehaltenerName(db, gemacht); };
    // Transactions whose first read asks for the kept value.
    const auto erstesLesen = [&] {
        // SQLite's plain BEGIN is deferred and reads nothing yet. Whether the kept value still
        // holds has to be found out by the request itself.
        EXPECT_TRUE(db.Ausfuehren("BEGIN TRANSACTION;"));
        const auto gelesen = name();
        db.Ausfuehren("END TRANSACTION;");
        return gelesen;
    };
    EXPECT_EQ(erstesLesen(), "SV Tell 1");
    EXPECT_EQ(erstesLesen(), "SV Tell 1");

    Datenbank anderes;
    ASSERT_TRUE(anderes.Oeffnen(dir / "test.db"));
    ASSERT_TRUE(anderes.Ausfuehren("UPDATE Vereine_gau SET Name='TSV Linde';"));
    // The other connection's commit lies between two transactions: the first request afterwards
    // has to run the callback again, and the following transaction may reuse its value.
    EXPECT_EQ(erstesLesen(), "TSV Linde 2");
    EXPECT_EQ(erstesLesen(), "TSV Linde 2");
}

} // namespace
} // namespace zsf
