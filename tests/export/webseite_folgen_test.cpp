/*
 * Checks the JSON writer on its own, then what an export writes beside the ordinary pages: the
 * Atom feed, the JSON data and the pages for embedding. The fixture loads a season, imports result
 * files with round 3 and exports into one folder, from which the tests read the files back. The
 * feed carries state from one export to the next, since an export takes over the entries it finds
 * in d0/neu.atom. The order of imports, exports and changes by hand within a test therefore
 * decides what is expected.
 */
#include "export/json.h"
#include "export/webseite.h"
#include "storage/ergebnisdatei.h"
#include "storage/vergleichsbasis.h"
#include "support/testzustand.h"
#include "support/webseite_lesen.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace zsf {
namespace {

namespace fs = std::filesystem;
using Ausgang = Webseitenergebnis::Ausgang;

TEST(JsonSchreiber, SetztKommasUndMaskiertTexte) {
    JsonSchreiber j;
    // Ende closes whichever list or object was opened last, so the four openings here need four
    // calls of it. No call asks for a comma: the writer must set them itself, also after an empty
    // list or object.
    j.Objekt()
        .Name("a")
        .Liste()
        .Zahl(-3)
        .Zahltext("1626.50")
        .Nichts()
        .Liste()
        .Ende()
        .Objekt()
        .Ende()
        .Ende()
        .Name("t")
        .Text("\"M\xFCller\\\" \x80\x01\x81")
        .Ende();
    // The text goes in as Windows-1252 and comes out as UTF-8: byte FC becomes ü and 80 the euro
    // sign, while the control character 01 and the unassigned byte 81 both become ¤. Zahltext
    // keeps its digits as given, so 1626.50 does not lose its zero.
    EXPECT_EQ(j.Fertig(), "{\"a\":[-3,1626.50,null,[],{}],\"t\":\"\\\"M\u00fcller\\\\\\\" "
                          "\u20ac\u00a4\u00a4\"}\n");
}

TEST(IstJsonZahl, NurZahlenDieJsonLiest) {
    // The check is narrower than JSON itself, which would also read 1e5. Leading zeros, a bare
    // point at either end and a decimal comma are refused because they would make the whole
    // document unreadable.
    const struct {
        const char* text;
        bool zahl;
    } faelle[] = {{"0", true},       {"8", true},   {"-12", true},   {"1626.50", true},
                  {"0.5", true},     {"", false},   {"-", false},    {"08", false},
                  {"1.", false},     {".5", false}, {"1,5", false},  {"1e5", false},
                  {"16 : 0", false}, {"+1", false}, {"1.5.2", false}};
    for (const auto& fall : faelle)
        EXPECT_EQ(IstJsonZahl(fall.text), fall.zahl) << fall.text;
}

// Two clubs whose second has a name that XML would misread, a shooter with control characters in
// the name; round 3 is shot by the first import and corrected by the second.
void Saison(test::Saisonbauer& s) {
    test::ZweiVereineSaison(s);
    // The base season must be there first, as the updates change its rows. Round 3 gets a date
    // with a time but no result here, so that an import can bring the result as news.
    s.Sql("UPDATE Vereine_gau SET Name = 'SG \"Nord\" <&> ''Kugel''' WHERE Nummer = 2")
        .Schuetze(12, 1, "Tab\tName\x01")
        .Schuetzenergebnis(0, 12, 2, 390, 1, 1, 1)
        .Sql("UPDATE Mschklassen SET AnzahlTermine = 3")
        .Termin(0, 1, 3, "29.10.2026 19:30")
        .Paarung(0, 1, 3, 1, 1, 2, 1);
}

void DritterDurchgang(test::Saisonbauer& s, int ringe) {
    Saison(s);
    // Only the second team's total varies between imports; the points stay 0:2 and 2:0. A later
    // import with another total is thus a correction of a known result and no new one. A value of
    // 1490 appears in the feed as 149.
    s.Mschergebnis(0, 1, 1, 1, 3, 1480, 0, 2).Mschergebnis(0, 1, 2, 1, 3, ringe, 2, 0);
}

class WebseiteFolgen : public ::testing::Test {
protected:
    // Loads the season directly and not through an import, so there is no comparison base until
    // the first call of Einlesen.
    void SetUp() override { t.Saison(Saison); }

