/*
 * Checks how the configuration file is written, read back and replaced, from exact byte offsets up
 * to whole program starts. Most tests let ProgrammBeenden write the file, then inspect or alter
 * its bytes and load it into a fresh Programmzustand on the same directory. That order matters,
 * because changes to stammdaten reach the second state only through the file. The outcome of
 * loading also decides whether the tables in the database keep their rows.
 */
#include "storage/feldtext.h"
#include "storage/konfiguration.h"
#include "support/testzustand.h"
#include "zustand/programmstart.h"

#include <gtest/gtest.h>

#include <cstring>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace zsf {
namespace {

using test::DateiLesen;
using test::DateiSchreiben;

// Offset and width are not checked against the size of the string, so a caller must first make
// sure that the file reaches offset + laenge.
std::string Feld(const std::string& datei, std::size_t offset, std::size_t laenge) {
    return FeldLesen(datei.data() + offset, laenge);
}

TEST(Konfiguration, ErsterStartSchreibtVorgabenAnIhreOffsets) {
    test::TestZustand t;
    ProgrammBeenden(t.z);
    const auto datei = DateiLesen(t.verzeichnis / "ZsfErgKonfig.kfg");
    // Stops the test here if the size is wrong, since the fixed offsets below rely on it; the last
    // field checked ends at 3807 + 4 = 3811.
    ASSERT_EQ(datei.size(), 3811u);
    // The identifier has 54 characters, and the 55th byte compared is its terminating NUL.
    EXPECT_EQ(datei.substr(0, 55),
              std::string("Stammdaten f\xFCr ZsfLeitung Version0705 von Tannbergerle", 54) + '\0');
    EXPECT_EQ(Feld(datei, 60, 30), "Testgau");
    EXPECT_EQ(Feld(datei, 90, 800), t.verzeichnis.pfad().string());
    EXPECT_EQ(Feld(datei, 891, 500), "http://www.example.com/download/Testgau.zsf");
    // The number 12 as four bytes, lowest first. The explicit length keeps the zero bytes, at
    // which a plain literal would end.
    EXPECT_EQ(datei.substr(3799, 4), std::string("\x0C\0\0\0", 4));
    EXPECT_EQ(datei.substr(3807, 4), std::string(4, '\0'));
    // All sixteen tables exist and are empty.
    Datenbank db;
    ASSERT_TRUE(db.Oeffnen(t.verzeichnis / "Zsfleitung.db"));
    EXPECT_EQ(db.Abfragen("SELECT count(*) FROM sqlite_master WHERE type='table';").Zahl(0, 0), 16);
}

TEST(Konfiguration, ZweiterStartLiestDateiUndBehaeltDaten) {
    test::TestZustand t;
    t.Saison([](test::Saisonbauer& s) { s.Disziplin(0, "Luftgewehr", "2026"); });
    t.z.stammdaten.disznr = 2;
    // The literal is split because "d" is a hex digit and would otherwise be taken into the escape
    // \xFC.
    FeldSchreiben(t.z.stammdaten.gauname, "Kreis S\xFC"
                                          "d");
    ProgrammBeenden(t.z);

    AufzeichnendePlattform p;
    Programmzustand zweiter(p.plattform());
    ProgrammStarten(zweiter, t.verzeichnis.pfad());
    EXPECT_EQ(zweiter.stammdaten.disznr, 2);
    EXPECT_EQ(FeldLesen(zweiter.stammdaten.gauname), "Kreis S\xFC"
                                                     "d");
    EXPECT_EQ(zweiter.db.Abfragen("SELECT Bezeichnung FROM Disznamen;").Zeilen(), 1);
}

// Without a valid configuration file the next start applies the defaults and empties the
// tables; fields that are not defaulted keep what was read. Anything but a regular file (a FIFO
// nobody writes to) counts as missing, without waiting for it.
TEST(Konfiguration, FehlendeOderFremdeDateiLeertDieTabellen) {
    enum class Art { Fehlt, Fremd, Fifo };
    std::vector<Art> arten{Art::Fehlt, Art::Fremd};
#ifndef _WIN32
    arten.push_back(Art::Fifo);
#endif
    for (const Art art : arten) {
        test::TestZustand t;
        t.Saison([](test::Saisonbauer& s) { s.Disziplin(0, "Luftgewehr", "2026"); });
        t.z.stammdaten.disznr = 3;
        ProgrammBeenden(t.z);
        const auto pfad = t.verzeichnis / "ZsfErgKonfig.kfg";
        if (art == Art::Fremd) {
            auto datei = DateiLesen(pfad);
            // Only the first byte changes, from 'S' to 's', so the identifier no longer matches
            // while length and all other fields stay intact.
            datei[0] = 's';
            DateiSchreiben(pfad, datei);
        } else {
            // The FIFO case passes through here too: mkfifo fails if the path still exists.
            std::filesystem::remove(pfad);
        }
#ifndef _WIN32
        if (art == Art::Fifo) {
            ASSERT_EQ(mkfifo(pfad.c_str(), 0600), 0);
        }
#endif
        AufzeichnendePlattform p;
        Programmzustand zweiter(p.plattform());
        ProgrammStarten(zweiter, t.verzeichnis.pfad());
        EXPECT_EQ(zweiter.db.Abfragen("SELECT * FROM Disznamen;").Zeilen(), 0);
        EXPECT_EQ(FeldLesen(zweiter.stammdaten.gauname), "Testgau");
        // The foreign file was still read, so its 3 survives; with no file or a FIFO the number
        // keeps its initial 0.
        EXPECT_EQ(zweiter.stammdaten.disznr, art == Art::Fremd ? 3 : 0);
    }
}

TEST(Konfiguration, KurzeDateiMitKennungFuelltNurDenAnfang) {
    test::TestZustand t;
    const auto pfad = t.verzeichnis / "kurz.kfg";
    ProgrammBeenden(t.z);
    auto voll = DateiLesen(t.verzeichnis / "ZsfErgKonfig.kfg");
    voll[3799] = 20;
    // Keeps 3000 of 3811 bytes: the identifier is there, the font size at offset 3799 is not.
    DateiSchreiben(pfad, voll.substr(0, 3000));

    AufzeichnendePlattform p;
    Programmzustand z(p.plattform());
    // Loading is called directly here, without ProgrammStarten, so the test prepares the paths
    // itself.
    PfadeVorbereiten(z.zsfl_intdat, t.verzeichnis.pfad());
    z.stammdaten.schriftgroesse.Setzen(20);
    EXPECT_TRUE(KonfigurationLaden(z, pfad));
    EXPECT_EQ(z.stammdaten.schriftgroesse.Wert(), 20); // the tail beyond the file stays

    Programmzustand leer(p.plattform());
    PfadeVorbereiten(leer.zsfl_intdat, t.verzeichnis.pfad());
    EXPECT_TRUE(KonfigurationLaden(leer, pfad));
    EXPECT_EQ(leer.stammdaten.schriftgroesse.Wert(), 0);
    // A stored size of 0 yields the list font size 12.
    EXPECT_EQ(ListenSchriftgroesse(leer.stammdaten), 12);
}

TEST(Konfiguration, TextfelderOhneNulEndenAmFeldende) {
    _stammdaten s{};
    // Fills all 30 bytes, leaving no NUL, so reading must stop at the field's width.
    std::memset(s.gauname, 'A', sizeof s.gauname);
    EXPECT_EQ(FeldLesen(s.gauname), std::string(30, 'A'));
    FeldSchreiben(s.gauname, std::string(40, 'B'));
    // Of 40 characters 29 fit, as writing reserves the last byte for the NUL.
    EXPECT_EQ(FeldLesen(s.gauname), std::string(29, 'B'));
    EXPECT_EQ(s.gauname[29], '\0');
}

TEST(Konfiguration, SchreibgeschuetzteDateiWirdUeberschrieben) {
    test::TestZustand t;
    const auto pfad = t.verzeichnis / "ZsfErgKonfig.kfg";
    DateiSchreiben(pfad, "alt");
    std::filesystem::permissions(pfad, std::filesystem::perms::owner_read);
    EXPECT_TRUE(KonfigurationSpeichern(t.z, pfad));
    EXPECT_EQ(DateiLesen(pfad).size(), 3811u);
}

// A folder with content in the file's place cannot be replaced; nothing is left beside it.
TEST(Konfiguration, NichtErsetzbaresZielBleibtStehen) {
    test::TestZustand t;
    const auto pfad = t.verzeichnis / "ZsfErgKonfig.kfg";
    std::filesystem::create_directory(pfad);
    DateiSchreiben(pfad / "inhalt", "alt");
    EXPECT_FALSE(KonfigurationSpeichern(t.z, pfad));
    EXPECT_EQ(DateiLesen(pfad / "inhalt"), "alt");
    // Temporary files carry ".~" in their names, so a leftover from the failed save would show up
    // here.
    for (const auto& eintrag : std::filesystem::directory_iterator(t.verzeichnis.pfad()))
        EXPECT_EQ(eintrag.path().filename().string().find(".~"), std::string::npos);
}

} // namespace
} // namespace zsf
