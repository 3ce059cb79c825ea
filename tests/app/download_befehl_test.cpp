/*
 * Runs the download command against a local HTTP server and checks the exit status, the exact
 * German texts and the files left in the working directory. The server and the two season files
 * are built once for the suite and shared, while each test gets a working directory of its own. A
 * test first imports the old season, then downloads, then looks whether the database was replaced
 * or stayed as it was. Most tests call the command line inside the test process; the memory test
 * starts the program as a child, because peak memory is counted per process.
 */
#include "app/cli/kommandozeile.h"
#include "download/testserver.h"
#include "storage/stammdaten.h"
#include "support/testzustand.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <sstream>
#include <string_view>
#include <sys/resource.h>
#include <sys/wait.h>

namespace zsf {
namespace {

struct Lauf {
    int status;
    std::string aus;
    std::string fehler;
};

struct Kindlauf {
    // The exit code, or -1 when the child did not exit by itself, for example after a signal.
    int status;
    long spitzeKiB; // the most memory the process held at once
};

// A list of texts as the NULL-terminated list of pointers that exec takes.
std::vector<char*> Zeigerliste(std::vector<std::string>& texte) {
    // The pointers lead into the buffers of the caller's strings, so that vector must outlive the
    // list and may not change as long as the list is in use.
    std::vector<char*> zeiger;
    for (auto& t : texte)
        zeiger.push_back(t.data());
    zeiger.push_back(nullptr);
    return zeiger;
}

// The program as a process of its own, its output discarded. The address sanitizer of the test
// build holds freed memory back (256 MiB of it); a small quarantine leaves the figure to the
// program.
Kindlauf ZsfAlsKind(std::vector<std::string> argumente) {
    // The program's path becomes argv[0], which is also the path posix_spawn starts; it does not
    // search PATH.
    argumente.insert(argumente.begin(), ZSF_PROGRAMM);
    constexpr std::string_view kAsan = "ASAN_OPTIONS=";
    const char* asan = std::getenv("ASAN_OPTIONS");
    // The test's own setting comes last so that it overrides an inherited one: "detect_leaks=0"
    // becomes "ASAN_OPTIONS=detect_leaks=0:quarantine_size_mb=8". The loop below skips the
    // inherited entry, so the child sees the variable just once.
    std::vector<std::string> umgebung = {std::string(kAsan) + (asan ? asan : "") +
                                         ":quarantine_size_mb=8"};
    for (char** e = environ; *e != nullptr; ++e)
        if (!std::string_view(*e).starts_with(kAsan))
            umgebung.push_back(*e);
    // Both lists are taken only after the last insertion, since a growing vector moves its strings
    // and would leave the pointers dangling.
    const auto argv = Zeigerliste(argumente);
    const auto envp = Zeigerliste(umgebung);
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    // The actions run in the order they are added: standard output goes to /dev/null first, and
    // standard error then becomes a copy of it. The other way round, errors would still reach the
    // test's own output.
    posix_spawn_file_actions_addopen(&aktionen, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&aktionen, STDOUT_FILENO, STDERR_FILENO);
    pid_t pid;
    // posix_spawn returns the error number instead of setting errno, and pid has a value only when
    // it returns 0.
    const int fehler = posix_spawn(&pid, argv[0], &aktionen, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&aktionen);
    if (fehler != 0)
        throw std::runtime_error("zsf startet nicht");
    int status = 0;
    rusage verbrauch{};
    // wait4 reports the usage of this one child. The figure getrusage gives for all children is
    // the largest so far, so one big run would hide the later ones. Linux counts ru_maxrss in KiB.
    wait4(pid, &status, 0, &verbrauch);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, verbrauch.ru_maxrss};
}

bool Enthaelt(const std::string& text, const std::string& teil) {
    return text.find(teil) != std::string::npos;
}

// `zsf download` against a real HTTP server on 127.0.0.1. The working directory holds the
// season "Altkreis"; the server offers the season "Neukreis".
class DownloadBefehl : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Plain pointers, because the suite's objects must be made and destroyed at set times
        // rather than with the static variables. The season file is written before the server is
        // given its path.
        ablage = new test::Testverzeichnis;
        test::ErgebnisdateiBauen(
            *ablage / "alt.zsf",
            [](test::Saisonbauer& s) { s.Disziplin(0, "Luftgewehr", "2025/26"); }, "Altkreis");
        test::ErgebnisdateiBauen(
            *ablage / "Saison.zsf",
            [](test::Saisonbauer& s) {
                s.Disziplin(0, "Luftpistole", "2026/27")
                    .Mschergebnis(0, 1, 1, 1, 1, 0, 0, 2)
                    .Mschergebnis(0, 1, 2, 1, 1, 1500, 2, 0);
            },
            "Neukreis");
        server = new test::Testserver(*ablage / "Saison.zsf", *ablage / "log");
    }
    static void TearDownTestSuite() {
        // The server goes first, since its season file and its log lie in the directory deleted
        // next.
        delete server;
        delete ablage;
    }
    Lauf Zsf(std::vector<std::string> argumente) {
        // The option goes in front of the command, so each call works in this test's directory and
        // not in the one the tests run in.
        argumente.insert(argumente.begin(), {"-C", dir.pfad().string()});
        std::ostringstream aus, fehler;
        const int status = KommandozeileAusfuehren(argumente, aus, fehler);
        return {status, aus.str(), fehler.str()};
    }
    // ASSERT_EQ needs a function returning void. A failure leaves only this helper, not the test
    // that called it.
    void AltEinlesen() { ASSERT_EQ(Zsf({"einlesen", (*ablage / "alt.zsf").string()}).status, 0); }
    // The first 32 bytes are "Zielstaffel-Ergebnisse " (23), a name of eight letters and the space
    // after it. Both "Altkreis" and "Neukreis" have eight letters, so the cut fits either season.
    std::string Gauname() { return Zsf({"info"}).aus.substr(0, 32); }
    // Counts entries equal to the whole text, such as "HEAD /datei/Saison.zsf". The server serves
    // the whole suite, so the count includes requests of earlier tests and callers must compare
    // two counts.
    long Anfragen(const std::string& anfrage) {
        const auto alle = server->Anfragen();
        return std::count(alle.begin(), alle.end(), anfrage);
    }

    static inline test::Testverzeichnis* ablage = nullptr;
    static inline test::Testserver* server = nullptr;
    test::Testverzeichnis dir;
};

