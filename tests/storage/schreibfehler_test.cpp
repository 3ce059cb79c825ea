// A write that fails on the way leaves the working database, the configuration and the target
// file as they were, and the command reports it. The failures are real: a file size limit stands
// in for a full disk, and a directory without write permission (checked as an unprivileged user
// when the tests run as root) for a working directory or target that cannot be written.

#include "storage/dateibefehle.h"
#include "storage/ergebnisdatei.h"
#include "storage/feldtext.h"
#include "storage/konfiguration.h"
#include "storage/sichere_datei.h"
#include "support/testzustand.h"

#include <gtest/gtest.h>

#include <csignal>
#include <map>
#include <sys/fsuid.h>
#include <sys/resource.h>
#include <unistd.h>

namespace zsf {
namespace {

using test::DateiLesen;

enum class Stoerung { PlatteVoll, KeinSchreibrecht };

// Makes writes fail while it lives: beyond `platz` bytes in any file, or anywhere in
// `verzeichnis`.
class Schreibstoerung {
public:
    Schreibstoerung(Stoerung art, const std::filesystem::path& verzeichnis, rlim_t platz = 1024)
        : art_(art), verzeichnis_(verzeichnis) {
        if (art_ == Stoerung::PlatteVoll) {
            std::signal(SIGXFSZ, SIG_IGN);
            getrlimit(RLIMIT_FSIZE, &vorher_);
            rlimit grenze = vorher_;
            grenze.rlim_cur = platz;
            setrlimit(RLIMIT_FSIZE, &grenze);
            return;
        }
        std::filesystem::permissions(verzeichnis_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::remove);
        std::filesystem::permissions(
            verzeichnis_,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
                std::filesystem::perms::others_read | std::filesystem::perms::others_exec,
            std::filesystem::perm_options::add);
        // Root passes every permission check; a user without rights does not.
        if (geteuid() == 0) {
            setfsuid(65534);
            gewechselt_ = setfsuid(65534) == 65534;
        }
    }
    ~Schreibstoerung() {
        if (art_ == Stoerung::PlatteVoll) {
            setrlimit(RLIMIT_FSIZE, &vorher_);
            return;
        }
        if (gewechselt_)
            setfsuid(0);
        std::filesystem::permissions(verzeichnis_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add);
    }
    // False when the failure cannot be staged here (root without the right to change user).
    bool Wirksam() const { return art_ == Stoerung::PlatteVoll || geteuid() != 0 || gewechselt_; }

private:
    Stoerung art_;
    std::filesystem::path verzeichnis_;
    rlimit vorher_{};
    bool gewechselt_ = false;
};

// The names and contents of the files in a directory.
std::map<std::string, std::string> Inhalt(const std::filesystem::path& verzeichnis) {
    std::map<std::string, std::string> inhalt;
    for (const auto& eintrag : std::filesystem::directory_iterator(verzeichnis))
        if (eintrag.is_regular_file())
            inhalt[eintrag.path().filename().string()] = DateiLesen(eintrag.path());
    return inhalt;
}

class Schreibfehler : public ::testing::TestWithParam<Stoerung> {
protected:
    void SetUp() override {
        // Readable for the unprivileged user that stages a missing permission.
        std::filesystem::permissions(t.verzeichnis.pfad(),
                                     std::filesystem::perms::others_read |
                                         std::filesystem::perms::others_exec,
                                     std::filesystem::perm_options::add);
        t.Saison([](test::Saisonbauer& s) { s.Disziplin(0, "Luftgewehr", "2025/26"); });
        ASSERT_TRUE(KonfigurationSpeichern(t.z, t.z.zsfl_intdat.konfigpfad));
        std::filesystem::create_directories(quelle.parent_path());
        test::ErgebnisdateiBauen(quelle, [](test::Saisonbauer& s) {
            s.Disziplin(0, "Luftpistole", "2026/27");
            for (int i = 0; i < 200; ++i)
                s.Schuetze(i, 1, "Schuetze mit langem Namen " + std::to_string(i));
        });
        std::filesystem::permissions(quelle.parent_path(),
                                     std::filesystem::perms::others_read |
                                         std::filesystem::perms::others_exec,
                                     std::filesystem::perm_options::add);
    }
    std::vector<AufzeichnendePlattform::Box>& boxen() { return t.aufzeichnung.boxen(); }

