/*
 * Checks what an export leaves out, shortens or keeps from search engines under its
 * Veroeffentlichungsregeln. The first tests cover two helpers: KurzeVornamen for a single name,
 * and PassnummernLesen for the list of pass numbers to leave out. The fixture sets up a small
 * season, imports a larger one over it and exports the site into one folder with the rules a test
 * gives; Seite and Zeilen read the pages back. Tests that export twice rely on the second run
 * meeting the files of the first. The last test applies the rules directly to a list view.
 */
#include "app/cli/auswahl.h"
#include "export/veroeffentlichung.h"
#include "export/webseite.h"
#include "storage/cp1252.h"
#include "storage/ergebnisdatei.h"
#include "support/feindliche_namen.h"
#include "support/testzustand.h"
#include "support/webseite_lesen.h"
#include "views/gezeigte_listen.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zsf {
namespace {

namespace fs = std::filesystem;
using Ausgang = Webseitenergebnis::Ausgang;

TEST(KurzeVornamen, KuerztJedenVornamenAufSeinenAnfang) {
    const struct {
        // Windows-1252, so the Ä is a single byte and can be kept as an initial. Only what follows
        // the comma is shortened, part by part at blanks and hyphens: "Hans-Peter" becomes
        // "H.-P.". A name without a comma, such as a club's, stays whole.
        const char* name;
        const char* kurz;
    } faelle[] = {
        {"M\xFCller, Fritz", "M\xFCller, F."},
        {"Huber, Hans-Peter", "Huber, H.-P."},
        {"Tell, Anna Maria", "Tell, A. M."},
        {"Tell, \xC4nne", "Tell, \xC4."},
        {"Tell, A.", "Tell, A."}, // shortened once more stays as it is
        {"Tell,Anna", "Tell,A."},
        {"Tell, ", "Tell, "},
        {"SG Tell", "SG Tell"},
        {"", ""},
    };
    for (const auto& fall : faelle)
        EXPECT_EQ(KurzeVornamen(fall.name), fall.kurz) << fall.name;
}

TEST(PassnummernLesen, EineJeZeileOhneLeerzeilenUndKommentare) {
    test::Testverzeichnis dir;
    // The byte order mark stands directly before a "#": if it were not skipped, the first line
    // would be no comment but a broken number. The line ends are mixed on purpose, and the last
    // line has none.
    test::DateiSchreiben(dir / "liste.txt",
                         "\xEF\xBB\xBF# Schützen ohne Veröffentlichung\r\n1017\r\n\r\n  42 \n"
                         "\t# 99\n1017\n730541");
    std::string fehler;
    const auto passnummern = PassnummernLesen(dir / "liste.txt", fehler);
    ASSERT_TRUE(passnummern) << fehler;
    // 1017 stands twice in the file and once in the set; 99 is missing because its line is a
    // comment after a tab.
    EXPECT_EQ(*passnummern, (std::set<long long>{42, 1017, 730541}));

    test::DateiSchreiben(dir / "leer.txt", "");
    // An empty file is a valid list that leaves nobody out. It gives an empty set, which differs
    // from the nullopt of an error.
    EXPECT_EQ(PassnummernLesen(dir / "leer.txt", fehler), std::set<long long>{});
}

TEST(PassnummernLesen, FehlerNennenDateiUndZeile) {
    test::Testverzeichnis dir;
    const auto liste = dir / "liste.txt";
    const struct {
        const char* inhalt;
        int zeile;
    } faelle[] = {
        {"12x\n", 1},
        {"1017\n\n0\n", 3},
        {"-5\n", 1},
        {"10 17\n", 1},
        {"1.5\n", 1},
        {"Tell, Anna\n", 1},
        {"99999999999999999999\n", 1},
    };
    for (const auto& fall : faelle) {
        test::DateiSchreiben(liste, fall.inhalt);
        std::string fehler;
        EXPECT_FALSE(PassnummernLesen(liste, fehler)) << fall.inhalt;
        EXPECT_EQ(fehler, "Zeile " + std::to_string(fall.zeile) + " der Liste " + liste.string() +
                              " ist keine Passnummer.");
    }
    // The second path is the directory itself: it exists but cannot be read as a list, and must
    // give the same message as a missing file.
    for (const auto& unlesbar : {dir / "fehlt.txt", dir.pfad()}) {
        std::string fehler;
        EXPECT_FALSE(PassnummernLesen(unlesbar, fehler));
        EXPECT_EQ(fehler, Cp1252("Die Liste der ausgelassenen Schützen ") + unlesbar.string() +
                              Cp1252(" lässt sich nicht lesen."));
    }
}

// Two clubs; SV Tell has two shooters of the same name. The base season has only Annegret and
// Idalinde; the season after the import adds Hans-Peter twice and Greta, who shoot best.
void Grundsaison(test::Saisonbauer& s) {
    test::ZweiVereineSaisonMitNamen(
        s, {.schuetze11 = "Tell, Annegret", .schuetze21 = "Nord, Idalinde"});
}

// Hans-Peter with 730541 shoots 395 and 390, an average of 392.5. That puts him ahead of his
// namesake with 385 and of Greta with 375, so leaving him and Greta out tears gaps into the
// ranking.
void Saison(test::Saisonbauer& s) {
    Grundsaison(s);
    s.Schuetze(730541, 1, "Huber, Hans-Peter")
        .Schuetze(730542, 1, "Huber, Hans-Peter")
        .Schuetze(730543, 2, "Geheim, Greta")
        .Schuetzenergebnis(0, 730541, 1, 395, 1, 1, 1)
        .Schuetzenergebnis(0, 730542, 1, 385, 1, 1, 1)
        .Schuetzenergebnis(0, 730543, 1, 375, 1, 2, 1)
        .Schuetzenergebnis(0, 730541, 2, 390, 1, 1, 1);
}

// Of the two shooters named Huber, Hans-Peter only one is left out. A rule that went by name
// instead of pass number would drop both or neither.
const Veroeffentlichungsregeln kAlleRegeln{
    .kurzeVornamen = true, .ausgelassen = {730541, 730543}, .nichtIndizieren = true};

class Veroeffentlichung : public ::testing::Test {
protected:
    void SetUp() override {
        // The order matters: the import needs the base season already in place, so that the
        // shooters of the second file are additions to it.
        t.Saison(Grundsaison);
        test::ErgebnisdateiBauen(t.verzeichnis / "neu.zsf", Saison);
        ASSERT_TRUE(ErgebnisdateiEinlesen(t.z, t.verzeichnis / "neu.zsf"));
    }