TEST_F(DownloadBefehl, LaedtUndLiestEinOderLaesstDieDatenStehen) {
    // Eingelesen replaces the data. Fehlerhaft means that something arrived but was rejected as a
    // season file, Fehlgeschlagen that the download itself failed; after both, the database must
    // be the same byte for byte.
    enum class Ausgang { Eingelesen, Fehlerhaft, Fehlgeschlagen };
    const struct {
        std::string pfad;
        Ausgang ausgang;
        // How many HEAD requests for this path the command is to make. The two rows whose answer
        // does not lead to a document of the requested name expect ten, the others one.
        long kopfanfragen;
    } faelle[] = {
        {"/datei/Saison.zsf", Ausgang::Eingelesen, 1},
        {"/gleich/Saison.zsf", Ausgang::Eingelesen, 1},         // redirected to the same name
        {"/ohnelaenge/Saison.zsf", Ausgang::Eingelesen, 1},     // no length announced
        {"/html/Saison.zsf", Ausgang::Fehlerhaft, 1},           // an error page with status 200
        {"/kurz/Saison.zsf", Ausgang::Fehlerhaft, 1},           // fewer bytes than announced
        {"/ordner/", Ausgang::Fehlgeschlagen, 10},              // names no document
        {"/anders/Saison.zsf", Ausgang::Fehlgeschlagen, 10},    // redirected to another name
        {"/fehlt/Saison.zsf", Ausgang::Fehlgeschlagen, 1},      // 404 on HEAD
        {"/get404/Saison.zsf", Ausgang::Fehlgeschlagen, 1},     // 404 on GET
        {"/abgerissen/Saison.zsf", Ausgang::Fehlgeschlagen, 1}, // lost before any data
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.pfad);
        // Every case starts from the old season again. Otherwise the new one left by an earlier
        // success would make the name check below pass without any import.
        AltEinlesen();
        const std::string vorher = test::DateiLesen(dir / "Zsfleitung.db");
        const std::string url = server->Adresse(fall.pfad);
        const long kopfanfragenVorher = Anfragen("HEAD " + fall.pfad);

        const auto lauf = Zsf({"download", url});

        EXPECT_EQ(Anfragen("HEAD " + fall.pfad) - kopfanfragenVorher, fall.kopfanfragen);
        // The temporary file must be gone after every outcome, success included.
        EXPECT_FALSE(std::filesystem::exists(dir / "tempdat.rid"));
        switch (fall.ausgang) {
        case Ausgang::Eingelesen:
            EXPECT_EQ(lauf.status, 0) << lauf.fehler;
            EXPECT_EQ(lauf.aus, "Download erfolgreich beendet !\nDie aktuellen "
                                "Zielstaffel-Ergebnisse \nkönnen nun ohne Internet-Verbindung "
                                "angezeigt, ausgedruckt\noder im Windows-Zwischenspeicher abgelegt "
                                "werden.\n           \n");
            EXPECT_EQ(Gauname(), "Zielstaffel-Ergebnisse Neukreis ");
            break;
        case Ausgang::Fehlerhaft:
            EXPECT_EQ(lauf.status, 1);
            // Only a part is looked for, because the error stream also carries the progress
            // display.
            EXPECT_TRUE(Enthaelt(lauf.fehler, "Fehlerhafte Datei!\n")) << lauf.fehler;
            EXPECT_EQ(test::DateiLesen(dir / "Zsfleitung.db"), vorher);
            break;
        case Ausgang::Fehlgeschlagen:
            EXPECT_EQ(lauf.status, 1);
            // The line giving the reason follows this text; the next test checks it.
            EXPECT_TRUE(Enthaelt(lauf.fehler, "Download\n" + url +
                                                  "\nfehlgeschlagen!\nBesteht Verbindung zum "
                                                  "Internet ?\nStimmt die URL-Adresse ?\n"))
                << lauf.fehler;
            EXPECT_EQ(lauf.aus, "");
            EXPECT_EQ(test::DateiLesen(dir / "Zsfleitung.db"), vorher);
            break;
        }
    }
}

