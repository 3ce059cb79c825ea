/*
 * Runs the download of a results file against a scripted HTTP client and recorded dialogs. The
 * path under test asks with HEAD until the file name offered matches that of the address, fetches
 * the body with GET into a temporary file, and then imports it into the working database. The
 * tests check the requests, the message box, the progress values and what is left on disk. After a
 * failed or cancelled download the working data must be as they were before.
 */
#include "download/downloadbefehl.h"
#include "download/tzsfdownloadboxdlg.h"
#include "storage/cp1252.h"
#include "storage/feldtext.h"
#include "support/testzustand.h"
#include "zustand/programmstart.h"

#include <gtest/gtest.h>

namespace zsf {
namespace {

using Box = AufzeichnendePlattform::Box;
using Ende = SkriptHttpKlient::Ende;
using Fortschritt = AufzeichnendeDialoge::Fortschritt;

// The last part, Saison.zsf, is the name that the server's answer has to match before a GET is
// sent.
const std::string kUrl = "http://example.com/download/Saison.zsf";

// The expected error text contains the address as it was requested, so each case has to pass its
// own.
std::string Fehlerbox(const std::string& url) {
    return "Download\n" + url +
           "\nfehlgeschlagen!\nBesteht Verbindung zum Internet ?\nStimmt die URL-Adresse ?";
}

// The working data hold the season of "Altkreis"; the server offers the results file of
// "Neukreis", played by the scripted HTTP client.
class Download : public ::testing::Test {
protected:
    // Old and new data differ in district and discipline, so either one shows whether an import
    // took place. The file's only team result has 0 rings, which the import has to drop.
    void SetUp() override {
        t.Saison([](test::Saisonbauer& s) { s.Disziplin(0, "Luftgewehr", "2025/26"); });
        FeldSchreiben(t.z.stammdaten.gauname, "Altkreis");
        FeldSchreiben(t.z.stammdaten.url, kUrl);
        test::ErgebnisdateiBauen(
            t.verzeichnis / "quelle.zsf",
            [](test::Saisonbauer& s) {
                s.Disziplin(0, "Luftpistole", "2026/27").Mschergebnis(0, 1, 1, 1, 1, 0, 0, 2);
            },
            "Neukreis");
        datei = test::DateiLesen(t.verzeichnis / "quelle.zsf");
        // Byte copy of the working database; DatenUnveraendert compares against it.
        vorher = test::DateiLesen(t.z.zsfl_intdat.dbpfad);
    }
    SkriptHttpKlient& http() { return t.aufzeichnung.http(); }
    AufzeichnendeDialoge& dialoge() { return t.aufzeichnung.fensterdialoge(); }
    std::vector<Box>& boxen() { return t.aufzeichnung.boxen(); }
    // The results file in two pieces, its length announced.
    SkriptHttpKlient::Abruf Ganz() {
        // With an odd length the second piece is one byte longer; together the two always give the
        // whole file.
        const auto mitte = datei.size() / 2;
        return {static_cast<long long>(datei.size()),
                {datei.substr(0, mitte), datei.substr(mitte)}};
    }
    bool DatenUnveraendert() { return test::DateiLesen(t.z.zsfl_intdat.dbpfad) == vorher; }
    std::filesystem::path Temporaer() { return t.verzeichnis / "tempdat.rid"; }

