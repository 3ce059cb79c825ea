/*
 * Runs the zsf program as separate processes on one temporary directory and checks that competing,
 * killed and waiting imports leave a whole database behind. Season files are built first and
 * stamped with a data date; for the first two tests a separate import supplies the row count that
 * belongs to that date. These tests then read the date stored in the working database and look up
 * its count, so a mixture of two imports shows as a mismatch.
 */
#include "storage/datenbank.h"
#include "storage/ergebnisdatei.h"
#include "storage/vergleichsbasis.h"
#include "storage/wettkampfdatenablage.h"
#include "support/sperrhalter.h"
#include "support/testzustand.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <map>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace zsf {
namespace {

// Programs of their own on one working directory, as a timer's "zsf download" meets the window
// or a second "zsf einlesen".
class SchreibendeProgramme : public ::testing::Test {
protected:
    std::string Einlesen(const std::string& name) {
        return Zsf("einlesen '" + (dir / name).string() + "'");
    }
    std::string Zsf(const std::string& befehl) {
        // Both output streams are discarded, so the exit status is what a caller learns. The
        // redirection ends the command, which lets a caller append further shell text such as ";
        // echo $?".
        return std::string(ZSF_PROGRAMM) + " -C '" + dir.pfad().string() + "' " + befehl +
               " >/dev/null 2>&1";
    }
    // A season of the given size whose competition record carries `datenstand`; returns the
    // number of its shooter results as an import keeps them.
    int Saisondatei(const std::string& name, int groesse, const std::string& datenstand) {
        const auto datei = dir / name;
        EXPECT_EQ(std::system(Zsf("beispiel --groesse " + std::to_string(groesse) + " '" +
                                  datei.string() + "'")
                                  .c_str()),
                  0);
        // Opening for reading and writing keeps the rest of the file; opening for output alone
        // would truncate it.
        std::fstream f(datei, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(kKennungLaenge + _wettkampfdaten::kDatenstandOffset);
        // The extra byte is the terminating NUL: "01.10.2026" goes out as 11 bytes, so the text
        // ends there whatever followed before.
        f.write(datenstand.c_str(), static_cast<std::streamsize>(datenstand.size() + 1));
        f.close();
        // The count comes from an import into a state of its own, which leaves the working
        // directory without a database until the test imports there.
        test::TestZustand einzeln;
        EXPECT_TRUE(ErgebnisdateiEinlesen(einzeln.z, datei));
        return einzeln.z.db.Abfragen("SELECT count(*) FROM Schuetzenerg;").Zahl(0, 0);
    }

    // The data dates of the working database and of its comparison base ("" without one).
    std::pair<std::string, std::string> Paar() {
        // Yields "?" when the database does not open or holds no competition record. That matches
        // no stamped date and stays distinct from the "" for a missing base.
        const auto datenstand = [](const std::filesystem::path& pfad) {
            Datenbank db;
            if (!db.Oeffnen(pfad, true))
                return std::string("?");
            const auto satz = AbgelegteWettkampfdaten(db);
            return satz ? satz->datenstand() : std::string("?");
        };
        const auto basis = VergleichsbasisFinden(dir / "Zsfleitung.db");
        return {datenstand(dir / "Zsfleitung.db"), basis ? datenstand(*basis) : ""};
    }

    // Runs "zsf einlesen" of `name` and kills it after `frist`; false when it ended before.
    bool EinlesenUndToeten(const std::string& name, std::chrono::microseconds frist) {
        // Both strings are built before the fork, so the child only has to redirect its output and
        // call execl.
        const std::string verzeichnis = dir.pfad().string();
        const std::string datei = (dir / name).string();
        const pid_t pid = fork();
        if (pid == 0) {
            const int nichts = open("/dev/null", O_WRONLY);
            dup2(nichts, STDOUT_FILENO);
            dup2(nichts, STDERR_FILENO);
            execl(ZSF_PROGRAMM, ZSF_PROGRAMM, "-C", verzeichnis.c_str(), "einlesen", datei.c_str(),
                  static_cast<char*>(nullptr));
            // Reached only when execl fails. _exit ends the child at once, so it cannot go on
            // running the tests as a second copy of the test program.
            _exit(127);
        }
        std::this_thread::sleep_for(frist);
        // If the import has already finished, the child remains a zombie until waitpid and its pid
        // is not reused. The signal then has no effect and WIFSIGNALED reports false.
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        return WIFSIGNALED(status);
    }
    void KeineResteImVerzeichnis() {
        for (const auto& eintrag : std::filesystem::directory_iterator(dir.pfad()))
            EXPECT_EQ(eintrag.path().filename().string().find(".~"), std::string::npos)
                << eintrag.path();
    }

    test::Testverzeichnis dir;
};

TEST_F(SchreibendeProgramme, GleichzeitigeEinlesungenHinterlassenGenauEineGanz) {
    const std::map<std::string, int> ergebnisse = {
        {"01.10.2026", Saisondatei("gross.zsf", 2, "01.10.2026")},
        {"31.12.2099", Saisondatei("klein.zsf", 1, "31.12.2099")}};

    // The pause in milliseconds shifts the second start against the first: 0 starts them almost
    // together, 80 and 250 let the first import get further. From the second round on, a database
    // from the round before is already there.
    for (const int versatz : {0, 80, 250}) {
        // popen returns while the import is still running. As the import's own output is
        // discarded, the echoed exit status is the only text in the pipe.
        std::FILE* erster = popen((Einlesen("gross.zsf") + "; echo $?").c_str(), "r");
        std::this_thread::sleep_for(std::chrono::milliseconds(versatz));
        const int zweiter = std::system(Einlesen("klein.zsf").c_str());
        int ersterStatus = -1;
        // Blocks until the first import has ended and its status is printed, so both writers are
        // done before the database is opened below.
        ASSERT_EQ(std::fscanf(erster, "%d", &ersterStatus), 1);
        pclose(erster);
        EXPECT_EQ(ersterStatus, 0) << versatz;
        EXPECT_EQ(zweiter, 0) << versatz;

        Datenbank db;
        ASSERT_TRUE(db.Oeffnen(dir / "Zsfleitung.db", true));
        EXPECT_EQ(db.Abfragen("PRAGMA integrity_check;").Text(0, 0), "ok") << versatz;
        const auto satz = AbgelegteWettkampfdaten(db);
        ASSERT_TRUE(satz) << versatz;
        const auto datenstand = satz->datenstand();
        // Guards the at() below, which would throw for a date that neither file carries.
        ASSERT_EQ(ergebnisse.count(datenstand), 1u) << datenstand;
        EXPECT_EQ(db.Abfragen("SELECT count(*) FROM Schuetzenerg;").Zahl(0, 0),
                  ergebnisse.at(datenstand))
            << versatz;
        // The configuration file has to carry the same ten-character date as the database;
        // otherwise the two would come from different imports.
        const auto konfiguration = test::DateiLesen(dir / "ZsfErgKonfig.kfg");
        EXPECT_EQ(konfiguration.substr(1391 + _wettkampfdaten::kDatenstandOffset, 10), datenstand)
            << versatz;
    }
    KeineResteImVerzeichnis();
}

// An import killed at any moment leaves the working database whole, the old one or the new,
// with the base that belongs to it; the next import clears away what the killed one left and
// succeeds.
TEST_F(SchreibendeProgramme, GetoeteteEinlesungLaesstEineGanzeDatenbank) {
    const std::map<std::string, int> ergebnisse = {
        {"01.10.2026", Saisondatei("alt.zsf", 1, "01.10.2026")},
        {"31.12.2099", Saisondatei("neu.zsf", 3, "31.12.2099")}};
    ASSERT_EQ(std::system(Einlesen("alt.zsf").c_str()), 0);
    const auto anfang = std::chrono::steady_clock::now();
    // Timed as the yardstick for the kills. Like the imports killed below, it replaces an existing
    // database.
    ASSERT_EQ(std::system(Einlesen("neu.zsf").c_str()), 0);
    const auto dauer = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now() - anfang);