// Whatever goes wrong, the box names it beneath its text in German, in the words of what
// happened: hostile servers, a chunked body that breaks its framing, a network out of reach.
TEST_F(DownloadBefehl, NenntJedenGrundDesFehlschlagsAufDeutsch) {
    const std::string unvollstaendig = "Verbindung vom Server ohne vollständige Antwort beendet";
    const struct {
        std::string url;
        // The last line of the message. The long reason phrase is cut to 200 characters: "HTTP 404
        // ¤[31m" has 14, then come 185 letters and the ellipsis; "¤" stands in for a control
        // character. The last three rows do not reach the test server: a port expected to refuse,
        // the broadcast address, and a name under .invalid, which is reserved and never resolves.
        std::string grund;
    } faelle[] = {
        {server->Adresse("/kopfzeile/Saison.zsf"), "Kopfzeilen der Antwort zu groß"},
        {server->Adresse("/kopfzeilen/Saison.zsf"), "Kopfzeilen der Antwort zu groß"},
        {server->Adresse("/laengenwert/Saison.zsf"), "ungültige Antwort des Servers"},
        {server->Adresse("/http09/Saison.zsf"), "ungültige Antwort des Servers"},
        {server->Adresse("/muell/Saison.zsf"), "ungültige Antwort des Servers"},
        {server->Adresse("/stueckmuell/Saison.zsf"), "ungültige Antwort des Servers"},
        {server->Adresse("/kopfabbruch/Saison.zsf"), unvollstaendig},
        {server->Adresse("/leer/Saison.zsf"), unvollstaendig},
        {server->Adresse("/zuruecksetzen/Saison.zsf"), unvollstaendig},
        {server->Adresse("/abgerissen/Saison.zsf"), "Verbindung vom Server beendet"},
        {server->Adresse("/fehlt/Saison.zsf"), "HTTP 404 Not Found"},
        {server->Adresse("/langergrund/Saison.zsf"),
         "HTTP 404 ¤[31m" + std::string(185, 'g') + "…"},
        {"http://127.0.0.1:1/Saison.zsf", "Verbindung vom Server abgelehnt"},
        {"http://255.255.255.255/Saison.zsf", "Server nicht erreichbar"},
        {"http://unbekannt.invalid/Saison.zsf", "Server nicht gefunden"},
    };
    AltEinlesen();
    // One import is enough here: no case may change the database, so all are compared with the
    // same contents.
    const std::string vorher = test::DateiLesen(dir / "Zsfleitung.db");
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.url);
        const auto lauf = Zsf({"download", fall.url});
        EXPECT_EQ(lauf.status, 1);
        // The whole error output is compared, so nothing may stand before or after the message,
        // not even a progress line.
        EXPECT_EQ(lauf.fehler, "Download\n" + fall.url +
                                   "\nfehlgeschlagen!\nBesteht Verbindung zum Internet "
                                   "?\nStimmt die URL-Adresse ?\n" +
                                   fall.grund + "\n");
        EXPECT_EQ(test::DateiLesen(dir / "Zsfleitung.db"), vorher);
        EXPECT_FALSE(std::filesystem::exists(dir / "tempdat.rid"));
    }
}