    test::TestZustand t;
    std::string datei;
    std::string vorher;
};

TEST_F(Download, LiestDieGeladeneDateiEinUndMeldetErfolg) {
    http().abruf = Ganz();
    EXPECT_EQ(DownloadF21Click(t.z), Befehlsausgang::Erfolg);

    EXPECT_EQ(http().anfragen, (std::vector<std::string>{"HEAD " + kUrl, "GET " + kUrl}));
    EXPECT_EQ(http().Agent, "Mozilla/3.0 (compatible)");
    EXPECT_EQ(http().Accept, "image/gif, image/x-xbitmap, image/jpeg, image/pjpeg, */*");
    ASSERT_EQ(boxen().size(), 1u);
    EXPECT_EQ(boxen()[0].text,
              "Download erfolgreich beendet !\nDie aktuellen Zielstaffel-Ergebnisse "
              "\nk\xF6nnen nun ohne Internet-Verbindung angezeigt, ausgedruckt\n"
              "oder im Windows-Zwischenspeicher abgelegt werden.\n" +
                  std::string(11, ' '));
    EXPECT_EQ(boxen()[0].titel, "Meldung");
    EXPECT_EQ(boxen()[0].symbol, Meldungssymbol::Information);
    // The old season had Luftgewehr here, so this name can only come from the downloaded file.
    EXPECT_EQ(t.z.db.Abfragen("SELECT Bezeichnung FROM Disznamen;").Text(0, 0), "Luftpistole");
    EXPECT_EQ(t.z.db.Abfragen("SELECT * FROM Mscherg WHERE Ringerg=\"0\";").Zeilen(), 0);
    EXPECT_EQ(FeldLesen(t.z.stammdaten.gauname), "Neukreis");
    EXPECT_FALSE(std::filesystem::exists(Temporaer()));
    // The last progress entry sets the bar back to 0 while its maximum stays at the announced
    // length.
    EXPECT_EQ(dialoge().fortschritt.back(), (Fortschritt{Ganz().contentLength, 0, "0%"}));
}

// Starts without a season and then opens the same directory with a second program state while the
// first one has not been shut down. The data and the district name must therefore be on disk as
// soon as the download is finished, not only when the program ends.
TEST_F(Download, ErsterDownloadUeberstehtEinEndeOhneBeenden) {
    test::TestZustand frisch;
    FeldSchreiben(frisch.z.stammdaten.url, kUrl);
    frisch.aufzeichnung.http().abruf = Ganz();
    ASSERT_EQ(DownloadF21Click(frisch.z), Befehlsausgang::Erfolg);

    AufzeichnendePlattform neu;
    Programmzustand naechster(neu.plattform());
    ProgrammStarten(naechster, frisch.verzeichnis.pfad());
    EXPECT_EQ(naechster.db.Abfragen("SELECT Bezeichnung FROM Disznamen;").Text(0, 0),
              "Luftpistole");
    EXPECT_EQ(FeldLesen(naechster.stammdaten.gauname), "Neukreis");
}

TEST_F(Download, EineUmleitungAufDenGleichenNamenWirdGeladen) {
    // The first HEAD answer names another file, the second the requested one. Two HEAD requests
    // are therefore expected before the single GET.
    http().kopfantworten = {{"Anders.zsf"}, {"Saison.zsf"}};
    http().abruf = Ganz();
    EXPECT_EQ(DownloadF21Click(t.z), Befehlsausgang::Erfolg);
    EXPECT_EQ(http().anfragen,
              (std::vector<std::string>{"HEAD " + kUrl, "HEAD " + kUrl, "GET " + kUrl}));
}

TEST_F(Download, FortschrittInProzentDerAngekuendigtenLaenge) {
    // The body is no results file, so the return value is ignored; only the progress during the
    // transfer counts.
    const std::string haelfte(5120, 'x');
    http().abruf = {10240, {haelfte, haelfte}};
    DownloadF21Click(t.z);
    const auto& f = dialoge().fortschritt;
    // Both steps show one more than the plain percentage: 5120 of 10240 is 50 percent and appears
    // as 51%, the full length as 101%.
    EXPECT_NE(std::find(f.begin(), f.end(), Fortschritt{10240, 5120, "51%"}), f.end());
    EXPECT_NE(std::find(f.begin(), f.end(), Fortschritt{10240, 10240, "101%"}), f.end());

    // Without an announced length the bar runs to 1 and no percentage is shown.
    dialoge().fortschritt.clear();
    http().abruf = {0, {haelfte}};
    DownloadF21Click(t.z);
    // The index counts from the clear() above, so it would shift if the dialog reported another
    // step before the first piece.
    EXPECT_EQ(dialoge().fortschritt[2], (Fortschritt{1, 5120, ""}));
}

TEST_F(Download, MisslungenerDownloadLaesstDieDatenStehen) {
    const auto ganz = Ganz();
    const std::string halb = datei.substr(0, datei.size() / 2);
    const std::string kAndererName =
        "die Adresse nennt keine Datei, oder der Server liefert eine Datei anderen Namens";
    // Converted because the recorded reason is in the Windows code page, while this source text is
    // UTF-8.
    const std::string kAbgebrochen = Cp1252("die Übertragung brach vor dem Ende der Datei ab");
    // One row for each way to fail, with the scripted answers first and the expected outcome after
    // them. Ten HEAD requests are the limit when the name never matches. An announced length of
    // one byte more than is sent stands for a truncated file. A GET that ends in 404 or stalls has
    // geladen false and expects the error box with the address.
    const struct {
        const char* fall;
        std::string url;
        std::deque<SkriptHttpKlient::Kopfantwort> kopfantworten;
        SkriptHttpKlient::Abruf abruf;
        std::size_t kopfanfragen;
        bool geladen; // a GET was sent: "Fehlerhafte Datei!" rather than the error box
        std::string grund;
    } faelle[] = {
        {"HEAD 404", kUrl, {{"", true}}, ganz, 1, false, "HTTP 404 Not Found"},
        {"Adresse mit / am Ende",
         "http://example.com/download/",
         {},
         ganz,
         10,
         false,
         kAndererName},
        {"Umleitung auf andere Namen", kUrl,
         std::deque<SkriptHttpKlient::Kopfantwort>(10, {"A.zsf"}), ganz, 10, false, kAndererName},
        {"GET 404", kUrl, {}, {0, {}, Ende::Fehlgeschlagen}, 1, false, "HTTP 404 Not Found"},
        {"Stillstand",
         kUrl,
         {},
         {ganz.contentLength, {halb}, Ende::Stillstand},
         1,
         false,
         "keine Antwort"},
        {"abgeschnitten", kUrl, {}, {ganz.contentLength + 1, ganz.stuecke}, 1, true, kAbgebrochen},
        {"abgerissen ohne Laenge",
         kUrl,
         {},
         {0, ganz.stuecke, Ende::Abgerissen},
         1,
         true,
         kAbgebrochen},
        {"leer", kUrl, {}, {0, {}}, 1, true, "keine Ergebnisdatei"},
        {"keine Ergebnisdatei",
         kUrl,
         {},
         {0, {"<html>Fehler</html>"}},
         1,
         true,
         "keine Ergebnisdatei"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.fall);
        FeldSchreiben(t.z.stammdaten.url, fall.url);
        // All cases share one program state, so the requests and boxes recorded by the previous
        // case are cleared first.
        http().anfragen.clear();
        http().kopfantworten = fall.kopfantworten;
        http().abruf = fall.abruf;
        boxen().clear();
        // Taken anew for each case, so that a difference is reported for the case that caused it.
        vorher = test::DateiLesen(t.z.zsfl_intdat.dbpfad);
        const std::string gauname = FeldLesen(t.z.stammdaten.gauname);

        const auto ausgang = DownloadF21Click(t.z);

        EXPECT_EQ(std::count(http().anfragen.begin(), http().anfragen.end(), "HEAD " + fall.url),
                  static_cast<long>(fall.kopfanfragen));
        // The dialog must also close by itself on failure, without a click by the user.
        EXPECT_FALSE(dialoge().downloadOffenGeblieben);
        EXPECT_TRUE(DatenUnveraendert());
        EXPECT_EQ(FeldLesen(t.z.stammdaten.gauname), gauname);
        ASSERT_EQ(boxen().size(), 1u);
        EXPECT_EQ(boxen()[0].titel, "Fehler");
        EXPECT_EQ(boxen()[0].symbol, Meldungssymbol::Fehler);
        EXPECT_EQ(boxen()[0].grund, fall.grund);
        EXPECT_FALSE(std::filesystem::exists(Temporaer()));
        // The two outcomes differ: a body that arrived but cannot be used is an error, while a
        // transfer that never got that far counts as cancelled.
        if (fall.geladen) {
            EXPECT_EQ(ausgang, Befehlsausgang::Fehler);
            EXPECT_EQ(boxen()[0].text, "Fehlerhafte Datei!");
        } else {
            EXPECT_EQ(ausgang, Befehlsausgang::Abgebrochen);
            EXPECT_EQ(boxen()[0].text, Fehlerbox(fall.url));
        }
    }
}

// A body beyond the limit, announced or only arriving, stops the transfer with the error box;
// nothing is imported and nothing of it is kept.
TEST_F(Download, UeberlangeAntwortWirdAbgebrochen) {
    EXPECT_EQ(kHoechsteDownloadlaenge, 256LL * 1024 * 1024);
    const auto ganz = Ganz();
    // One byte below the size of the file, so the complete file is just too long and the test
    // needs no body of 256 MiB.
    const long long grenze = static_cast<long long>(datei.size()) - 1;
    // The limit has to hold against the announced length as well as the bytes received: in the
    // last case the announced length is exactly the limit and only the body exceeds it.
    const struct {
        const char* fall;
        SkriptHttpKlient::Abruf abruf;
    } faelle[] = {
        {"angekuendigt", ganz},
        {"ohne Laenge", {0, ganz.stuecke}},
        {"mehr als angekuendigt", {grenze, ganz.stuecke}},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.fall);
        http().abruf = fall.abruf;
        boxen().clear();
        // The dialog is created here and not through DownloadF21Click because its limit has to be
        // lowered before it is shown.
        TZsfDownloadBoxDlg dlg(t.z);
        dlg.hoechstlaenge = grenze;
        dialoge().DownloadZeigen(dlg);

        EXPECT_EQ(dlg.ergebnis, kDownloadAbgebrochen);
        ASSERT_EQ(boxen().size(), 1u);
        EXPECT_EQ(boxen()[0].text, Fehlerbox(kUrl));
        EXPECT_TRUE(DatenUnveraendert());
        EXPECT_FALSE(std::filesystem::exists(Temporaer()));
    }
}

TEST_F(Download, AbbrechenWaehrendDerUebertragungBehaeltDieDaten) {
    http().abruf = Ganz();
    dialoge().downloadAbbrechenNach = 2; // after the begin and the first piece
    EXPECT_EQ(DownloadF21Click(t.z), Befehlsausgang::Abgebrochen);
    EXPECT_TRUE(boxen().empty());
    EXPECT_TRUE(DatenUnveraendert());
    // Unlike a failed download, a cancelled one leaves the temporary file in place, holding what
    // had arrived.
    EXPECT_EQ(test::DateiLesen(Temporaer()), Ganz().stuecke[0]);
    EXPECT_FALSE(http().Weiter()); // the transfer was stopped
}

TEST_F(Download, AbbrechenWaehrendDerPruefungMeldetNichts) {
    TZsfDownloadBoxDlg dlg(t.z);
    // Presses the cancel button while the HEAD request is still running. The dialog has to notice
    // this when the request returns: no GET may follow and no box may appear.
    http().waehrendHead = [&] { dlg.Button1Click(); };
    dialoge().DownloadZeigen(dlg);
    EXPECT_EQ(dlg.ergebnis, kDownloadAbgebrochen);
    EXPECT_EQ(http().anfragen, std::vector<std::string>{"HEAD " + kUrl});
    EXPECT_TRUE(boxen().empty());
}

// A link planted at "tempdat.rid" is not written through: the file is made anew in its place.
TEST_F(Download, LinkAnDerTemporaerenDateiWirdNichtVerfolgt) {
    const auto opfer = t.verzeichnis / "opfer";
    test::DateiSchreiben(opfer, "opfer");
    // The target is read-only, and the download must still succeed; it therefore cannot depend on
    // opening the target for writing.
    std::filesystem::permissions(opfer, std::filesystem::perms::owner_read);
    std::filesystem::create_symlink(opfer, Temporaer());
    http().abruf = Ganz();
    EXPECT_EQ(DownloadF21Click(t.z), Befehlsausgang::Erfolg);
    EXPECT_EQ(test::DateiLesen(opfer), "opfer");
    EXPECT_EQ(FeldLesen(t.z.stammdaten.gauname), "Neukreis");
    // symlink_status looks at the link itself, whereas exists() on the path alone would follow it
    // and overlook a dangling link.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(Temporaer())));
}

TEST_F(Download, TemporaereDateiNichtAnlegbarIstEinFehler) {
    // A directory under this name prevents the file from being created.
    std::filesystem::create_directory(Temporaer());
    EXPECT_EQ(DownloadF21Click(t.z), Befehlsausgang::Abgebrochen);
    // The temporary file is opened before the first request, so the server is not contacted when
    // there is nowhere to store the answer.
    EXPECT_TRUE(http().anfragen.empty());
    ASSERT_EQ(boxen().size(), 1u);
    EXPECT_EQ(boxen()[0].text, Fehlerbox(kUrl));
    EXPECT_TRUE(std::filesystem::is_directory(Temporaer())); // not the download's to remove
}

} // namespace
} // namespace zsf
