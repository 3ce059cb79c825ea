/*
 * Checks reading and writing of result files down to the byte. A file is 54 bytes of
 * identification, NULs up to offset 60, a competition record of 2308 bytes and, from offset 2368,
 * a SQLite image. The tests build a valid file, alter its bytes and import it, then compare the
 * working database, the record and the district name with what they were or should be. A refused
 * import or a failed save must change nothing and leave no temporary file, recognised by ".~" in
 * its name. Saving is checked by importing the result into a second program state.
 */
#include "storage/ergebnisdatei.h"
#include "storage/feldtext.h"
#include "storage/sichere_datei.h"
#include "support/prozesse.h"
#include "support/testzustand.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace zsf {
namespace {

using test::DateiLesen;
using test::DateiSchreiben;

// The results are above zero, so the import's purge of zero results leaves them alone. Umlauts are
// single Latin-1 bytes, which have to come through import and export unchanged.
void KleineSaison(test::Saisonbauer& s) {
    s.Disziplin(0, "Luftgewehr", "2026/27", 1)
        .Wettkampfleiter(1, "M\xFCller", "07071", "wkl@example.org")
        .Verein(1, "SV Tell")
        .Schuetze(11, 1, "Wei\xDF, K\xE4the")
        .Mschergebnis(0, 1, 1, 1, 1, 1500, 2, 0)
        .Schuetzenergebnis(0, 11, 1, 380, 1, 1, 1);
}

// Adds one zero result to each of the two result tables, so that one row in each has to remain
// after the import.
void MitNullergebnissen(test::Saisonbauer& s) {
    KleineSaison(s);
    s.Mschergebnis(0, 1, 1, 1, 2, 0, 0, 2).Schuetzenergebnis(0, 11, 2, 0, 1, 1, 1);
}

class Einlesen : public ::testing::Test {
protected:
    std::filesystem::path Datei(const std::string& name, const std::string& inhalt) {
        const auto pfad = t.verzeichnis / name;
        DateiSchreiben(pfad, inhalt);
        return pfad;
    }
    // Returns the bytes and not the path, so that a test can damage or cut them before writing
    // them under a name of its own. The source file stays in the directory and is built anew by
    // the next call.
    std::string Gueltig(const std::function<void(test::Saisonbauer&)>& saison = KleineSaison) {
        const auto pfad = t.verzeichnis / "quelle.zsf";
        test::ErgebnisdateiBauen(pfad, saison);
        return DateiLesen(pfad);
    }
    // The raw file and not a query: comparing bytes also finds changes and remains that no SELECT
    // would show.
    std::string Arbeitsdatenbank() { return DateiLesen(t.z.zsfl_intdat.dbpfad); }
    int Zeilen(const char* tabelle) {
        return t.z.db.Abfragen(std::string("SELECT * FROM ") + tabelle + ";").Zeilen();
    }

