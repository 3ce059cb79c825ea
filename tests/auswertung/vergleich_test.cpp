/*
 * Imports built seasons and checks the German report on what changed between two states of the
 * data. One group of tests compares two separate databases, alt as the base and neu as the newer
 * one. The other imports several times into neu alone, where each import keeps the database it
 * replaces as the base for the next comparison. Where no meaningful comparison is possible, the
 * report has to be a single sentence without the usual heading.
 */
#include "auswertung/vergleich.h"
#include "auswertung/vergleich_text.h"
#include "storage/ergebnisdatei.h"
#include "support/testzustand.h"

#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <thread>

namespace zsf {
namespace {

// Two clubs with a team each in "Kreisliga"; after round 1 SV Tell leads.
void Vorher(test::Saisonbauer& s) {
    // Ring values are stored times ten: 15000 appears in the report as 1500, 3800 as 380.
    s.Disziplin(0, "Luftgewehr", "2026/27")
        .Verein(1, "SV Tell")
        .Verein(2, "SG Nord")
        .Schuetze(11, 1, "Tell, Anna")
        .Schuetze(12, 1, "Tell, Berta")
        .Schuetze(21, 2, "Nord, Ida")
        .Klasse(0, 1, "Kreisliga", 3)
        .Termin(0, 1, 1, "01.10.2026")
        .Termin(0, 1, 2, "15.10.2026")
        .Mannschaft(0, 1, 1, 1, 1)
        .Mannschaft(0, 1, 2, 2, 1)
        .Paarung(0, 1, 1, 1, 1, 2, 1)
        .Paarung(0, 1, 2, 2, 1, 1, 1)
        .Mschergebnis(0, 1, 1, 1, 1, 15000, 2, 0)
        .Mschergebnis(0, 1, 2, 1, 1, 14000, 0, 2)
        .Schuetzenergebnis(0, 11, 1, 3800, 1, 1, 1)
        .Schuetzenergebnis(0, 12, 1, 3750, 1, 1, 1)
        .Schuetzenergebnis(0, 21, 1, 3700, 1, 2, 1)
        .Schuetzenergebnis(0, 21, 1, 9990, 1, 2, 1); // a duplicate the views do not read
}

// Round 2 came in, two results of round 1 were corrected, one removed, a date moved, a shooter
// and a pairing were added; SG Nord now leads.
void Nachher(test::Saisonbauer& s) {
    // Builds on Vorher, so whatever is not touched below is identical in both states and must not
    // show up in the report.
    Vorher(s);
    // The SQL runs after the inserts, so the conditions on Ergnr keep the new round 2 rows out of
    // the corrections. Both teams end with 2:2 points, and SG Nord is ahead on rings with 14100 +
    // 16000 = 30100 against 15000 + 14500 = 29500. The last UPDATE alters only the duplicate row,
    // which must leave no line in the report.
    s.Schuetze(13, 1, "Tell, Carl")
        .Paarung(0, 1, 3, 1, 1, 2, 1)
        .Mschergebnis(0, 1, 1, 1, 2, 14500, 0, 2)
        .Mschergebnis(0, 1, 2, 1, 2, 16000, 2, 0)
        .Schuetzenergebnis(0, 11, 2, 3600, 1, 1, 1)
        .Schuetzenergebnis(0, 21, 2, 3720, 1, 2, 1)
        .Sql("UPDATE Termine SET Termin='22.10.2026' WHERE Nr_in_klasse=2;"
             "UPDATE Mscherg SET Ringerg=14100 WHERE Vrnr=2 AND Ergnr=1;"
             "UPDATE Schuetzenerg SET Ringerg=3850 WHERE Schnr=11 AND Ergnr=1;"
             "DELETE FROM Schuetzenerg WHERE Schnr=12;"
             "UPDATE Schuetzenerg SET Ringerg=8880 WHERE Ringerg=9990;");
}

// Holds two independent program states, each with its own directory and database.
class Vergleichen : public ::testing::Test {
protected:
    // Builds the results file and imports it into the given state. A second call on the same state
    // overwrites saison.zsf and turns the data imported before into the comparison base. A failed
    // ASSERT_TRUE leaves only this helper; the calling test goes on.
    void Einlesen(test::TestZustand& z, const std::function<void(test::Saisonbauer&)>& saison,
                  const std::string& datenstand, const std::string& gauname = "Kreis Nord") {
        const auto datei = z.verzeichnis / "saison.zsf";
        test::ErgebnisdateiBauen(datei, saison, gauname, datenstand);
        ASSERT_TRUE(ErgebnisdateiEinlesen(z.z, datei));
    }
    // The older state is the first argument; swapping the two would turn new entries into removed
    // ones.
    std::string Text(bool utf8 = true) {
        return VergleichText(DatenbankenVergleichen(alt.z.db, neu.z.db), "Kreis Nord", utf8);
    }