    // The folder is the same for each call within a test, so a second export works on what the
    // first one wrote.
    Webseitenergebnis Schreiben(const Veroeffentlichungsregeln& regeln) {
        return WebseiteSchreiben(t.z, ziel, std::nullopt, {}, regeln);
    }
    std::string Seite(const std::string& datei) { return test::DateiLesen(ziel / datei); }
    // The cells of a table as a reader sees them, trimmed.
    std::vector<std::vector<std::string>> Zeilen(const std::string& datei, std::size_t tabelle,
                                                 std::vector<std::size_t> spalten) {
        const auto tabellen = test::SeitentabellenLesen(Seite(datei));
        std::vector<std::vector<std::string>> zeilen;
        // A missing table gives no rows, so the comparison in the test fails instead of reading
        // past the end.
        if (tabelle >= tabellen.size())
            return zeilen;
        for (const auto& zeile : tabellen[tabelle].zeilen) {
            auto& z = zeilen.emplace_back();
            for (const auto s : spalten) {
                std::string zelle = s < zeile.size() ? zeile[s] : "";
                // For a cell of blanks only, the search gives npos and the whole text is erased.
                // The next line then gets npos + 1, which is 0, and erases nothing more.
                zelle.erase(0, zelle.find_first_not_of(' '));
                zelle.erase(zelle.find_last_not_of(' ') + 1);
                z.push_back(zelle);
            }
        }
        return zeilen;
    }

