#include "storage/datenbank.h"
#include "storage/ergebnisdatei.h"
#include "storage/wettkampfdatenablage.h"
#include "support/sperrhalter.h"
#include "support/testzustand.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <thread>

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
        std::fstream f(datei, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(kKennungLaenge + _wettkampfdaten::kDatenstandOffset);
        f.write(datenstand.c_str(), static_cast<std::streamsize>(datenstand.size() + 1));
        f.close();
        test::TestZustand einzeln;
        EXPECT_TRUE(ErgebnisdateiEinlesen(einzeln.z, datei));
        return einzeln.z.db.Abfragen("SELECT count(*) FROM Schuetzenerg;").Zahl(0, 0);
    }

    test::Testverzeichnis dir;
};

TEST_F(SchreibendeProgramme, GleichzeitigeEinlesungenHinterlassenGenauEineGanz) {
    const std::map<std::string, int> ergebnisse = {
        {"01.10.2026", Saisondatei("gross.zsf", 2, "01.10.2026")},
        {"31.12.2099", Saisondatei("klein.zsf", 1, "31.12.2099")}};

    for (const int versatz : {0, 80, 250}) {
        std::FILE* erster = popen((Einlesen("gross.zsf") + "; echo $?").c_str(), "r");
        std::this_thread::sleep_for(std::chrono::milliseconds(versatz));
        const int zweiter = std::system(Einlesen("klein.zsf").c_str());
        int ersterStatus = -1;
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
        ASSERT_EQ(ergebnisse.count(datenstand), 1u) << datenstand;
        EXPECT_EQ(db.Abfragen("SELECT count(*) FROM Schuetzenerg;").Zahl(0, 0),
                  ergebnisse.at(datenstand))
            << versatz;
        const auto konfiguration = test::DateiLesen(dir / "ZsfErgKonfig.kfg");
        EXPECT_EQ(konfiguration.substr(1391 + _wettkampfdaten::kDatenstandOffset, 10), datenstand)
            << versatz;
    }
    for (const auto& eintrag : std::filesystem::directory_iterator(dir.pfad()))
        EXPECT_EQ(eintrag.path().filename().string().find(".~"), std::string::npos)
            << eintrag.path();
}

TEST_F(SchreibendeProgramme, EinlesenWartetAufEinenAnderenSchreiber) {
    Saisondatei("klein.zsf", 1, "31.12.2099");
    test::FremderSperrhalter anderer(dir.pfad(), 1.0);
    EXPECT_EQ(std::system(Einlesen("klein.zsf").c_str()), 0);
}

} // namespace
} // namespace zsf