    test::TestZustand alt, neu;
};

// Pins the full text, and with it the order of the sections and of the lines within a class.
TEST_F(Vergleichen, JedeAenderungMitAltemUndNeuemWert) {
    Einlesen(alt, Vorher, "01.12.2026");
    Einlesen(neu, Nachher, "08.12.2026");
    EXPECT_EQ(Text(), "Kreis Nord\r\n"
                      "Was ist neu? Datenstand 08.12.2026, verglichen mit 01.12.2026\r\n"
                      "\r\n"
                      "Schützen\r\n"
                      "Neuer Schütze: Tell, Carl (13, SV Tell)\r\n"
                      "\r\n"
                      "Zielstaffel Luftgewehr 2026/27\r\n"
                      "Klasse Kreisliga\r\n"
                      "Korrektur Durchgang 1: SG Nord I: 1400 (0:2) → 1410 (0:2)\r\n"
                      "Korrektur Durchgang 1: Tell, Anna (11, SV Tell): 380 → 385\r\n"
                      "Neu Durchgang 2: SV Tell I: 1450 (0:2)\r\n"
                      "Neu Durchgang 2: SG Nord I: 1600 (2:0)\r\n"
                      "Neu Durchgang 2: Tell, Anna (11, SV Tell): 360\r\n"
                      "Neu Durchgang 2: Nord, Ida (21, SG Nord): 372\r\n"
                      "Entfernt Durchgang 1: Tell, Berta (12, SV Tell): 375\r\n"
                      "Neue Paarung Durchgang 3: SV Tell I - SG Nord I\r\n"
                      "Termin Durchgang 2: 15.10.2026 → 22.10.2026\r\n"
                      "Tabelle: SG Nord I: Platz 2 → 1 ↑ (+2 Punkte)\r\n"
                      "Tabelle: SV Tell I: Platz 1 → 2 ↓ (+0 Punkte)\r\n"
                      "Neuer Tabellenführer: SG Nord I (vorher SV Tell I)\r\n");
    // Without UTF-8 the umlauts are single bytes and the arrows are replaced by ASCII characters,
    // as the lines go to a target that cannot show them.
    const auto roh = Text(false);
    EXPECT_NE(roh.find("Sch\xFCtzen\r\n"), std::string::npos);
    EXPECT_NE(roh.find("Platz 2 -> 1 ^ (+2 Punkte)"), std::string::npos);
}

// Even with equal dates the heading names both; only the list of changes gives way to one
// sentence.
TEST_F(Vergleichen, GleicheStaendeOhneAenderung) {
    Einlesen(alt, Vorher, "01.12.2026");
    Einlesen(neu, Vorher, "01.12.2026");
    EXPECT_EQ(Text(), "Kreis Nord\r\nWas ist neu? Datenstand 01.12.2026, verglichen mit "
                      "01.12.2026\r\n\r\nKeine Änderungen.\r\n");
}

TEST_F(Vergleichen, UnvergleichbareBasisNurMitEinemSatz) {
    Einlesen(neu, Nachher, "08.12.2026");
    // The cases are stored as functions and run one at a time in the loop. Preparing both up front
    // would leave only the last base in place.
    const std::pair<std::function<void()>, std::string> faelle[] = {
        {[&] {
             // The connection is closed before its file is overwritten and opened again
             // afterwards, so the comparison reads the new content and not pages held from the old
             // one.
             alt.z.db.Schliessen();
             test::DateiSchreiben(alt.z.zsfl_intdat.dbpfad, std::string(4096, 'x'));
             alt.z.db.Oeffnen(alt.z.zsfl_intdat.dbpfad, true);
         },
         "Die Vergleichsbasis ist beschädigt.\r\n"},
        {[&] {
             // Opening the removed path makes an empty database. The single table makes it a valid
             // one that has none of the season's tables, which is a different case from a damaged
             // file.
             alt.z.db.Schliessen();
             std::filesystem::remove(alt.z.zsfl_intdat.dbpfad);
             alt.z.db.Oeffnen(alt.z.zsfl_intdat.dbpfad);
             ASSERT_TRUE(alt.z.db.Ausfuehren("CREATE TABLE Fremd(a);"));
         },
         "Die Vergleichsbasis enthält keine Ergebnisse einer Saison.\r\n"}};
    for (const auto& [basis, satz] : faelle) {
        basis();
        EXPECT_EQ(Text(), satz);
    }
}

// Returns the names as a set because directory_iterator gives no fixed order. Two listings are
// equal when the same names exist; contents are not compared.
std::set<std::string> Dateien(const std::filesystem::path& verzeichnis) {
    std::set<std::string> namen;
    for (const auto& eintrag : std::filesystem::directory_iterator(verzeichnis))
        namen.insert(eintrag.path().filename().string());
    return namen;
}

// A base that is no database as an import leaves it (put there by hand or by another program)
// is not read: nothing of it runs, and nothing is made beside it.
TEST_F(Vergleichen, FremdeVergleichsbasisWirdNichtBeachtet) {
    const auto basis = neu.verzeichnis / "Zsfleitung.vorher.db";
    // Changes the base through a connection of its own, limited to this call, so that none of the
    // program's connections takes part in it.
    const auto veraendern = [&basis](const std::string& sql) {
        Datenbank db;
        ASSERT_TRUE(db.Oeffnen(basis));
        ASSERT_TRUE(db.Ausfuehren(sql)) << sql;
    };
    // Each case differs in one way from what an import leaves. A computed column would be
    // evaluated on reading, here a million bytes for each row. WAL mode is stored in the database
    // file itself, so it outlasts the connection that set it, and opening such a file can create
    // -wal and -shm files beside it.
    const std::pair<const char*, std::function<void()>> faelle[] = {
        {"berechnete Spalte",
         [&] { veraendern("ALTER TABLE Schuetzen ADD COLUMN Teuer AS (zeroblob(1000000));"); }},
        {"Trigger",
         [&] { veraendern("CREATE TRIGGER t AFTER INSERT ON Vereine_gau BEGIN SELECT 1; END;"); }},
        {"Protokoll", [&] { veraendern("PRAGMA journal_mode=WAL;"); }},
        {"keine Datenbank", [&] { test::DateiSchreiben(basis, "keine Datenbank"); }}};
    for (const auto& [wie, fremd] : faelle) {
        // Two imports are needed: the second keeps the data of the first as the base. Repeating
        // them for each case also replaces the base that the previous case altered.
        Einlesen(neu, Vorher, "01.12.2026");
        Einlesen(neu, Nachher, "08.12.2026");
        fremd();
        // Listed after the alteration, so that files left by the alteration itself are not blamed
        // on the comparison.
        const auto vorher = Dateien(neu.verzeichnis.pfad());
        const auto v = MitVergleichsbasisVergleichen(neu.z.db, neu.z.zsfl_intdat.dbpfad);
        EXPECT_EQ(VergleichText(v, "Kreis Nord", true),
                  "Die Vergleichsbasis wird nicht beachtet: sie ist keine Datenbank, wie eine "
                  "Einlesung sie hinterlässt.\r\n")
            << wie;
        EXPECT_EQ(Dateien(neu.verzeichnis.pfad()), vorher) << wie;
    }
}

// A reader's connection compares the data it reads with their own base, also when an import has
// replaced the working database since it was opened and kept it as the new base.
TEST_F(Vergleichen, VerbindungZuErsetztenDatenVergleichtNichtMitDerNeuenBasis) {
    Einlesen(neu, Vorher, "01.12.2026");
    Einlesen(neu, Nachher, "08.12.2026");
    Datenbank leser;
    ASSERT_TRUE(leser.Oeffnen(neu.z.zsfl_intdat.dbpfad, true));
    // After this third import the kept base is the very season that leser still reads. Comparing
    // the two would wrongly report that nothing has changed, so the sentence about replaced data
    // is required.
    Einlesen(neu, Vorher, "15.12.2026");
    EXPECT_EQ(VergleichText(MitVergleichsbasisVergleichen(leser, neu.z.zsfl_intdat.dbpfad),
                            "Kreis Nord", true),
              "Die Daten wurden inzwischen durch eine neue Einlesung ersetzt.\r\n");
}

// Comparisons while imports run one after the other: each is of the old and the new data of one
// import, or says that the data were replaced meanwhile.
TEST_F(Vergleichen, WaehrendEinlesungenImmerEinPaar) {
    // A copy, so the comparing thread does not touch neu.z while the importing thread changes it.
    const auto dbpfad = neu.z.zsfl_intdat.dbpfad;
    // Opens a new connection for each comparison, so every round meets whatever database is in
    // place at that moment.
    const auto vergleichen = [&dbpfad] {
        Datenbank db;
        db.Oeffnen(dbpfad, true);
        return VergleichText(MitVergleichsbasisVergleichen(db, dbpfad), "Kreis Nord", true);
    };
    Einlesen(neu, Vorher, "01.12.2026");
    Einlesen(neu, Nachher, "08.12.2026");
    // The two valid outcomes are recorded first without concurrency: hin for the step from Vorher
    // to Nachher, zurueck for the way back.
    const auto hin = vergleichen();
    Einlesen(neu, Vorher, "01.12.2026");
    const auto zurueck = vergleichen();
    // If both texts were equal, the checks below could not tell one direction from the other.
    ASSERT_NE(hin, zurueck);

    // The files are built in advance, so the thread spends its time on imports alone.
    const auto vorher = neu.verzeichnis / "vorher.zsf", nachher = neu.verzeichnis / "nachher.zsf";
    test::ErgebnisdateiBauen(vorher, Vorher, "Kreis Nord", "01.12.2026");
    test::ErgebnisdateiBauen(nachher, Nachher, "Kreis Nord", "08.12.2026");
    std::atomic<bool> fertig = false;
    std::thread einlesungen([&] {
        // Starts with nachher because the database holds Vorher at this point. Strict alternation
        // means that neighbouring imports always differ, so a correct pair can only give hin or
        // zurueck; a mix of two imports would give some other text.
        for (int i = 0; i < 40; ++i)
            ErgebnisdateiEinlesen(neu.z, i % 2 ? vorher : nachher);
        fertig = true;
    });
    // Counts equal texts together, so a wrong outcome is reported once with its frequency instead
    // of once per comparison.
    std::map<std::string, int> ausgaenge;
    while (!fertig)
        ++ausgaenge[vergleichen()];
    // The thread is joined before the checks, as it uses neu and must have ended before the
    // fixture is destroyed.
    einlesungen.join();
    for (const auto& [text, anzahl] : ausgaenge)
        EXPECT_TRUE(text == hin || text == zurueck ||
                    text == "Die Daten wurden inzwischen durch eine neue Einlesung ersetzt.\r\n")
            << anzahl << " mal: " << text;
}

// A file of another district, season or set of disciplines has nothing to compare with: its
// shooters and results would all be listed as new.
TEST_F(Vergleichen, AndereLigaOderSaisonNurMitEinemSatz) {
    Einlesen(neu, Nachher, "08.12.2026");
    const std::string saison = "Die Vergleichsbasis gehört zu einer anderen Saison.\r\n",
                      liga = "Die Vergleichsbasis gehört zu einer anderen Liga.\r\n";
    struct Fall {
        const char* wie;
        std::function<void(test::Saisonbauer&)> basis;
        std::string gauname;
        std::string satz;
    };
    // The second case differs in season and disciplines at once and expects the season sentence,
    // so the season takes precedence. The case of another district uses unchanged data; only the
    // district name passed to the import differs.
    const Fall faelle[] = {{"andere Saison",
                            [](test::Saisonbauer& s) {
                                Vorher(s);
                                s.Sql("UPDATE Disznamen SET Saisonname='2025/26';");
                            },
                            "Kreis Nord", saison},
                           {"andere Saison mit anderen Disziplinen",
                            [](test::Saisonbauer& s) { s.Disziplin(3, "Luftpistole", "2025/26"); },
                            "Kreis Nord", saison},
                           {"anderer Kreis", Vorher, "Kreis West", liga},
                           {"weitere Disziplin",
                            [](test::Saisonbauer& s) {
                                Vorher(s);
                                s.Disziplin(1, "Luftpistole", "2026/27");
                            },
                            "Kreis Nord", liga},
                           {"andere Disziplin",
                            [](test::Saisonbauer& s) {
                                Vorher(s);
                                s.Sql("UPDATE Disznamen SET Bezeichnung='Luftpistole';");
                            },
                            "Kreis Nord", liga}};
    for (const auto& fall : faelle) {
        // A new state for each case, so no base carries over from the case before; neu stays the
        // same throughout.
        test::TestZustand basis;
        Einlesen(basis, fall.basis, "01.12.2026", fall.gauname);
        EXPECT_EQ(VergleichText(DatenbankenVergleichen(basis.z.db, neu.z.db), "Kreis Nord", true),
                  fall.satz)
            << fall.wie;
    }
}

} // namespace
} // namespace zsf