    test::TestZustand t;
    fs::path ziel = t.verzeichnis / "seite";
};

// No page, script or list of the site holds a left-out shooter's pass number or name, nor anyone's
// full first name; the others keep the ranks the views give them, and the shooter of the same
// name in the same club stays.
TEST_F(Veroeffentlichung, LaesstAusUndKuerztAufJederSeite) {
    const auto e = Schreiben(kAlleRegeln);
    ASSERT_EQ(e.ausgang, Ausgang::Geschrieben) << e.meldung;
    const auto dateien = test::Dateien(ziel);
    // Makes sure the page exists before the loop below, which would otherwise pass without having
    // looked at it.
    ASSERT_TRUE(std::count(dateien.begin(), dateien.end(), "neu.html"));
    std::vector<fs::path> seiten;
    for (const auto& datei : dateien) {
        if (datei.ends_with(".html"))
            seiten.push_back(ziel / datei);
        // Scripts and lists are searched too, not only pages. "Hans" and "Peter" must be gone
        // although one Hans-Peter stays, since he is shown with initials.
        const auto inhalt = Seite(datei);
        for (const char* verboten :
             {"730541", "730543", "Geheim", "Greta", "Hans", "Peter", "Annegret", "Idalinde"})
            EXPECT_EQ(inhalt.find(verboten), std::string::npos) << verboten << " in " << datei;
    }
    EXPECT_EQ(test::XmlFehler(seiten), "");
    // Ranks by average after round 2: Hans-Peter (730541) 1, Hans-Peter (730542) 2, Annegret 3,
    // Greta 4, Idalinde 5.
    const std::vector<std::vector<std::string>> einzel = {{"2", "Huber, H.-P.", "SV Tell"},
                                                          {"3", "Tell, A.", "SV Tell"},
                                                          {"5", "Nord, I.", "SG Nord"}};
    EXPECT_EQ(Zeilen("d0/einzel.html", 0, {0, 1, 2}), einzel);
    EXPECT_EQ(Zeilen("d0/einzel-klasse-1.html", 0, {0, 1, 2}), einzel);
    EXPECT_EQ(
        Zeilen("d0/verein-1.html", 0, {0, 1}),
        (std::vector<std::vector<std::string>>{{"730542", "Huber, H.-P."}, {"11", "Tell, A."}}));
    EXPECT_EQ(Zeilen("d0/verein-2.html", 0, {0, 1}),
              (std::vector<std::vector<std::string>>{{"21", "Nord, I."}}));
    // Team results are the teams' own.
    std::string fehler;
    // Brings the program's own view to the table after round 2, to have a row count to compare the
    // page with. A left-out shooter must not cost a team its row.
    ASSERT_TRUE(AuswahlTreffen(t.z, {.tab = 0, .anzeige = 1, .durchgang = 2}, fehler)) << fehler;
    EXPECT_EQ(test::SeitentabellenLesen(Seite("d0/tabelle.html")).at(0).zeilen.size(),
              t.z.Form1.ListViewMschTabelle.Items.size());

    EXPECT_FALSE(fs::exists(ziel / "schuetzen/730541-1.html"));
    const auto karte = Seite("schuetzen/730542-1.html");
    EXPECT_EQ(test::ElementText(karte, "h1"),
              "Sch\u00fctzenkarte Huber, H.-P., SV Tell, Passnummer 730542");
    // The index holds the name as shown, the same in lower case for searching, and the name of the
    // card's page. Shortening must reach both forms of the name.
    EXPECT_NE(Seite("suche-index.js").find("\"Huber, H.-P.\",\"huber, h.-p.\",\"730542-1\""),
              std::string::npos);
    EXPECT_NE(Seite("neu.html").find("Huber, H.-P. (730542, SV Tell)"), std::string::npos);
}

// Every page asks search engines to stay away, and robots.txt keeps them off the site; an export
// without the switch takes both away again, and shows the names in full.
TEST_F(Veroeffentlichung, NichtIndizierenUndWiederZurueck) {
    ASSERT_EQ(Schreiben({.nichtIndizieren = true}).ausgang, Ausgang::Geschrieben);
    EXPECT_EQ(Seite("robots.txt"), "User-agent: *\nDisallow: /\n");
    std::size_t seiten = 0;
    for (const auto& datei : test::Dateien(ziel)) {
        if (!datei.ends_with(".html"))
            continue;
        ++seiten;
        const auto html = Seite(datei);
        // Searching for the tag together with the closing head makes sure that it stands inside
        // the head.
        EXPECT_NE(html.find("<meta name=\"robots\" content=\"noindex, nofollow\" />\n</head>"),
                  std::string::npos)
            << datei;
    }
    // Guards against a loop that found hardly a page to check.
    EXPECT_GT(seiten, 10u);
    EXPECT_NE(Seite("d0/einzel.html").find("Huber, Hans-Peter"), std::string::npos);

    // Default rules into the same folder: the export has to take back what the previous one added,
    // not just stop writing it.
    const auto e = Schreiben({});
    ASSERT_EQ(e.ausgang, Ausgang::Geschrieben) << e.meldung;
    // This robots.txt came from the export before and may be removed; the next test has one that
    // did not.
    EXPECT_FALSE(fs::exists(ziel / "robots.txt"));
    for (const auto& datei : test::Dateien(ziel))
        EXPECT_EQ(Seite(datei).find("robots"), std::string::npos) << datei;
}

// A robots.txt of the site's owner is no file of an export: the switch leaves it alone and writes
// nothing.
TEST_F(Veroeffentlichung, FremdeRobotsdateiBleibt) {
    // The folder and the file are made before the first export, so no export has recorded this
    // robots.txt as its own.
    fs::create_directories(ziel);
    test::DateiSchreiben(ziel / "robots.txt", "User-agent: *\n");
    EXPECT_EQ(Schreiben({.nichtIndizieren = true}).ausgang, Ausgang::Fehler);
    // Without the switch the file is not in the way: the site is written next to it and its
    // content stays as it was.
    ASSERT_EQ(Schreiben({}).ausgang, Ausgang::Geschrieben);
    EXPECT_EQ(Seite("robots.txt"), "User-agent: *\n");
}

// The line-ups hold two shooters a row: a left-out one's cells go blank, the rows and team lines
// stay where they are.
TEST_F(Veroeffentlichung, AufstellungenBehaltenIhreZeilen) {
    std::string fehler;
    ASSERT_TRUE(AuswahlTreffen(t.z, {.tab = 1, .anzeige = 2, .klasse = "Kreisliga", .durchgang = 1},
                               fehler))
        << fehler;
    // A copy, like the one after it: ListeVeroeffentlichen changes the list it is given, and the
    // form's own list is to stay as it is.
    auto liste = t.z.Form1.ListViewSAMschErg;
    const auto vorher = liste;
    ListeVeroeffentlichen(liste, nullptr, kAlleRegeln);
    ASSERT_EQ(liste.Items.size(), vorher.Items.size());
    std::string alles, allesVorher;
    for (const auto& zeile : vorher.Items)
        for (std::size_t s = 0; s < liste.Columns.size(); ++s)
            allesVorher += Zelltext(zeile, s) + "|";
    // The number must be visible beforehand, or its absence further down would prove nothing.
    ASSERT_NE(allesVorher.find("730541"), std::string::npos) << allesVorher;
    bool huber = false;
    for (std::size_t i = 0; i < liste.Items.size(); ++i) {
        const auto& zeile = liste.Items[i];
        EXPECT_EQ(zeile.Fett, vorher.Items[i].Fett);
        if (zeile.Fett) {
            // Bold rows are the team lines. They have to stay equal as a whole, texts included,
            // since the rules concern shooters only.
            EXPECT_EQ(zeile, vorher.Items[i]) << "Mannschaftszeile";
        }
        for (std::size_t s = 0; s < liste.Columns.size(); ++s) {
            // The separator keeps the texts of neighbouring cells from running together into a
            // match that no single cell holds.
            alles += Zelltext(zeile, s) + "|";
            huber = huber || Zelltext(zeile, s) == "Huber, H.-P.";
        }
    }
    // The namesake who stays must still appear, shortened; a list with every cell blanked would
    // pass the search for forbidden names.
    EXPECT_TRUE(huber) << alles;
    for (const char* verboten : {"730541", "730543", "Geheim", "Hans", "Annegret", "Idalinde"})
        EXPECT_EQ(alles.find(verboten), std::string::npos) << verboten << ": " << alles;
    EXPECT_NE(alles.find("730542"), std::string::npos) << alles;
}

} // namespace
} // namespace zsf