    test::TestZustand t;
};

TEST_F(Einlesen, UebernimmtDatenbankWettkampfdatenUndGauname) {
    const auto datei = Gueltig();
    ASSERT_TRUE(ErgebnisdateiEinlesen(t.z, Datei("a.zsf", datei)));
    EXPECT_EQ(Zeilen("Schuetzen"), 1);
    EXPECT_EQ(FeldLesen(t.z.stammdaten.gauname), "Musterkreis");
    // The record is taken over byte for byte: it starts at 60 and ends at 60 + 2308 = 2368, where
    // the image begins.
    EXPECT_EQ(std::string(t.z.stammdaten.wettkampfdaten.bytes, 2308), datei.substr(60, 2308));
    EXPECT_EQ(t.z.stammdaten.wettkampfdaten.datenstand(), "01.12.2026");
    // The working database is the image's sixteen tables with the lookup indexes added, and the
    // table that keeps the competition record with the data.
    const auto objekte =
        t.z.db.Abfragen("SELECT type, count(*) FROM sqlite_master GROUP BY type ORDER BY type;");
    ASSERT_EQ(objekte.Zeilen(), 2);
    EXPECT_EQ(objekte.Text(0, 0) + objekte.Text(0, 1), "index11");
    EXPECT_EQ(objekte.Text(1, 0) + objekte.Text(1, 1), "table17");
    // A plain import shows no box. The success message belongs to the command that calls it.
    EXPECT_TRUE(t.aufzeichnung.boxen().empty());
}

TEST_F(Einlesen, KleineresBildErsetztGroessereDatenbankGanz) {
    t.Saison([](test::Saisonbauer& s) {
        // 2000 names make the old database clearly larger than the new one, and their common text
        // can be searched for in the raw file afterwards.
        for (int i = 0; i < 2000; ++i)
            s.Schuetze(i, 1, "Alter Name mit Geburtsdatum " + std::to_string(i));
    });
    const auto vorher = std::filesystem::file_size(t.z.zsfl_intdat.dbpfad);
    const auto datei = Gueltig();
    ASSERT_TRUE(ErgebnisdateiEinlesen(t.z, Datei("a.zsf", datei)));
    EXPECT_LT(std::filesystem::file_size(t.z.zsfl_intdat.dbpfad), vorher);
    // SQLite can leave deleted rows in free pages. Finding none of the old names shows that the
    // file was replaced as a whole and not emptied and refilled.
    EXPECT_EQ(Arbeitsdatenbank().find("Alter Name"), std::string::npos);
}

TEST_F(Einlesen, LoeschtNullergebnisseInBeidenTabellen) {
    ASSERT_TRUE(ErgebnisdateiEinlesen(t.z, Datei("a.zsf", Gueltig(MitNullergebnissen))));
    EXPECT_EQ(Zeilen("Schuetzenerg"), 1);
    EXPECT_EQ(Zeilen("Mscherg"), 1);
    EXPECT_EQ(t.z.db.Abfragen("SELECT * FROM Mscherg WHERE Ringerg=0;").Zeilen(), 0);
}

// A sound image without a team results table is taken over; the failing purge statement is
// reported once the image is the working database.
TEST_F(Einlesen, FehlendeTabelleMeldetDieLoeschungUndLiestEin) {
    const auto datei = Gueltig([](test::Saisonbauer& s) {
        MitNullergebnissen(s);
        s.Sql("DROP TABLE Mscherg;");
    });
    ASSERT_TRUE(ErgebnisdateiEinlesen(t.z, Datei("a.zsf", datei)));
    // The zero row here is gone although the same purge fails for the other table: one failing
    // statement does not stop the other.
    EXPECT_EQ(Zeilen("Schuetzenerg"), 1);
    ASSERT_EQ(t.aufzeichnung.boxen().size(), 1u);
    EXPECT_EQ(t.aufzeichnung.boxen()[0].text,
              "Fehler\n\rDELETE FROM Mscherg WHERE Ringerg=\"0\";\n\rno such table: Mscherg");
}

TEST_F(Einlesen, KennungZaehltBisZumNulDieFuenfBytesDanachNicht) {
    auto datei = Gueltig();
    // The text fills bytes 0 to 53 and its NUL is byte 54. The replaced bytes 55 to 59 lie between
    // that NUL and the record at 60.
    datei.replace(55, 5, "xyz\x01\x02");
    EXPECT_TRUE(ErgebnisdateiEinlesen(t.z, Datei("a.zsf", datei)));
}

TEST_F(Einlesen, LeeresBildIstLeereSaisonMitAllenTabellen) {
    // The state starts with a season, so that the empty tables below show the old rows were really
    // removed.
    t.Saison(KleineSaison);
    // Cuts exactly behind the record, leaving an image of length 0. The 17 tables expected are the
    // sixteen of a season and the one that keeps the record.
    const auto datei = Gueltig().substr(0, 2368);
    ASSERT_TRUE(ErgebnisdateiEinlesen(t.z, Datei("leer.zsf", datei)));
    EXPECT_EQ(t.z.db.Abfragen("SELECT count(*) FROM sqlite_master WHERE type='table';").Zahl(0, 0),
              17);
    EXPECT_EQ(Zeilen("Disznamen"), 0);
    EXPECT_EQ(FeldLesen(t.z.stammdaten.gauname), "Musterkreis");
}

// The image's header gives its length as page count (offset 28) times page size (offset 16),
// big-endian.
std::uint32_t Seitenzahl(const std::string& datei) {
    std::uint32_t zahl = 0;
    // The bytes 00 00 01 02 give 1 * 256 + 2 = 258. The cast to unsigned char is needed because a
    // byte from 0x80 up would be negative where char is signed and would spoil the higher bits.
    for (int i = 0; i < 4; ++i)
        zahl = zahl << 8 | static_cast<unsigned char>(datei[2368 + 28 + i]);
    return zahl;
}

void SeitenzahlSetzen(std::string& datei, std::uint32_t zahl) {
    // Reverse of Seitenzahl: i = 0 writes the top byte (shift 24), i = 3 the lowest (shift 0).
    for (int i = 0; i < 4; ++i)
        datei[2368 + 28 + i] = static_cast<char>(zahl >> (8 * (3 - i)));
}

// The image ends where its header says: bytes behind it, a sparse file's hole too, are neither
// copied into the working database nor saved again.
TEST_F(Einlesen, BytesHinterDemBildBleibenDraussen) {
    const auto datei = Datei("a.zsf", Gueltig());
    // Adds 64 MiB behind the image. Either file would exceed the 1 MiB bounds below if these bytes
    // were carried along.
    std::filesystem::resize_file(datei, std::filesystem::file_size(datei) + (64 << 20));
    ASSERT_TRUE(ErgebnisdateiEinlesen(t.z, datei));
    EXPECT_EQ(Zeilen("Schuetzen"), 1);
    EXPECT_LT(std::filesystem::file_size(t.z.zsfl_intdat.dbpfad), 1 << 20);
    const auto ziel = t.verzeichnis / "aus.zsf";
    ASSERT_TRUE(ErgebnisdateiSpeichern(t.z, ziel));
    EXPECT_LT(std::filesystem::file_size(ziel), 1 << 20);
}

// Older writers leave the size in the header invalid (the number at offset 92 differs from the
// change counter at 24); then the image is the rest of the file, whatever page count it shows.
TEST_F(Einlesen, UngueltigeGroesseImKopfNimmtDenRestDerDatei) {
    auto datei = Gueltig();
    // Offsets 95 and 27 are the lowest bytes of the two numbers. One more than the other always
    // differs, even when 255 wraps to 0.
    datei[2368 + 95] = static_cast<char>(datei[2368 + 27] + 1);
    // A count of 1 would cut the image down to its first page if it were believed, and the
    // shooters could not be read.
    SeitenzahlSetzen(datei, 1);
    ASSERT_TRUE(ErgebnisdateiEinlesen(t.z, Datei("alt.zsf", datei)));
    EXPECT_EQ(Zeilen("Schuetzen"), 1);
}

// Everything that is refused leaves the working database, the competition record and the
// district name exactly as they were.
TEST_F(Einlesen, AbgelehnteDateienAendernNichts) {
    t.Saison(KleineSaison);
    const auto gueltig = Gueltig();
    std::string grossbuchstaben = gueltig;
    for (int i = 0; i < 54; ++i)
        grossbuchstaben[i] =
            static_cast<char>(std::toupper(static_cast<unsigned char>(gueltig[i])));
    std::string beschaedigt = gueltig;
    // Begins 4096 bytes into the image and changes every seventh byte. The SQLite header stays
    // intact, so a look at the start of the image is not enough to refuse it.
    for (std::size_t i = 2368 + 4096; i < beschaedigt.size(); i += 7)
        beschaedigt[i] = '\x5A';
    // Begins with the same letter as a real identification, but no NUL follows within the bytes
    // searched.
    std::string ohneNul = std::string(600, 'L');
    std::string mehrSeiten = gueltig;
    // One page more than the file holds: the header is valid in form but promises data that is not
    // there.
    SeitenzahlSetzen(mehrSeiten, Seitenzahl(gueltig) + 1);
    const struct {
        const char* name;
        std::string inhalt;
    } faelle[] = {
        {"fremde Kennung", "GIF89a" + gueltig.substr(6)},
        {"Kennung in Grossbuchstaben", grossbuchstaben},
        {"kein NUL in 500 Bytes", ohneNul},
        {"leer", ""},
        {"endet im Wettkampfsatz", gueltig.substr(0, 1000)},
        {"kein SQLite-Bild", gueltig.substr(0, 2368) + std::string(8192, 'x')},
        {"abgeschnittenes Bild", gueltig.substr(0, 2368 + 4096 + 100)},
        {"Kopf verspricht mehr Seiten", mehrSeiten},
        {"beschaedigtes Bild", beschaedigt},
    };
    for (const auto& fall : faelle) {
        // Taken afresh for each case, so that a failure is reported under the case that caused it.
        const auto vorherDb = Arbeitsdatenbank();
        const auto vorherSatz = std::string(t.z.stammdaten.wettkampfdaten.bytes, 2308);
        const auto vorherGau = FeldLesen(t.z.stammdaten.gauname);
        EXPECT_FALSE(ErgebnisdateiEinlesen(t.z, Datei("x.zsf", fall.inhalt))) << fall.name;
        EXPECT_EQ(Arbeitsdatenbank(), vorherDb) << fall.name;
        EXPECT_EQ(std::string(t.z.stammdaten.wettkampfdaten.bytes, 2308), vorherSatz);
        EXPECT_EQ(FeldLesen(t.z.stammdaten.gauname), vorherGau);
        // Asks through the open connection: it has to work after the refusal and still show the
        // season set up at the start.
        EXPECT_EQ(Zeilen("Disznamen"), 1) << fall.name;
        for (const auto& eintrag : std::filesystem::directory_iterator(t.verzeichnis.pfad()))
            EXPECT_EQ(eintrag.path().filename().string().find(".~"), std::string::npos);
    }
    EXPECT_FALSE(ErgebnisdateiEinlesen(t.z, t.verzeichnis / "fehlt.zsf"));
}

#ifndef _WIN32
// Only regular files are read: a FIFO that nobody writes to, or a directory, is refused at once.
TEST_F(Einlesen, NurRegulaereDateienWerdenGelesen) {
    const auto fifo = t.verzeichnis / "fifo.zsf";
    // Opening a FIFO for reading normally blocks until a writer appears. A missing check would
    // therefore hang the test instead of failing it.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const auto ordner = t.verzeichnis / "ordner.zsf";
    std::filesystem::create_directory(ordner);
    for (const auto& pfad : {fifo, ordner}) {
        std::string grund;
        EXPECT_FALSE(ErgebnisdateiEinlesen(t.z, pfad, &grund)) << pfad;
        EXPECT_EQ(grund, "keine regul\xE4re Datei") << pfad;
    }
}
#endif

// The images that killed imports left, with the logs SQLite kept beside them, go with the next
// import; that of an import that still runs stays.
TEST_F(Einlesen, EntferntDieBilderGetoeteterEinlesungen) {
    // The number of a process that has ended, as part of the name, marks these images as left
    // behind. The test's own number below stands for an import that still runs.
    const auto tot = test::BeendeterProzess();
    std::vector<std::string> verwaist;
    for (const char* anhang : {"", "-wal", "-shm", "-journal"})
        verwaist.push_back(test::Temporaername("Zsfleitung.db", ".~einlesen-", tot) + anhang);
    const auto laufend = test::Temporaername("Zsfleitung.db", ".~einlesen-", Prozessnummer());
    for (const auto& name : verwaist)
        DateiSchreiben(t.verzeichnis / name, "halb");
    DateiSchreiben(t.verzeichnis / laufend, "halb");
    ASSERT_TRUE(ErgebnisdateiEinlesen(t.z, Datei("a.zsf", Gueltig())));
    for (const auto& name : verwaist)
        EXPECT_FALSE(std::filesystem::exists(t.verzeichnis / name)) << name;
    EXPECT_EQ(DateiLesen(t.verzeichnis / laufend), "halb");
}

// The image is accepted, but the working database cannot be replaced by it: a directory with
// content stands in its place.
TEST_F(Einlesen, NichtErsetzbareArbeitsdatenbankIstEinFehler) {
    // Built before the obstacle is set up, so that the import gets a valid file and fails at the
    // last step.
    const auto datei = Datei("a.zsf", Gueltig());
    t.z.db.Schliessen();
    std::filesystem::remove(t.z.zsfl_intdat.dbpfad);
    std::filesystem::create_directory(t.z.zsfl_intdat.dbpfad);
    // With content inside, the directory cannot be removed by a plain delete either.
    DateiSchreiben(t.z.zsfl_intdat.dbpfad / "inhalt", "x");
    std::string grund;
    EXPECT_FALSE(ErgebnisdateiEinlesen(t.z, datei, &grund));
    EXPECT_EQ(grund, "Arbeitsdatenbank nicht ersetzbar");
    // The name set up by TestZustand and not "Musterkreis" from the file: the fields are not taken
    // over when the replacement fails.
    EXPECT_EQ(FeldLesen(t.z.stammdaten.gauname), "Testgau");
    for (const auto& eintrag : std::filesystem::directory_iterator(t.verzeichnis.pfad()))
        EXPECT_EQ(eintrag.path().filename().string().find(".~"), std::string::npos);
}

TEST_F(Einlesen, LangerGaunameWirdAuf29ZeichenGekuerzt) {
    const auto pfad = t.verzeichnis / "lang.zsf";
    test::ErgebnisdateiBauen(pfad, KleineSaison, std::string(40, 'G'));
    ASSERT_TRUE(ErgebnisdateiEinlesen(t.z, pfad));
    // 40 letters go in and 29 come back: an overlong name is cut, and the import still succeeds.
    EXPECT_EQ(FeldLesen(t.z.stammdaten.gauname), std::string(29, 'G'));
}

// Takes over the helpers of Einlesen and gives the tests for saving a suite name of their own.
class Speichern : public Einlesen {};

TEST_F(Speichern, SchreibtKennungSatzUndDatenbankUndLiestSichWieder) {
    ASSERT_TRUE(ErgebnisdateiEinlesen(t.z, Datei("a.zsf", Gueltig())));
    const auto ziel = t.verzeichnis / "aus.zsf";
    ASSERT_TRUE(ErgebnisdateiSpeichern(t.z, ziel));
    const auto datei = DateiLesen(ziel);
    // Read after saving, because the image in the file has to equal the working database as it is
    // on disk then.
    const auto db = Arbeitsdatenbank();
    ASSERT_EQ(datei.size(), 2368 + db.size());
    EXPECT_EQ(datei.substr(0, 54),
              std::string("LZSF-Daten f\xFCr ZsfLeitung Version0705 von Tannbergerle"));
    // Byte 54 ends the identification, and 55 to 59 are written as NUL although the import ignores
    // them.
    EXPECT_EQ(datei.substr(54, 6), std::string(6, '\0'));
    EXPECT_EQ(datei.substr(60, 2308), std::string(t.z.stammdaten.wettkampfdaten.bytes, 2308));
    EXPECT_EQ(datei.substr(2368), db);
    // The connection has to be open after a save, so that the program can go on working without
    // opening it again.
    EXPECT_TRUE(t.z.db.Offen());

    test::TestZustand zweiter;
    ASSERT_TRUE(ErgebnisdateiEinlesen(zweiter.z, ziel));
    EXPECT_EQ(zweiter.z.db.Abfragen("SELECT Name FROM Schuetzen;").Text(0, 0), "Wei\xDF, K\xE4the");
}

TEST_F(Speichern, UeberschreibtSchreibgeschuetzteDatei) {
    const auto ziel = Datei("alt.zsf", "alt");
    // Leaves just the owner's read permission, with which an ordinary user could not open the file
    // for writing. The save has to succeed all the same.
    std::filesystem::permissions(ziel, std::filesystem::perms::owner_read);
    ASSERT_TRUE(ErgebnisdateiSpeichern(t.z, ziel));
    EXPECT_EQ(DateiLesen(ziel).size(), 2368 + Arbeitsdatenbank().size());
}

TEST_F(Speichern, FehlschlagHinterlaesstNichtsUndLaesstZielStehen) {
    EXPECT_FALSE(ErgebnisdateiSpeichern(t.z, t.verzeichnis / "fehlt" / "aus.zsf"));
    // A failed save must leave the working database open too.
    EXPECT_TRUE(t.z.db.Offen());

    // A folder with content in the target's place cannot be replaced.
    const auto ziel = t.verzeichnis / "alt.zsf";
    std::filesystem::create_directory(ziel);
    DateiSchreiben(ziel / "inhalt", "alt");
    EXPECT_FALSE(ErgebnisdateiSpeichern(t.z, ziel));
    EXPECT_EQ(DateiLesen(ziel / "inhalt"), "alt");
    for (const auto& eintrag : std::filesystem::directory_iterator(t.verzeichnis.pfad()))
        EXPECT_EQ(eintrag.path().filename().string().find(".~"), std::string::npos);
}

TEST_F(Speichern, FehlendeArbeitsdatenbankIstEinFehler) {
    t.z.db.Schliessen();
    std::filesystem::remove(t.z.zsfl_intdat.dbpfad);
    // A directory in place of the database file means there is nothing to copy. The save has to
    // fail before anything appears under the target name.
    std::filesystem::create_directory(t.z.zsfl_intdat.dbpfad);
    const auto ziel = t.verzeichnis / "aus.zsf";
    EXPECT_FALSE(ErgebnisdateiSpeichern(t.z, ziel));
    EXPECT_FALSE(std::filesystem::exists(ziel));
}

#ifndef _WIN32
// A FIFO in place of the working database is neither opened nor copied: nothing waits for a
// writer that never comes.
TEST_F(Speichern, ArbeitsdatenbankAlsFifoIstEinFehler) {
    t.z.db.Schliessen();
    std::filesystem::remove(t.z.zsfl_intdat.dbpfad);
    ASSERT_EQ(mkfifo(t.z.zsfl_intdat.dbpfad.c_str(), 0600), 0);
    // Both ways of opening are tried, read-only and for writing, since either could wait on the
    // FIFO or take it for a database.
    for (const bool nurLesen : {true, false})
        EXPECT_FALSE(t.z.db.Oeffnen(t.z.zsfl_intdat.dbpfad, nurLesen)) << nurLesen;
    const auto ziel = t.verzeichnis / "aus.zsf";
    EXPECT_FALSE(ErgebnisdateiSpeichern(t.z, ziel));
    EXPECT_FALSE(std::filesystem::exists(ziel));
}
#endif

} // namespace
} // namespace zsf