    test::TestZustand t;
    std::filesystem::path quelle = t.verzeichnis / "daten" / "saison.zsf";
};

TEST_P(Schreibfehler, OeffnenLaesstArbeitsverzeichnisUnveraendert) {
    const auto vorher = Inhalt(t.verzeichnis.pfad());
    t.aufzeichnung.dateiantworten().push_back(quelle);
    {
        Schreibstoerung stoerung(GetParam(), t.verzeichnis.pfad());
        if (!stoerung.Wirksam())
            GTEST_SKIP() << "kein Benutzerwechsel moeglich";
        EXPECT_EQ(Datenbankffnen1Click(t.z), Befehlsausgang::Fehler);
    }
    ASSERT_EQ(boxen().size(), 2u);
    EXPECT_EQ(boxen()[1].text, "Fehler beim Einlesen der Datei");
    EXPECT_EQ(Inhalt(t.verzeichnis.pfad()), vorher);
    EXPECT_EQ(t.z.db.Abfragen("SELECT Bezeichnung FROM Disznamen;").Text(0, 0), "Luftgewehr");
    EXPECT_EQ(FeldLesen(t.z.stammdaten.gauname), "Testgau");
}

// The copy of the database fits, the indexes added to it do not.
TEST_F(Schreibfehler, OeffnenOhnePlatzFuerDieIndizesLaesstArbeitsverzeichnisUnveraendert) {
    const auto vorher = Inhalt(t.verzeichnis.pfad());
    t.aufzeichnung.dateiantworten().push_back(quelle);
    {
        Schreibstoerung stoerung(Stoerung::PlatteVoll, t.verzeichnis.pfad(),
                                 std::filesystem::file_size(quelle) - kBildOffset);
        EXPECT_EQ(Datenbankffnen1Click(t.z), Befehlsausgang::Fehler);
    }
    ASSERT_EQ(boxen().size(), 2u);
    EXPECT_EQ(boxen()[1].text, "Fehler beim Einlesen der Datei");
    EXPECT_EQ(Inhalt(t.verzeichnis.pfad()), vorher);
    EXPECT_EQ(t.z.db.Abfragen("SELECT Bezeichnung FROM Disznamen;").Text(0, 0), "Luftgewehr");
}

TEST_P(Schreibfehler, SpeichernLaesstZielUnveraendert) {
    const auto zielverzeichnis = t.verzeichnis / "ziel";
    std::filesystem::create_directory(zielverzeichnis);
    test::DateiSchreiben(zielverzeichnis / "alt.zsf", "alt");
    const auto vorher = Inhalt(t.verzeichnis.pfad());
    t.aufzeichnung.dateiantworten().push_back(zielverzeichnis / "alt.zsf");
    {
        Schreibstoerung stoerung(GetParam(), zielverzeichnis);
        if (!stoerung.Wirksam())
            GTEST_SKIP() << "kein Benutzerwechsel moeglich";
        EXPECT_EQ(Datenspeichernunter1Click(t.z), Befehlsausgang::Fehler);
    }
    ASSERT_EQ(boxen().size(), 1u);
    EXPECT_EQ(boxen()[0].text, "Fehler beim Erstellen der Datei\nPfad pr\xFC"
                               "fen!");
    EXPECT_EQ(Inhalt(zielverzeichnis), (std::map<std::string, std::string>{{"alt.zsf", "alt"}}));
    EXPECT_EQ(Inhalt(t.verzeichnis.pfad()), vorher);
}

TEST_P(Schreibfehler, KonfigurationBleibtStehen) {
    const auto vorher = DateiLesen(t.z.zsfl_intdat.konfigpfad);
    FeldSchreiben(t.z.stammdaten.gauname, "Neukreis");
    {
        Schreibstoerung stoerung(GetParam(), t.verzeichnis.pfad());
        if (!stoerung.Wirksam())
            GTEST_SKIP() << "kein Benutzerwechsel moeglich";
        EXPECT_FALSE(KonfigurationSpeichern(t.z, t.z.zsfl_intdat.konfigpfad));
    }
    EXPECT_EQ(DateiLesen(t.z.zsfl_intdat.konfigpfad), vorher);
    for (const auto& [name, inhalt] : Inhalt(t.verzeichnis.pfad()))
        EXPECT_EQ(name.find(kNeuEndung), std::string::npos) << name;
}

INSTANTIATE_TEST_SUITE_P(Stoerungen, Schreibfehler,
                         ::testing::Values(Stoerung::PlatteVoll, Stoerung::KeinSchreibrecht),
                         [](const ::testing::TestParamInfo<Stoerung>& info) {
                             return info.param == Stoerung::PlatteVoll ? "PlatteVoll"
                                                                       : "KeinSchreibrecht";
                         });

} // namespace
} // namespace zsf