    // The data date also names the file, so imports with different dates do not share one. A
    // failed ASSERT in here leaves only this helper; the calling test runs on.
    void Einlesen(int ringe, const std::string& datenstand) {
        const auto datei = t.verzeichnis / ("saison-" + datenstand + ".zsf");
        test::ErgebnisdateiBauen(
            datei, [ringe](test::Saisonbauer& s) { DritterDurchgang(s, ringe); }, "Musterkreis",
            datenstand);
        ASSERT_TRUE(ErgebnisdateiEinlesen(t.z, datei));
    }
    // Without a number the whole season is exported, with one only that club's site. All calls
    // write to the same folder and so meet what the previous export left there.
    Webseitenergebnis Schreiben(std::optional<long long> verein = std::nullopt) {
        return WebseiteSchreiben(t.z, ziel, verein, {});
    }
    std::string Feed() { return test::DateiLesen(ziel / "d0/neu.atom"); }

    // Must stay declared before ziel, whose initialiser reads t.verzeichnis: members are
    // initialised in the order of their declaration.
    test::TestZustand t;
    fs::path ziel = t.verzeichnis / "seite";
};

std::vector<std::string> Eintraege(const std::string& feed) {
    std::vector<std::string> eintraege;
    // The 8 is the length of the closing tag, which stays part of the entry: an entry from 10
    // whose closing tag starts at 50 is cut with length 50 + 8 - 10 = 48. The feed must close its
    // entries.
    for (auto a = feed.find("<entry>"); a != std::string::npos; a = feed.find("<entry>", a + 1))
        eintraege.push_back(feed.substr(a, feed.find("</entry>", a) + 8 - a));
    return eintraege;
}

std::string Kennung(const std::string& eintrag) {
    return test::ElementText(eintrag, "id");
}

// Each import that brought results adds one entry, a correction flagged as one; an export of the
// same data, or one without a base, keeps the entries as they were.
TEST_F(WebseiteFolgen, FeedBehaeltDieEintraegeUeberExporte) {
    ASSERT_EQ(Schreiben().ausgang, Ausgang::Geschrieben);
    EXPECT_TRUE(Eintraege(Feed()).empty()) << "ohne Vergleichsbasis nichts Neues";

    Einlesen(1490, "08.12.2026");
    ASSERT_EQ(Schreiben().ausgang, Ausgang::Geschrieben);
    const auto erster = Feed();
    const auto neu = Eintraege(erster);
    ASSERT_EQ(neu.size(), 1u) << erster;
    EXPECT_EQ(test::ElementText(neu[0], "title"), "Neue Ergebnisse, Datenstand 08.12.2026");
    // The time comes from the data date, at midnight UTC, and not from the clock. Otherwise the
    // repeated export below could not give the same bytes.
    EXPECT_EQ(test::ElementText(neu[0], "updated"), "2026-12-08T00:00:00Z");
    EXPECT_EQ(neu[0].find("Korrektur"), std::string::npos);
    // The name is escaped twice, once as HTML and once more as that HTML stands inside XML: a
    // quotation mark becomes &quot; and then &amp;quot;.
    EXPECT_NE(neu[0].find("Neu Durchgang 3: SG &amp;quot;Nord&amp;quot; &amp;lt;&amp;amp;&amp;gt; "
                          "&amp;#39;Kugel&amp;#39; I: 149 (2:0)"),
              std::string::npos)
        << neu[0];
    EXPECT_TRUE(Kennung(neu[0]).starts_with("tag:zsfergebnisse,2026:")) << neu[0];
    ASSERT_EQ(Schreiben().ausgang, Ausgang::Geschrieben);
    EXPECT_EQ(Feed(), erster);

    // The same round with 1491 instead of 1490. The new entry goes to the front, and the older one
    // must stay the same to the byte.
    Einlesen(1491, "09.12.2026");
    ASSERT_EQ(Schreiben().ausgang, Ausgang::Geschrieben);
    const auto zweiter = Feed();
    const auto beide = Eintraege(zweiter);
    ASSERT_EQ(beide.size(), 2u) << zweiter;
    EXPECT_EQ(test::ElementText(beide[0], "title"), "Korrekturen, Datenstand 09.12.2026");
    EXPECT_NE(beide[0].find("<category term=\"Korrektur\""), std::string::npos);
    EXPECT_NE(beide[0].find("Korrektur Durchgang 3: "), std::string::npos) << beide[0];
    EXPECT_EQ(beide[1], neu[0]);
    // The author after it marks this as the date of the feed itself; in an entry a link follows
    // the date.
    EXPECT_NE(zweiter.find("<updated>2026-12-09T00:00:00Z</updated>\n<author>"), std::string::npos)
        << "der Feed ist so neu wie sein neuester Eintrag";

    // remove returns true only if the file existed, so this also shows that the imports had left a
    // base. Without it the export has nothing to compare, yet the old entries must survive, read
    // from the feed alone.
    ASSERT_TRUE(fs::remove(t.verzeichnis / kVergleichsbasisName));
    ASSERT_EQ(Schreiben().ausgang, Ausgang::Geschrieben);
    EXPECT_EQ(Eintraege(Feed()), beide);
    EXPECT_FALSE(fs::exists(ziel / "neu.html"));
}

// A feed that is broken, changed by hand or of another discipline or league is replaced by the
// one a first export writes; a full one drops its oldest entry.
TEST_F(WebseiteFolgen, FremderOderKaputterFeedWirdErsetzt) {
    Einlesen(1490, "08.12.2026");
    ASSERT_EQ(Schreiben().ausgang, Ausgang::Geschrieben);
    const auto frisch = Feed();
    const auto eintrag = Eintraege(frisch).at(0);
    const auto kennung = Kennung(eintrag);
    // Replaces the first match only and returns the text unchanged if there is none. A pattern
    // that no longer fits the feed therefore leaves both entries valid, and its case fails against
    // frisch.
    const auto ersetzt = [](std::string text, const std::string& alt, const std::string& neu) {
        const auto stelle = text.find(alt);
        return stelle == std::string::npos ? text : text.replace(stelle, alt.size(), neu);
    };
    // An entry of an earlier import.
    const auto frueher =
        ersetzt(ersetzt(eintrag, kennung, kennung.substr(0, kennung.size() - 4) + "abcd"),
                "Neue Ergebnisse", "Alte Ergebnisse");
    // The earlier entry differs from the current one just in title and the end of its id, and
    // stands second because the newest comes first.
    const auto mitFrueherem = ersetzt(frisch, eintrag, eintrag + "\n" + frueher);
    // Every case must end as frisch, so the earlier entry has to vanish along with the fault.
    // &nbsp; is refused because XML does not define that HTML entity, and cutting 8 characters off
    // frueher takes away its closing tag.
    const std::string faelle[] = {
        "",
        "kaputt",
        std::string(4096, '\0'),
        mitFrueherem.substr(0, mitFrueherem.size() / 2),
        ersetzt(mitFrueherem, "/d0</id>", "/d1</id>"),
        ersetzt(mitFrueherem, "<id>tag:zsfergebnisse,2026:", "<id>tag:zsfergebnisse,2026:0"),
        ersetzt(mitFrueherem, "Alte Ergebnisse", "Alte <b>Ergebnisse</b>"),
        ersetzt(mitFrueherem, "Alte Ergebnisse", "Alte \xFF"),
        ersetzt(mitFrueherem, "Alte Ergebnisse", "Alte \xEF\xBF\xBF"), // no character of XML
        ersetzt(mitFrueherem, "Alte Ergebnisse", "Alte &nbsp;"),
        ersetzt(mitFrueherem, frueher, frueher.substr(0, frueher.size() - 8)),
        ersetzt(mitFrueherem, "<updated>2026-12-08T00:00:00Z</updated>\n<link rel=\"alternate",
                "<updated>gestern</updated>\n<link rel=\"alternate"),
    };
    for (std::size_t i = 0; i < std::size(faelle); ++i) {
        SCOPED_TRACE(i);
        test::DateiSchreiben(ziel / "d0/neu.atom", faelle[i]);
        ASSERT_EQ(Schreiben().ausgang, Ausgang::Geschrieben);
        EXPECT_EQ(Feed(), frisch);
    }
    // The feed as written, with an entry of an earlier import, keeps both, an entry given twice
    // once.
    for (const auto& bisher :
         {mitFrueherem, ersetzt(mitFrueherem, frueher, frueher + "\n" + frueher)}) {
        test::DateiSchreiben(ziel / "d0/neu.atom", bisher);
        ASSERT_EQ(Schreiben().ausgang, Ausgang::Geschrieben);
        EXPECT_EQ(Feed(), mitFrueherem);
    }

    std::string voll;
    // Fifty old entries with ids ending in 1000 to 1049, the current one not among them. The
    // export puts that in front, which makes 51; the last, 1049, drops out and 1048 becomes the
    // end.
    for (int n = 0; n < 50; ++n)
        voll += ersetzt(frueher, "abcd</id>", std::to_string(1000 + n) + "</id>") + "\n";
    test::DateiSchreiben(ziel / "d0/neu.atom", ersetzt(frisch, eintrag + "\n", voll));
    ASSERT_EQ(Schreiben().ausgang, Ausgang::Geschrieben);
    const auto eintraege = Eintraege(Feed());
    ASSERT_EQ(eintraege.size(), 50u);
    EXPECT_EQ(eintraege.front(), eintrag);
    EXPECT_TRUE(Kennung(eintraege.back()).ends_with("1048"));
}

std::string Python() {
    // Prefers the system's interpreter, since packages such as python3-feedparser are installed
    // for that one; another python3 found first on the path may lack them.
    return fs::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3";
}

// The feed parses as valid Atom, the data validate against the schema of docs/ and hold every
// number and text of the lists of the pages, which show the views' lists.
TEST_F(WebseiteFolgen, FeedUndDatenSindGueltig) {
    if (std::system((Python() + " -c 'import feedparser, jsonschema' 2>/dev/null").c_str()) != 0)
        GTEST_SKIP() << "python3-feedparser und python3-jsonschema fehlen (scripts/install-deps)";
    Einlesen(1490, "08.12.2026");
    ASSERT_EQ(Schreiben().ausgang, Ausgang::Geschrieben);
    Einlesen(1491, "09.12.2026");
    ASSERT_EQ(Schreiben().ausgang, Ausgang::Geschrieben);
    // Two imports give the validator both kinds of entry, new results and a correction.
    ASSERT_EQ(Eintraege(Feed()).size(), 2u);

    // The script and the schema are found from the place of this source file, so the test needs
    // the source tree when it runs. The paths stand in single quotes for the shell and must not
    // contain one.
    const auto hier = fs::path(__FILE__).parent_path();
    const auto fehler = t.verzeichnis / "fehler.txt";
    const auto aufruf = Python() + " '" + (hier / "webdaten_pruefen.py").string() + "' '" +
                        (hier / "../../docs/webdaten.schema.json").string() + "' '" +
                        ziel.string() + "' 2>'" + fehler.string() + "'";
    EXPECT_EQ(std::system(aufruf.c_str()), 0) << test::DateiLesen(fehler);

    // Dates turn into ISO form with the time apart, so 29.10.2026 19:30 gives 2026-10-29 and
    // 19:30, and a date without a time gives null. Names are escaped for JSON only: <&> stays as
    // it is.
    const auto daten = test::DateiLesen(ziel / "d0/daten.json");
    for (const char* erwartet :
         {"\"klassen\":[{\"name\":\"Kreisliga\",\"tabelle\":{\"spalten\":[\"Rang\",\"Mannschaft\","
          "\"Punkte\",",
          "\"termine\":[{\"klasse\":\"Kreisliga\",\"durchgang\":1,\"datum\":\"2026-10-01\","
          "\"uhrzeit\":null,",
          "{\"klasse\":\"Kreisliga\",\"durchgang\":3,\"datum\":\"2026-10-29\",\"uhrzeit\":\"19:"
          "30\","
          "\"heim\":",
          "\"SG \\\"Nord\\\" <&> 'Kugel' I\"", "\"Tab\u00a4Name\u00a4\""})
        EXPECT_NE(daten.find(erwartet), std::string::npos) << erwartet << "\n" << daten;
}

// The class's and the club's pages offer their lists for a frame of another site: the same tables
// without the site's navigation and search, and the frame's code to copy.
TEST_F(WebseiteFolgen, EinbettbareSeitenZeigenDieListenOhneNavigation) {
    // Nothing is imported here, so round 3 has no result and the titles below stop at round 2.
    ASSERT_EQ(Schreiben().ausgang, Ausgang::Geschrieben);
    const struct {
        const char* seite;
        const char* einbetten;
        const char* titel; // of the frame, as HTML
    } faelle[] = {
        {"d0/klasse-1.html", "d0/einbetten-klasse-1.html",
         "Kreisliga: Tabelle und Begegnungen bis einschl. Durchgang 2"},
        {"d0/verein-2.html", "d0/einbetten-verein-2.html",
         "Vereinsergebnisse SG &quot;Nord&quot; &lt;&amp;&gt; &#39;Kugel&#39;"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.einbetten);
        const auto seite = test::DateiLesen(ziel / fall.seite);
        const auto einbetten = test::DateiLesen(ziel / fall.einbetten);
        EXPECT_EQ(test::SeitentabellenLesen(einbetten), test::SeitentabellenLesen(seite));
        for (const char* fehlt : {"<header", "<nav", "<form", "<script", "<footer"})
            EXPECT_EQ(einbetten.find(fehlt), std::string::npos) << fehlt;
        const auto datei = fs::path(fall.seite).filename().string();
        // The bare file name is enough, as both pages lie in the same folder. The target _top
        // opens the full page in the whole window instead of inside the frame.
        EXPECT_NE(einbetten.find("<a href=\"" + datei + "\" target=\"_top\">Datenstand vom "),
                  std::string::npos);
        const std::string feld = "<textarea id=\"einbetten\" readonly=\"readonly\" rows=\"3\">";
        const auto anfang = seite.find(feld);
        // The length computed next is only meaningful if the field was found.
        ASSERT_NE(anfang, std::string::npos);
        const auto code = seite.substr(anfang + feld.size(),
                                       seite.find("</textarea>", anfang) - anfang - feld.size());
        // The field holds the code escaped once more than a reader copies it. Wrapping it in an
        // element lets ElementText undo that one level; the title stays escaped, as an attribute
        // needs it.
        EXPECT_EQ(test::ElementText("<t>" + code + "</t>", "t"),
                  std::string("<iframe src=\"") + fall.einbetten + "\" title=\"" + fall.titel +
                      "\" width=\"100%\" height=\"600\" loading=\"lazy\"></iframe>");
        const auto verweise = test::Verweise(seite);
        EXPECT_NE(std::find(verweise.begin(), verweise.end(),
                            fs::path(fall.einbetten).filename().string()),
                  verweise.end());
    }
    // The discipline's pages name the feed in their head and link it and the data.
    const auto tabelle = test::DateiLesen(ziel / "d0/tabelle.html");
    EXPECT_NE(tabelle.find("<link rel=\"alternate\" type=\"application/atom+xml\" title=\"Was ist "
                           "neu?\" href=\"neu.atom\" />\n</head>"),
              std::string::npos);
    EXPECT_NE(tabelle.find(">Feed abonnieren</a>"), std::string::npos);
    const auto index = test::Verweise(test::DateiLesen(ziel / "d0/index.html"));
    EXPECT_NE(std::find(index.begin(), index.end(), "daten.json"), index.end());
    // A club's site has neither feed nor data.
    ASSERT_EQ(Schreiben(2).ausgang, Ausgang::Geschrieben);
    // The club's export went into the same folder, so this is its version of the page and no
    // longer the whole season's. The page for embedding is still part of it.
    EXPECT_EQ(test::DateiLesen(ziel / "d0/klasse-1.html").find("neu.atom"), std::string::npos);
    EXPECT_TRUE(fs::exists(ziel / "d0/einbetten-klasse-1.html"));
}

} // namespace
} // namespace zsf
