#include "download/tzsfdownloadboxdlg.h"
#include "netz/curl_httpklient.h"
#include "platform/kopflose_plattform.h"
#include "qt/downloadumgebung.h"
#include "qt/netz/qt_httpklient.h"
#include "storage/cp1252.h"
#include "storage/feldtext.h"

#include <gtest/gtest.h>

#include <sstream>

namespace zsf {
namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;

// What both HTTP clients promise, the window's (Qt) and the command line's (libcurl): the
// download dialog runs as on the command line against a real HTTP server on 127.0.0.1 whose slow
// answers pause for 30 seconds.
template <typename Klient> class HttpKlientVertrag : public test::Downloadumgebung {
protected:
    void SetUp() override { Starten(z); }
    std::int32_t Laden(const std::string& url, milliseconds ruhezeitlimit = seconds(30),
                       long long hoechstlaenge = kHoechsteDownloadlaenge) {
        FeldSchreiben(z.stammdaten.url, url);
        TZsfDownloadBoxDlg dlg(z);
        dlg.ruhezeitlimit = ruhezeitlimit;
        dlg.hoechstlaenge = hoechstlaenge;
        z.plattform.fensterdialoge.DownloadZeigen(dlg);
        return dlg.ergebnis;
    }
    long Kopfanfragen(const std::string& pfad) {
        const auto alle = server->Anfragen();
        return std::count(alle.begin(), alle.end(), "HEAD " + pfad);
    }
    std::string Gauname() { return z.db.Abfragen("SELECT Bezeichnung FROM Disznamen;").Text(0, 0); }

    std::ostringstream aus, fehler;
    Klient http;
    KopflosePlattform plattform{aus, fehler, http};
    Programmzustand z{plattform.plattform()};
};

using Klienten = ::testing::Types<QtHttpKlient, CurlHttpKlient>;
TYPED_TEST_SUITE(HttpKlientVertrag, Klienten);

// Redirections followed, HEAD requests repeated while the document's name does not match, and
// the reason of a failure in the same German words.
TYPED_TEST(HttpKlientVertrag, FolgtUmleitungenUndNenntDenGrund) {
    const struct {
        std::string pfad;
        std::int32_t ergebnis;
        long kopfanfragen;
        std::string grund; // of the client, when it failed
    } faelle[] = {
        {"/datei/Saison.zsf", kDownloadEingelesen, 1, ""},
        {"/gleich/Saison.zsf", kDownloadEingelesen, 1, ""},
        {"/ohnelaenge/Saison.zsf", kDownloadEingelesen, 1, ""},
        {"/stueckchen/4096/1/Saison.zsf", kDownloadEingelesen, 1, ""},
        {"/kurz/Saison.zsf", kDownloadFehlerhaft, 1, ""},
        {"/html/Saison.zsf", kDownloadFehlerhaft, 1, ""},
        {"/anders/Saison.zsf", kDownloadAbgebrochen, 10, ""},
        {"/fehlt/Saison.zsf", kDownloadAbgebrochen, 1, "HTTP 404 Not Found"},
        {"/get404/Saison.zsf", kDownloadAbgebrochen, 1, "HTTP 404 Not Found"},
        {"/abgerissen/Saison.zsf", kDownloadAbgebrochen, 1, "Verbindung vom Server beendet"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.pfad);
        this->http.Fehlergrund.clear();
        this->DatenMerken();
        const long kopfanfragen = this->Kopfanfragen(fall.pfad);
        EXPECT_EQ(this->Laden(this->server->Adresse(fall.pfad)), fall.ergebnis);
        EXPECT_EQ(this->Kopfanfragen(fall.pfad) - kopfanfragen, fall.kopfanfragen);
        if (!fall.grund.empty()) {
            EXPECT_EQ(this->http.Fehlergrund, fall.grund);
        }
        if (fall.ergebnis == kDownloadEingelesen)
            EXPECT_EQ(this->Gauname(), "Luftpistole");
        else
            EXPECT_TRUE(this->DatenUnveraendert());
        EXPECT_FALSE(std::filesystem::exists(this->dir / "tempdat.rid"));
    }
}

TYPED_TEST(HttpKlientVertrag, OhneServerScheitertDieKopfanfrage) {
    const struct {
        std::string url;
        std::string grund;
    } faelle[] = {
        {"http://127.0.0.1:1/Saison.zsf", "Verbindung vom Server abgelehnt"},
        {"http://unbekannt.invalid/Saison.zsf", "Server nicht gefunden"},
        {"http://255.255.255.255/Saison.zsf", "Server nicht erreichbar"},
        {"ftp://127.0.0.1/Saison.zsf", "keine HTTP-Adresse"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.url);
        EXPECT_EQ(this->Laden(fall.url), kDownloadAbgebrochen);
        EXPECT_EQ(this->http.Fehlergrund, fall.grund);
        EXPECT_TRUE(this->DatenUnveraendert());
    }
}

// The window's client against hostile servers (the command line's is tested with `zsf
// download`): Qt Network reads an answer without status line until the server closes, and it
// carries on without what it cannot parse (a header too large, a Content-Length that is no
// number, a broken chunked body). Whatever fails is named in German.
using QtHttpKlientVertrag = HttpKlientVertrag<QtHttpKlient>;
TEST_F(QtHttpKlientVertrag, FeindlicheServerHabenDeutscheGruende) {
    const std::string unvollstaendig =
        Cp1252("Verbindung vom Server ohne vollständige Antwort beendet");
    const struct {
        std::string pfad;
        std::int32_t ergebnis;
        std::string grund; // of the client, when it failed
    } faelle[] = {
        {"/http09/Saison.zsf", kDownloadAbgebrochen, unvollstaendig},
        {"/muell/Saison.zsf", kDownloadAbgebrochen, unvollstaendig},
        {"/kopfabbruch/Saison.zsf", kDownloadAbgebrochen, unvollstaendig},
        {"/leer/Saison.zsf", kDownloadAbgebrochen, unvollstaendig},
        {"/zuruecksetzen/Saison.zsf", kDownloadAbgebrochen, unvollstaendig},
        {"/kopfzeile/Saison.zsf", kDownloadEingelesen, ""},
        {"/kopfzeilen/Saison.zsf", kDownloadEingelesen, ""},
        {"/laengenwert/Saison.zsf", kDownloadEingelesen, ""},
        {"/stueckmuell/Saison.zsf", kDownloadFehlerhaft, ""},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.pfad);
        http.Fehlergrund.clear();
        DatenMerken();
        EXPECT_EQ(Laden(server->Adresse(fall.pfad)), fall.ergebnis);
        EXPECT_EQ(http.Fehlergrund, fall.grund);
        if (fall.ergebnis != kDownloadEingelesen) {
            EXPECT_TRUE(DatenUnveraendert());
        }
    }
}