    int getoetet = 0;
    // The kill moves through the import in eighths of the measured time: at 800 ms it comes after
    // 0, 100, 200 and so on up to 700 ms. Even rounds start from alt.zsf and kill the import of
    // neu.zsf, odd rounds the reverse, so the two possible outcomes carry different dates.
    for (int achtel = 0; achtel < 8; ++achtel) {
        ASSERT_EQ(std::system(Einlesen(achtel % 2 ? "neu.zsf" : "alt.zsf").c_str()), 0);
        const auto vorher = Paar();
        const auto getoetetes = achtel % 2 ? "alt.zsf" : "neu.zsf";
        getoetet += EinlesenUndToeten(getoetetes, dauer * achtel / 8);
        const auto nachher = Paar();
        const std::string eingelesen = achtel % 2 ? "01.10.2026" : "31.12.2099";
        // Database and base must change together. In round 0 the working date is 01.10.2026 before
        // the kill; afterwards either the whole pair is unchanged or it reads 31.12.2099 with
        // 01.10.2026 as base. A new database beside the older base fails.
        EXPECT_TRUE(nachher == vorher || nachher == std::make_pair(eingelesen, vorher.first))
            << achtel << ": " << nachher.first << " / " << nachher.second;
        Datenbank db;
        ASSERT_TRUE(db.Oeffnen(dir / "Zsfleitung.db", true)) << achtel;
        EXPECT_EQ(db.Abfragen("PRAGMA integrity_check;").Text(0, 0), "ok") << achtel;
        const auto satz = AbgelegteWettkampfdaten(db);
        ASSERT_TRUE(satz) << achtel;
        ASSERT_EQ(ergebnisse.count(satz->datenstand()), 1u) << achtel;
        EXPECT_EQ(db.Abfragen("SELECT count(*) FROM Schuetzenerg;").Zahl(0, 0),
                  ergebnisse.at(satz->datenstand()))
            << achtel;
    }
    // Without at least one import hit while running, the loop would have shown nothing about
    // kills.
    EXPECT_GT(getoetet, 0);
    ASSERT_EQ(std::system(Einlesen("neu.zsf").c_str()), 0);
    KeineResteImVerzeichnis();
}

TEST_F(SchreibendeProgramme, EinlesenWartetAufEinenAnderenSchreiber) {
    Saisondatei("klein.zsf", 1, "31.12.2099");
    // The holder exists before the import starts and lives until the test ends. Exit status 0
    // therefore shows that an import which meets another writer does not simply give up.
    test::FremderSperrhalter anderer(dir.pfad(), 1.0);
    EXPECT_EQ(std::system(Einlesen("klein.zsf").c_str()), 0);
}

} // namespace
} // namespace zsf