TEST_F(DownloadBefehl, OhneAdresseGiltDieKonfigurierte) {
    AltEinlesen();
    const std::string url = server->Adresse("/datei/Saison.zsf");
    auto konfig = test::DateiLesen(dir / "ZsfErgKonfig.kfg");
    // The configuration file holds the bytes of _stammdaten, so the address is written at its
    // field's offset. Exactly as many bytes are replaced as are put in, which keeps the later
    // fields in place, and the zero ends the text before any rest of the former address.
    konfig.replace(offsetof(_stammdaten, url), url.size() + 1, url + '\0');
    test::DateiSchreiben(dir / "ZsfErgKonfig.kfg", konfig);

    const auto lauf = Zsf({"download"});
    EXPECT_EQ(lauf.status, 0) << lauf.fehler;
    const auto groesse = std::to_string(std::filesystem::file_size(*ablage / "Saison.zsf"));
    // The final progress line names the size of the served file twice; for 8192 bytes the test
    // looks for "] 101%  (8192 von 8192 Bytes)".
    EXPECT_TRUE(Enthaelt(lauf.fehler, "] 101%  (" + groesse + " von " + groesse + " Bytes)\n"))
        << lauf.fehler;
    EXPECT_EQ(Gauname(), "Zielstaffel-Ergebnisse Neukreis ");
}

TEST_F(DownloadBefehl, EineGegebeneAdresseWirdNichtGespeichert) {
    AltEinlesen();
    ASSERT_EQ(Zsf({"download", server->Adresse("/datei/Saison.zsf")}).status, 0);
    const auto konfig = test::DateiLesen(dir / "ZsfErgKonfig.kfg");
    // The terminating zero is compared too, so a longer address that merely begins with the
    // standard one would be noticed.
    EXPECT_EQ(konfig.substr(offsetof(_stammdaten, url), kStandardUrl.size() + 1),
              std::string(kStandardUrl) + '\0');

    EXPECT_EQ(Zsf({"download", "a", "b"}).fehler,
              "Der Befehl download nimmt höchstens eine URL-Adresse.\n");
    EXPECT_EQ(Zsf({"download", "http://x/" + std::string(491, 'a')}).fehler,
              "Die URL-Adresse ist länger als 499 Zeichen.\n");
}

// The body goes to the temporary file as it arrives: an endless answer, stopped at the length
// limit, takes hardly more memory than a small download.
TEST_F(DownloadBefehl, EndloseAntwortBleibtImSpeicherKlein) {
    AltEinlesen();
    const std::vector<std::string> befehl = {"-C", dir.pfad().string(), "download"};
    auto mit = [&](const std::string& pfad) {
        auto argumente = befehl;
        argumente.push_back(server->Adresse(pfad));
        return argumente;
    };
    // The small download sets the base: both runs use the same program and data, so what start-up
    // and libraries take cancels out in the difference.
    const auto klein = ZsfAlsKind(mit("/datei/Saison.zsf"));
    ASSERT_EQ(klein.status, 0);
    for (const char* pfad : {"/endlos/Saison.zsf", "/endlosstueckchen/Saison.zsf"}) {
        SCOPED_TRACE(pfad);
        const auto endlos = ZsfAlsKind(mit(pfad));
        EXPECT_EQ(endlos.status, 1);
        // Both figures are in KiB, so the limit is 64 MiB: if the small run peaks at 60000 KiB,
        // the endless one must stay below 125536.
        EXPECT_LT(endlos.spitzeKiB - klein.spitzeKiB, 64 * 1024)
            << klein.spitzeKiB << " KiB klein, " << endlos.spitzeKiB << " KiB endlos";
        EXPECT_FALSE(std::filesystem::exists(dir / "tempdat.rid"));
    }
}

} // namespace
} // namespace zsf