// A server that stalls is given up after the quiet-time limit, one that drips slower than 1 KiB
// per period too (however steadily it drips), one that never stops sending at the length limit:
// all with the error box and nothing imported, and what had arrived is removed.
TYPED_TEST(HttpKlientVertrag, StillstandTropfenUndEndloseAntwortSindFehler) {
    const struct {
        const char* pfad;
        milliseconds ruhezeitlimit;
        long long hoechstlaenge;
        std::string grund;
    } faelle[] = {
        {"/zoegern/Saison.zsf", seconds(1), kHoechsteDownloadlaenge,
         "keine Antwort innerhalb von 1 Sekunden"},
        {"/langsam/Saison.zsf", milliseconds(300), kHoechsteDownloadlaenge,
         "keine Antwort innerhalb von 0 Sekunden"},
        {"/tropfen/1/20/Saison.zsf", milliseconds(500), kHoechsteDownloadlaenge,
         "weniger als 1 KiB in 0 Sekunden"},
        {"/tropfen/1/400/Saison.zsf", milliseconds(500), kHoechsteDownloadlaenge, ""}, // inside it
        {"/stueckchen/1/20/Saison.zsf", milliseconds(500), kHoechsteDownloadlaenge, ""},
        {"/endlos/Saison.zsf", seconds(30), 1 << 20, ""},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.pfad);
        this->fehler.str("");
        const std::string url = this->server->Adresse(fall.pfad);
        EXPECT_EQ(this->Laden(url, fall.ruhezeitlimit, fall.hoechstlaenge), kDownloadAbgebrochen);
        EXPECT_NE(this->fehler.str().find("Download\n" + url +
                                          "\nfehlgeschlagen!\nBesteht Verbindung zum Internet "
                                          "?\nStimmt die URL-Adresse ?\n"),
                  std::string::npos)
            << this->fehler.str();
        if (!fall.grund.empty()) {
            EXPECT_EQ(this->http.Fehlergrund, fall.grund);
        }
        EXPECT_TRUE(this->DatenUnveraendert());
        EXPECT_FALSE(std::filesystem::exists(this->dir / "tempdat.rid"));
    }
}

// Slow is not stalled: a body that brings at least 1 KiB in every period arrives, and so does
// the end of a body with less than that in its last period.
TYPED_TEST(HttpKlientVertrag, StetigeLangsameUebertragungGelingt) {
    const struct {
        const char* pfad;
        std::int32_t ergebnis;
    } faelle[] = {
        {"/stueckchen/2048/50/Saison.zsf", kDownloadEingelesen},
        {"/html/Saison.zsf", kDownloadFehlerhaft}, // arrived whole, then refused
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.pfad);
        EXPECT_EQ(this->Laden(this->server->Adresse(fall.pfad), seconds(2)), fall.ergebnis);
        EXPECT_EQ(this->fehler.str().find("fehlgeschlagen"), std::string::npos)
            << this->fehler.str();
    }
    EXPECT_EQ(this->Gauname(), "Luftpistole");
}

} // namespace
} // namespace zsf
