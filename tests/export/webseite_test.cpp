#include "app/cli/auswahl.h"
#include "auswertung/schuetzenkarte.h"
#include "auswertung/schuetzenkarte_text.h"
#include "auswertung/suchform.h"
#include "auswertung/vergleich.h"
#include "auswertung/vergleich_text.h"
#include "beispiel/beispielsaison.h"
#include "export/html.h"
#include "export/webseite.h"
#include "export/webseite_diagramme.h"
#include "export/webseite_seiten.h"
#include "export/webseitenstil.h"
#include "standings/mschname.h"
#include "storage/cp1252.h"
#include "storage/ergebnisdatei.h"
#include "storage/feldtext.h"
#include "storage/lesetransaktion.h"
#include "storage/sichere_datei.h"
#include "storage/steuerzeichen.h"
#include "support/prozesse.h"
#include "support/testzustand.h"
#include "support/webseite_lesen.h"
#include "views/gezeigte_listen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <sys/resource.h>
#include <unistd.h>

namespace zsf {
namespace {

namespace fs = std::filesystem;
using Ausgang = Webseitenergebnis::Ausgang;

TEST(HtmlText, MaskiertUndErsetztSteuerzeichen) {
    const struct {
        const char* text; // Windows-1252
        const char* html; // UTF-8
    } faelle[] = {
        {"<b>Tell</b> & \"Co\" 'x'", "&lt;b&gt;Tell&lt;/b&gt; &amp; &quot;Co&quot; &#39;x&#39;"},
        {"M\xFCller \x80 \x9F", "M\u00fcller \u20ac \u0178"},
        {"a\x01\tb\r\n\x7F", "a\u00a4\u00a4b\u00a4\u00a4\u00a4"},
        {"\x81\x8D\x8F\x90\x9D", "\u00a4\u00a4\u00a4\u00a4\u00a4"}, // unassigned bytes
        {"&amp;", "&amp;amp;"},
    };
    for (const auto& fall : faelle)
        EXPECT_EQ(HtmlText(fall.text), fall.html) << fall.text;
}

// A phone shows the key columns as named, whatever padding their captions have; the others
// carry "n". Columns of numbers and results never wrap; names do. Without key columns the table
// scrolls in its box.
TEST(HtmlTabelle, KennzeichnetNebenspaltenUndZahlen) {
    ListView liste;
    liste.Columns = {{"Klasse"},
                     {"  Rang ", Ausrichtung::Zentriert},
                     {"Versteckt", Ausrichtung::Links, 0},
                     {"Mannschaft", Ausrichtung::Rechts},
                     {"Ringe", Ausrichtung::Zentriert}};
    liste.Items = {{"Kreisliga", {" 1 ", "x", "SG 1", "1600.5 - 1590.0"}},
                   {"", {"2", "x", "Tell", "12 : 4"}, true}};
    EXPECT_EQ(HtmlTabelle(liste, {"Rang", "Mannschaft", "Ringe"}),
              "<div class=\"tabelle passend\"><table>\n<thead><tr><th scope=\"col\" class=\"n\">"
              "Klasse</th><th scope=\"col\" class=\"z\">  Rang </th><th scope=\"col\" "
              "class=\"r\">Mannschaft</th><th scope=\"col\" class=\"z\">Ringe</th></tr></thead>\n"
              "<tbody>\n<tr><td class=\"n\">Kreisliga</td><td class=\"z zahl\"> 1 </td><td "
              "class=\"r\">SG 1</td><td class=\"z zahl\">1600.5 - 1590.0</td></tr>\n"
              "<tr class=\"fett\"><td class=\"n\"></td><td class=\"z zahl\">2</td><td "
              "class=\"r\">Tell</td><td class=\"z zahl\">12 : 4</td></tr>\n</tbody>\n</table>"
              "</div>\n");
    const auto breit = HtmlTabelle(liste, {});
    EXPECT_TRUE(breit.starts_with("<div class=\"tabelle\"><table>")) << breit;
    EXPECT_EQ(breit.find(" n\"", 0), std::string::npos);
    EXPECT_EQ(breit.find("\"n\"", 0), std::string::npos);
}

// Two clubs over three rounds of which two are shot; a second class where only SG Nord... has no
// team; names that HTML would misread, and a club's name with a word wider than a phone.
void Saison(test::Saisonbauer& s) {
    test::ZweiVereineSaison(s);
    s.Sql("UPDATE Vereine_gau SET Name = 'SG \"Nord\" <&> ''Kugel''' WHERE Nummer = 2")
        .Sql("UPDATE Vereine_gau SET Name = 'Schuetzengesellschaft Kleinkaliberschiessstand"
             "betriebsgesellschaftsabteilungsvorstandsvorsitzendenstellvertretung 1848 e. V.' "
             "WHERE Nummer = 1")
        .Sql("UPDATE Mschklassen SET AnzahlTermine = 3")
        .Termin(0, 1, 3, "29.10.2026")
        .Klasse(0, 2, "Bezirksliga", 3)
        .Mannschaft(0, 2, 1, 1, 2)
        .Sql("UPDATE Schuetzen SET Name = 'M\xFCller, Ida' WHERE Passnr = 21")
        .Schuetze(12, 1, "Tab\tName\x01")
        .Schuetzenergebnis(0, 12, 2, 390, 1, 1, 1)
        .Schuetzenergebnis(0, 21, 2, 360, 1, 2, 1);
}

class Webseite : public ::testing::Test {
protected:
    void SetUp() override {
        t.Saison(Saison);
        FeldSchreiben(t.z.stammdaten.wettkampfdaten.bytes + _wettkampfdaten::kDatenstandOffset, 20,
                      "01.12.2026");
    }

    Webseitenergebnis Schreiben(std::optional<long long> verein = std::nullopt) {
        return WebseiteSchreiben(t.z, ziel, verein, {});
    }
    std::string Seite(const std::string& datei) { return test::DateiLesen(ziel / datei); }

    test::TestZustand t;
    fs::path ziel = t.verzeichnis / "seite";
};

TEST_F(Webseite, SeitenZeigenGenauDieListenDerAnsichten) {
    const auto e = Schreiben();
    ASSERT_EQ(e.ausgang, Ausgang::Geschrieben) << e.meldung;
    EXPECT_EQ(e.meldung, "Die Webseite mit 21 Seiten steht im Ordner " + ziel.string() + ".");

    const struct {
        const char* datei;
        Auswahl auswahl;
        const char* titel; // Windows-1252
    } faelle[] = {
        // The latest round is the last one with results: round 3 is not shot yet.
        {"d0/tabelle.html",
         {.tab = 0, .anzeige = 1, .durchgang = 2},
         "Mannschaftstabellen nach Durchgang 2"},
        {"d0/tabelle-dg1.html",
         {.tab = 0, .anzeige = 1, .durchgang = 1},
         "Mannschaftstabellen nach Durchgang 1"},
        {"d0/tabelle-dg3.html",
         {.tab = 0, .anzeige = 1, .durchgang = 3},
         "Mannschaftstabellen nach Durchgang 3"},
        {"d0/begegnungen-dg2.html",
         {.tab = 1, .anzeige = 0, .durchgang = 2},
         "Begegnungen Durchgang 2"},
        {"d0/ringschnitte.html",
         {.tab = 1, .anzeige = 1, .durchgang = 2},
         "Ringschnitte der Mannschaften nach Durchgang 2"},
        {"d0/einzel.html",
         {.tab = 2, .anzeige = 2, .durchgang = 2, .minErg = 1},
         "Einzelergebnisse alle Klassen: Ringschnitte nach Durchgang 2 mit Einzelerg."},
        {"d0/einzel-klasse-1.html",
         {.tab = 2, .anzeige = 2, .klasse = "Kreisliga", .durchgang = 2, .minErg = 1},
         "Einzelergebnisse Kreisliga: Ringschnitte nach Durchgang 2 mit Einzelerg."},
        {"d0/klasse-1.html",
         {.tab = 3, .anzeige = 2, .klasse = "Kreisliga", .durchgang = 2},
         "Kreisliga: Tabelle und Begegnungen bis einschl. Durchgang 2"},
        {"d0/klasse-2.html",
         {.tab = 3, .anzeige = 2, .klasse = "Bezirksliga", .durchgang = 2},
         "Bezirksliga: Tabelle und Begegnungen bis einschl. Durchgang 2"},
        {"d0/verein-2.html",
         {.tab = 4, .verein = 2, .filter = 0},
         "Vereinsergebnisse SG \"Nord\" <&> 'Kugel'"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.datei);
        const std::string html = Seite(fall.datei);
        std::string fehler;
        ASSERT_TRUE(AuswahlTreffen(t.z, fall.auswahl, fehler)) << fehler;
        const auto listen = GezeigteListen(t.z.Form1);
        const auto tabellen = test::SeitentabellenLesen(html);
        ASSERT_EQ(tabellen.size(), listen.size());
        for (std::size_t l = 0; l < listen.size(); ++l) {
            const auto spalten = GezeigteSpalten(*listen[l]);
            std::vector<std::string> kopf;
            for (const auto s : spalten)
                kopf.push_back(Utf8(listen[l]->Columns[s].Caption));
            EXPECT_EQ(tabellen[l].kopf, kopf);
            std::vector<std::vector<std::string>> zeilen;
            for (const auto& item : listen[l]->Items) {
                auto& zeile = zeilen.emplace_back();
                for (const auto s : spalten)
                    zeile.push_back(Utf8SteuerzeichenErsetzen(Utf8(Zelltext(item, s))));
            }
            EXPECT_EQ(tabellen[l].zeilen, zeilen);
            EXPECT_FALSE(zeilen.empty());
        }
        EXPECT_EQ(test::ElementText(html, "h1"), Utf8(fall.titel));
        EXPECT_EQ(test::ElementText(html, "footer"), "<p>Datenstand vom 01.12.2026</p>")
            << "Datenstand wie in der Statuszeile";
        // The header names district, season and data date and offers every discipline; the
        // breadcrumb leads up through the discipline.
        EXPECT_NE(html.find("<header class=\"kopf\">\n<p class=\"saison\">" +
                            HtmlText(t.z.Form1.Caption) + "</p>\n"),
                  std::string::npos);
        EXPECT_NE(html.find("<p class=\"stand\">Datenstand vom 01.12.2026</p>\n<nav "
                            "class=\"disziplinen\" aria-label=\"Disziplinen\"><ul><li><a "
                            "href=\"../d0/index.html\" aria-current=\"true\">Luftgewehr</a>"
                            "</li></ul></nav>\n<form class=\"suche\" role=\"search\" "
                            "action=\"../suche.html\">"),
                  std::string::npos);
        EXPECT_NE(html.find("<ol><li><a href=\"../index.html\">\u00dcbersicht</a></li><li><a "
                            "href=\"index.html\">Luftgewehr</a></li><li aria-current=\"page\">" +
                            HtmlText(fall.titel) + "</li></ol>"),
                  std::string::npos);
        EXPECT_NE(html.find("<a href=\"../index.html\">"), std::string::npos);
        EXPECT_NE(html.find("<a href=\"index.html\">Luftgewehr</a>"), std::string::npos);
    }
    // Names reach the page only escaped.
    const std::string verein = Seite("d0/verein-2.html");
    EXPECT_EQ(verein.find("<&>"), std::string::npos);
    EXPECT_NE(verein.find("SG &quot;Nord&quot; &lt;&amp;&gt; &#39;Kugel&#39;"), std::string::npos);
    EXPECT_NE(Seite("d0/einzel.html").find("Tab\u00a4Name\u00a4"), std::string::npos);
}

// A page per shooter's card: each discipline's table, summary and course chart as the card has
// them; the club's pages link the cards of its shooters by name.
TEST_F(Webseite, KartenseitenZeigenDieKarten) {
    ASSERT_EQ(Schreiben().ausgang, Ausgang::Geschrieben);
    for (const long long passnr : {11, 12}) {
        const auto karte = SchuetzenkarteErstellen(t.z.db, passnr, 1).karte.value();
        ASSERT_EQ(karte.disziplinen.size(), 1u);
        const auto& d = karte.disziplinen[0];
        const auto html = Seite("schuetzen/" + std::to_string(passnr) + "-1.html");
        EXPECT_EQ(test::ElementText(html, "h1"), HtmlText(SchuetzenkarteTitel(karte)));
        test::Seitentabelle erwartet;
        for (const auto& spalte : kKartenspalten)
            erwartet.kopf.push_back(spalte.kopf);
        for (const auto& e : d.ergebnisse) {
            auto& zeile = erwartet.zeilen.emplace_back();
            for (const auto& zelle : KartenZellen(e, d.zehntel))
                zeile.push_back(Utf8(zelle));
        }
        EXPECT_EQ(test::SeitentabellenLesen(html), std::vector{erwartet});
        EXPECT_NE(html.find("<p>" + HtmlText(KartenZusammenfassung(d)) + "</p>"),
                  std::string::npos);
        EXPECT_NE(html.find("<div class=\"diagramm\"><svg"), std::string::npos);
        // The chart's colours are the page's, light or dark: each one it names is defined.
        for (auto p = html.find("var(--f"); p != std::string::npos;
             p = html.find("var(--f", p + 1)) {
            const auto name = html.substr(p + 4, html.find(')', p) - p - 4) + ":#";
            EXPECT_NE(DiagrammfarbenCss(false).find(name), std::string::npos) << name;
            EXPECT_NE(DiagrammfarbenCss(true).find(name), std::string::npos) << name;
        }
        EXPECT_EQ(test::ElementText(html, "footer"), "<p>Datenstand vom 01.12.2026</p>");
    }
    const auto verein = Seite("d0/verein-1.html");
    EXPECT_NE(verein.find("<li><a href=\"../schuetzen/12-1.html\">Tab\u00a4Name\u00a4</a></li>\n"
                          "<li><a href=\"../schuetzen/11-1.html\">Tell, Anna</a></li>"),
              std::string::npos);
}

TEST_F(Webseite, JederVerweisFuehrtZuEinerGeschriebenenSeite) {
    ASSERT_EQ(Schreiben().ausgang, Ausgang::Geschrieben);
    const auto dateien = test::Dateien(ziel);
    EXPECT_EQ(dateien, (std::vector<std::string>{".zsf-webseite",
                                                 "d0/begegnungen-dg1.html",
                                                 "d0/begegnungen-dg2.html",
                                                 "d0/begegnungen-dg3.html",
                                                 "d0/einzel-klasse-1.html",
                                                 "d0/einzel-klasse-2.html",
                                                 "d0/einzel.html",
                                                 "d0/index.html",
                                                 "d0/klasse-1.html",
                                                 "d0/klasse-2.html",
                                                 "d0/ringschnitte.html",
                                                 "d0/tabelle-dg1.html",
                                                 "d0/tabelle-dg2.html",
                                                 "d0/tabelle-dg3.html",
                                                 "d0/tabelle.html",
                                                 "d0/termine-klasse-1.ics",
                                                 "d0/termine-mannschaft-1-1.ics",
                                                 "d0/termine-mannschaft-2-1.ics",
                                                 "d0/termine-verein-1.ics",
                                                 "d0/termine-verein-2.ics",
                                                 "d0/verein-1.html",
                                                 "d0/verein-2.html",
                                                 "index.html",
                                                 "schuetzen/11-1.html",
                                                 "schuetzen/12-1.html",
                                                 "schuetzen/21-2.html",
                                                 "stil.css",
                                                 "suche-index.js",
                                                 "suche.html",
                                                 "suche.js"}));
    std::set<std::string> verlinkt;
    // The teams' calendars have no page of their own yet to be linked from; the scripts are
    // loaded, not linked.
    const auto seiten = std::count_if(dateien.begin(), dateien.end(), [](const std::string& d) {
        return d != ".zsf-webseite" && !d.starts_with("d0/termine-mannschaft-") &&
               !d.ends_with(".js");
    });
    for (const auto& datei : dateien) {
        if (datei == ".zsf-webseite" || datei.ends_with(".ics") || datei.ends_with(".js"))
            continue;
        const std::string html = Seite(datei);
        EXPECT_EQ(html.find("01.01.1990"), std::string::npos) << "Geburtsdatum in " << datei;
        if (datei == "stil.css") {
            EXPECT_EQ(html, Webseitenstil());
            continue;
        }
        // Every page links the one style sheet, relative to its folder, and has none of its own.
        const std::string stil = datei.find('/') == std::string::npos ? "stil.css" : "../stil.css";
        EXPECT_NE(html.find("<link rel=\"stylesheet\" href=\"" + stil + "\" />"), std::string::npos)
            << datei;
        EXPECT_EQ(html.find("<style"), std::string::npos) << datei;
        // And the two scripts of the search, which the search field leads to the list without.
        const std::string wurzel = stil.substr(0, stil.size() - 8);
        for (const auto* skript : {"suche-index.js", "suche.js"})
            EXPECT_NE(
                html.find("<script src=\"" + wurzel + skript + "\" defer=\"defer\"></script>"),
                std::string::npos)
                << datei;
        EXPECT_NE(html.find("<form class=\"suche\" role=\"search\" action=\"" + wurzel +
                            "suche.html\"><label for=\"suchfeld\">Suchen</label><input "
                            "type=\"search\" id=\"suchfeld\" name=\"q\""),
                  std::string::npos)
            << datei;
        for (auto verweis : test::Verweise(html)) {
            // A place on the page itself.
            if (verweis.starts_with("#"))
                verweis = fs::path(datei).filename().string();
            const auto ziel_ = (fs::path(datei).parent_path() / verweis).lexically_normal();
            EXPECT_TRUE(fs::is_regular_file(ziel / ziel_)) << datei << " -> " << verweis;
            verlinkt.insert(ziel_.generic_string());
        }
    }
    EXPECT_EQ(static_cast<std::ptrdiff_t>(verlinkt.size()), seiten) << "jede Seite ist erreichbar";
}

// A real browser loads every page without an error, with links only to pages of the site, at the
// width of a phone and of a desktop with nothing beyond the screen's width (long names wrap) and
// the key columns of its tables in view, and holds the tables and rows of its file; one page of
// each kind is photographed light and dark at both widths into the build directory
// (artefakte/webseite). Every page of the site is well-formed XML as well.
TEST_F(Webseite, SeitenImBrowser) {
    if (std::system("command -v chromium >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "chromium ist nicht installiert (scripts/install-deps)";
    ASSERT_EQ(Schreiben().ausgang, Ausgang::Geschrieben);

    const struct {
        const char* datei;
        std::size_t tabellen;
    } arten[] = {{"index.html", 0},           {"d0/index.html", 0},
                 {"d0/tabelle.html", 1},      {"d0/begegnungen-dg2.html", 1},
                 {"d0/ringschnitte.html", 1}, {"d0/einzel.html", 1},
                 {"d0/klasse-1.html", 2},     {"d0/verein-2.html", 1},
                 {"schuetzen/11-1.html", 1},  {"suche.html", 0}};
    const auto bilder = fs::path(ZSF_ARTEFAKTE) / "webseite";
    fs::remove_all(bilder);
    const auto dom = t.verzeichnis / "dom";
    const auto fehler = t.verzeichnis / "fehler.txt";
    // The script folds every letter of Windows-1252 as the window's search does.
    std::string probe;
    for (int c = 0x20; c <= 0xFF; ++c)
        if (c != 0x7F && c != 0x81 && c != 0x8D && c != 0x8F && c != 0x90 && c != 0x9D)
            probe += static_cast<char>(c);
    const auto jsonText = [](const std::string& cp1252) {
        std::string json = "\"";
        for (const char c : Utf8(cp1252)) {
            if (c == '"' || c == '\\')
                json += '\\';
            json += c;
        }
        return json + "\"";
    };
    test::DateiSchreiben(t.verzeichnis / "faltung.json",
                         "[" + jsonText(probe) + "," + jsonText(Suchform(probe)) + "]");
    // Five letters of "Müller" typed without the umlaut find her card.
    std::string aufruf = "python3 '" +
                         (fs::path(__FILE__).parent_path() / "seiten_im_browser.py").string() +
                         "' --suche mulle schuetzen/21-2.html --faltung '" +
                         (t.verzeichnis / "faltung.json").string() + "' '" + ziel.string() + "' '" +
                         dom.string() + "' '" + bilder.string() + "'";
    for (const auto& art : arten)
        aufruf += std::string(" ") + art.datei;
    EXPECT_EQ(std::system((aufruf + " 2>'" + fehler.string() + "'").c_str()), 0)
        << test::DateiLesen(fehler);

    for (const auto& seite : test::Dateien(ziel)) {
        if (!seite.ends_with(".html"))
            continue;
        SCOPED_TRACE(seite);
        const std::string geladen = test::DateiLesen(dom / seite);
        EXPECT_EQ(test::SeitentabellenLesen(geladen), test::SeitentabellenLesen(Seite(seite)));
        EXPECT_NE(geladen.find("Datenstand vom 01.12.2026"), std::string::npos);
    }
    for (const auto& art : arten) {
        SCOPED_TRACE(art.datei);
        EXPECT_EQ(test::SeitentabellenLesen(test::DateiLesen(dom / art.datei)).size(),
                  art.tabellen);
        auto bild = std::string(art.datei);
        std::replace(bild.begin(), bild.end(), '/', '-');
        bild.resize(bild.size() - 5);
        for (const auto* endung : {"-390.png", "-390-dunkel.png", "-1280.png", "-1280-dunkel.png"})
            EXPECT_GT(fs::file_size(bilder / (bild + endung)), 1000u);
    }
}

// Without a script the search field leads to the list of every shooter, team, club and class of
// the site by name, each linking its page (a team its class's); the index holds the same in
// search form. A club's site has only what it shows.
TEST_F(Webseite, SucheFindetAllesDerSeite) {
    ASSERT_EQ(Schreiben().ausgang, Ausgang::Geschrieben);
    const auto liste = Seite("suche.html");
    const auto verweise = test::Verweise(liste);
    for (const auto& datei : test::Dateien(ziel))
        if (datei.starts_with("schuetzen/") || datei.starts_with("d0/klasse-") ||
            datei.starts_with("d0/verein-")) {
            EXPECT_NE(std::find(verweise.begin(), verweise.end(), datei), verweise.end()) << datei;
        }
    EXPECT_NE(liste.find("<section id=\"abc-m\"><h2>M</h2>\n<ul>\n<li data-s=\"muller, ida\"><a "
                         "href=\"schuetzen/21-2.html\">M\u00fcller, Ida</a> Sch\u00fctze \u00b7 SG "
                         "&quot;Nord&quot; &lt;&amp;&gt; &#39;Kugel&#39;</li>"),
              std::string::npos)
        << liste;
    EXPECT_NE(liste.find("<li data-s=\"bezirksliga\"><a href=\"d0/klasse-2.html\">Bezirksliga</a> "
                         "Klasse \u00b7 Luftgewehr</li>"),
              std::string::npos);
    const auto team = HtmlText(MschName(t.z, 2, 1));
    EXPECT_NE(liste.find("\"><a href=\"d0/klasse-1.html\">" + team +
                         "</a> Mannschaft \u00b7 "
                         "Kreisliga</li>"),
              std::string::npos)
        << team;
    const auto index = Seite("suche-index.js");
    EXPECT_TRUE(index.starts_with("var zsfSuche={z:[\"Luftgewehr\",\"Kreisliga\""))
        << index.substr(0, 200);
    EXPECT_NE(index.find("\n[0,\"M\u00fcller, Ida\",\"muller, ida\",\"21-2\","), std::string::npos);
    EXPECT_NE(index.find("[0,\"Tab\u00a4Name\u00a4\",\"tab\u00a4name\u00a4\",\"12-1\","),
              std::string::npos)
        << "Steuerzeichen wie auf den Seiten";
    EXPECT_NE(index.find("[2,\"SG \\\"Nord\\\" <&> 'Kugel'\",\"sg \\\"nord\\\" <&> 'kugel'\","
                         "\"d0/verein-2\",0]"),
              std::string::npos);

    ASSERT_EQ(Schreiben(2).ausgang, Ausgang::Geschrieben);
    const auto verein = Seite("suche.html") + Seite("suche-index.js");
    EXPECT_NE(verein.find("21-2"), std::string::npos);
    for (const auto* fremd : {"11-1", "12-1", "Tell", "verein-1", "klasse-2"})
        EXPECT_EQ(verein.find(fremd), std::string::npos) << fremd;
}

// Class pages end with the course charts, light and dark; after an import the whole site tells
// what changed, a club's site does not.
TEST_F(Webseite, TabellenverlaufUndWasIstNeu) {
    test::ErgebnisdateiBauen(t.verzeichnis / "neu.zsf", [](test::Saisonbauer& s) {
        Saison(s);
        s.Mschergebnis(0, 1, 1, 1, 3, 1480, 0, 2).Mschergebnis(0, 1, 2, 1, 3, 1490, 2, 0);
    });
    ASSERT_TRUE(ErgebnisdateiEinlesen(t.z, t.verzeichnis / "neu.zsf"));
    ASSERT_EQ(Schreiben().ausgang, Ausgang::Geschrieben);

    const auto klasse = Seite("d0/klasse-1.html");
    std::size_t bilder = 0;
    for (auto p = klasse.find("<svg"); p != std::string::npos; p = klasse.find("<svg", p + 1))
        ++bilder;
    EXPECT_EQ(bilder, 2u);
    for (const char* erwartet :
         {"<div class=\"diagramm\"><svg", "<title>Tabellenverlauf Kreisliga</title>",
          ">Ringschnitt</text>", ">SG &quot;Nord&quot; &lt;&amp;&gt; &#39;Kugel&#39; I</text>"})
        EXPECT_NE(klasse.find(erwartet), std::string::npos) << erwartet;

    const auto v = MitVergleichsbasisVergleichen(t.z.db, t.z.zsfl_intdat.dbpfad);
    ASSERT_TRUE(v.fehler.empty()) << v.fehler;
    ASSERT_FALSE(v.aenderungen.empty());
    EXPECT_NE(Seite("index.html").find("href=\"neu.html\""), std::string::npos);
    const auto neu = Seite("neu.html");
    const auto text = VergleichText(v, "Musterkreis", false);
    for (std::size_t anfang = 0, ende; anfang < text.size(); anfang = ende + 2) {
        ende = text.find("\r\n", anfang);
        const auto zeile = text.substr(anfang, ende - anfang);
        EXPECT_NE(neu.find(HtmlText(zeile) + "\n"), std::string::npos) << zeile;
    }
    ASSERT_EQ(Schreiben(1).ausgang, Ausgang::Geschrieben);
    EXPECT_FALSE(fs::exists(ziel / "neu.html"));
}

TEST_F(Webseite, WasIstNeuNachDerDateiEinesAnderenKreises) {
    for (const char* gauname : {"Musterkreis", "Kreis West"}) {
        test::ErgebnisdateiBauen(t.verzeichnis / "saison.zsf", Saison, gauname);
        ASSERT_TRUE(ErgebnisdateiEinlesen(t.z, t.verzeichnis / "saison.zsf"));
    }
    ASSERT_EQ(Schreiben().ausgang, Ausgang::Geschrieben);
    // The sentence alone, no list.
    const auto neu = Seite("neu.html");
    EXPECT_NE(neu.find("<pre>Die Vergleichsbasis gehört zu einer anderen Liga.\n</pre>"),
              std::string::npos)
        << neu;
}

TEST_F(Webseite, NurDieSeitenEinesVereinsUndDieTabellenSeinerKlassen) {
    const auto e = Schreiben(2);
    ASSERT_EQ(e.ausgang, Ausgang::Geschrieben) << e.meldung;
    EXPECT_EQ(test::Dateien(ziel),
              (std::vector<std::string>{".zsf-webseite", "d0/index.html", "d0/klasse-1.html",
                                        "d0/termine-klasse-1.ics", "d0/termine-mannschaft-2-1.ics",
                                        "d0/termine-verein-2.ics", "d0/verein-2.html", "index.html",
                                        "schuetzen/21-2.html", "stil.css", "suche-index.js",
                                        "suche.html", "suche.js"}));
    EXPECT_EQ(test::Verweise(Seite("d0/index.html")),
              (std::vector<std::string>{"../stil.css", "../d0/index.html", "../index.html",
                                        "klasse-1.html", "verein-2.html"}));
    // The class stands after the last round with results, as on the whole site: round 3 has
    // none yet.
    const auto ganz = t.verzeichnis / "ganz";
    ASSERT_EQ(WebseiteSchreiben(t.z, ganz, std::nullopt, {}).ausgang, Ausgang::Geschrieben);
    EXPECT_EQ(Seite("d0/klasse-1.html"), test::DateiLesen(ganz / "d0/klasse-1.html"));
    EXPECT_NE(Seite("d0/klasse-1.html").find("bis einschl. Durchgang 2"), std::string::npos);

    const auto unbekannt = WebseiteSchreiben(t.z, t.verzeichnis / "neu", 7, {});
    EXPECT_EQ(unbekannt.ausgang, Ausgang::Fehler);
    EXPECT_EQ(unbekannt.meldung, "Den Verein 7 gibt es in keiner Disziplin.");
    EXPECT_FALSE(fs::exists(t.verzeichnis / "neu"));
}

TEST_F(Webseite, NeuerExportLoeschtNurEigeneAlteSeiten) {
    ASSERT_EQ(Schreiben().ausgang, Ausgang::Geschrieben);
    test::DateiSchreiben(ziel / "notizen.txt", "fremd");
    test::DateiSchreiben(ziel / "d0/eigene.html", "fremd");
    test::DateiSchreiben(t.verzeichnis / "draussen.html", "fremd");
    // A list changed by hand names a file outside the folder.
    auto liste = Seite(".zsf-webseite");
    test::DateiSchreiben(ziel / ".zsf-webseite", liste + "../draussen.html\nd0/../../x.html\n");

    ASSERT_EQ(Schreiben(1).ausgang, Ausgang::Geschrieben);
    EXPECT_EQ(test::Dateien(ziel),
              (std::vector<std::string>{".zsf-webseite", "d0/eigene.html", "d0/index.html",
                                        "d0/klasse-1.html", "d0/klasse-2.html",
                                        "d0/termine-klasse-1.ics", "d0/termine-mannschaft-1-1.ics",
                                        "d0/termine-verein-1.ics", "d0/verein-1.html", "index.html",
                                        "notizen.txt", "schuetzen/11-1.html", "schuetzen/12-1.html",
                                        "stil.css", "suche-index.js", "suche.html", "suche.js"}));
    EXPECT_TRUE(fs::exists(t.verzeichnis / "draussen.html"));
    const auto dateiliste = Seite(".zsf-webseite");
    EXPECT_EQ(dateiliste.substr(0, dateiliste.find("#stand ")),
              "# Zsfergebnisse: Dateien der exportierten Webseite\nstil.css\nsuche.js\nindex.html\n"
              "d0/index.html\n"
              "d0/klasse-1.html\nd0/klasse-2.html\nd0/verein-1.html\nd0/termine-klasse-1.ics\n"
              "d0/termine-mannschaft-1-1.ics\nd0/termine-verein-1.ics\nschuetzen/12-1.html\n"
              "schuetzen/11-1.html\nsuche-index.js\nsuche.html\n");

    // A link put where a page of ours stood is not followed.
    fs::remove(ziel / "d0/index.html");
    fs::create_symlink(t.verzeichnis / "draussen.html", ziel / "d0/index.html");
    const auto verlinkt = Schreiben(1);
    EXPECT_EQ(verlinkt.ausgang, Ausgang::Fehler);
    EXPECT_EQ(test::DateiLesen(t.verzeichnis / "draussen.html"), "fremd");

    // A file of another program where a page goes: nothing is written.
    const auto fremd = t.verzeichnis / "fremd";
    fs::create_directories(fremd / "d0");
    test::DateiSchreiben(fremd / "d0/tabelle.html", "fremd");
    const auto e = WebseiteSchreiben(t.z, fremd, std::nullopt, {});
    EXPECT_EQ(e.ausgang, Ausgang::Fehler);
    EXPECT_EQ(e.meldung, "Die Datei " + (fremd / "d0/tabelle.html").string() +
                             " stammt nicht von einem fr\xFCheren Export der Webseite; es wurde "
                             "nichts geschrieben.");
    EXPECT_EQ(test::Dateien(fremd), std::vector<std::string>{"d0/tabelle.html"});
}

// A re-export leaves the pages whose content is the same as they were, file dates included, so
// that an upload copies only the changed ones.
TEST_F(Webseite, ErneuterExportSchreibtNurGeaenderteSeiten) {
    ASSERT_EQ(Schreiben().ausgang, Ausgang::Geschrieben);
    const auto alt = fs::file_time_type::clock::now() - std::chrono::hours(24);
    for (const auto& datei : test::Dateien(ziel))
        fs::last_write_time(ziel / datei, alt);

    const auto gleich = Schreiben();
    EXPECT_EQ(gleich.meldung, "Die Webseite mit 21 Seiten steht im Ordner " + ziel.string() +
                                  ": 0 Seiten neu, 21 unver\xE4ndert.");
    for (const auto& datei : test::Dateien(ziel)) {
        if (datei != ".zsf-webseite") {
            EXPECT_EQ(fs::last_write_time(ziel / datei), alt) << datei;
        }
    }

    // A shooter's new score changes the rankings and the card, not the team tables.
    ASSERT_TRUE(t.z.db.Ausfuehren("UPDATE Schuetzenerg SET Ringerg=391 WHERE Schnr=12;"));
    const auto geaendert = Schreiben();
    ASSERT_EQ(geaendert.ausgang, Ausgang::Geschrieben) << geaendert.meldung;
    EXPECT_GT(geaendert.unveraendert, 0);
    EXPECT_LT(geaendert.unveraendert, geaendert.seiten);
    EXPECT_NE(fs::last_write_time(ziel / "d0/einzel.html"), alt);
    EXPECT_NE(fs::last_write_time(ziel / "schuetzen/12-1.html"), alt);
    EXPECT_EQ(fs::last_write_time(ziel / "d0/tabelle-dg1.html"), alt);
}

// Without a change of data or options, an export into the folder of a complete one builds no
// page, unless a file of it is no longer what was written: then it is made as it should be.
TEST_F(Webseite, ErneuterExportOhneAenderungBautNichts) {
    // On a state of its own each time, as the menu command exports.
    const auto schreiben = [&](std::optional<long long> verein, int& meldungen) {
        Programmzustand eigener(t.z.plattform);
        ZustandUebernehmen(eigener, t.z);
        meldungen = 0;
        return WebseiteSchreiben(eigener, ziel, verein, [&](int, int) { return ++meldungen > 0; });
    };
    const auto frisch = [&](std::optional<long long> verein) {
        const auto vergleich = t.verzeichnis / "frisch";
        fs::remove_all(vergleich);
        Programmzustand eigener(t.z.plattform);
        ZustandUebernehmen(eigener, t.z);
        EXPECT_EQ(WebseiteSchreiben(eigener, vergleich, verein, {}).ausgang, Ausgang::Geschrieben);
        std::map<std::string, std::string> inhalte;
        for (const auto& datei : test::Dateien(vergleich))
            if (datei != ".zsf-webseite")
                inhalte[datei] = test::DateiLesen(vergleich / datei);
        return inhalte;
    };
    int meldungen = 0;
    const auto erste = schreiben(std::nullopt, meldungen);
    ASSERT_EQ(erste.ausgang, Ausgang::Geschrieben);
    const auto gleich = schreiben(std::nullopt, meldungen);
    EXPECT_EQ(meldungen, 1) << "fertig, ohne eine Seite zu bauen";
    EXPECT_EQ(gleich.meldung, "Die Webseite mit 21 Seiten steht im Ordner " + ziel.string() +
                                  ": 0 Seiten neu, 21 unver\xE4ndert.");
    EXPECT_EQ(gleich.seiten, erste.seiten);

    const auto seite = [&](const std::string& datei) {
        return [this, datei] {
            auto inhalt = Seite(datei);
            inhalt[inhalt.size() / 2] ^= 1; // same size, same date as far as a second tells
            test::DateiSchreiben(ziel / datei, inhalt);
        };
    };
    const struct {
        const char* was;
        std::function<void()> aendern;
        std::optional<long long> verein;
        bool fremd = false; // what stands where a page goes stops the export
    } faelle[] = {
        {"eine Seite von Hand ge\xE4ndert", seite("d0/klasse-1.html"), std::nullopt},
        {"der Stil ge\xE4ndert", seite("stil.css"), std::nullopt},
        {"eine Karte gel\xF6scht", [&] { fs::remove(ziel / "schuetzen/11-1.html"); }, std::nullopt},
        {"eine Seite durch einen Ordner ersetzt",
         [&] {
             fs::remove(ziel / "d0/verein-1.html");
             fs::create_directory(ziel / "d0/verein-1.html");
         },
         std::nullopt, true},
        {"die Daten ge\xE4ndert",
         [&] { t.z.db.Ausfuehren("UPDATE Schuetzenerg SET Ringerg=391 WHERE Schnr=12;"); },
         std::nullopt},
        {"der Kreis umbenannt", [&] { FeldSchreiben(t.z.stammdaten.gauname, 30, "Nordkreis"); },
         std::nullopt},
        {"ein Verein statt aller", [] {}, 1},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.was);
        fall.aendern();
        const auto e = schreiben(fall.verein, meldungen);
        if (fall.fremd) {
            EXPECT_EQ(e.ausgang, Ausgang::Fehler);
            fs::remove(ziel / "d0/verein-1.html");
            ASSERT_EQ(schreiben(fall.verein, meldungen).ausgang, Ausgang::Geschrieben);
        } else {
            ASSERT_EQ(e.ausgang, Ausgang::Geschrieben) << e.meldung;
        }
        EXPECT_GT(meldungen, 1);
        std::map<std::string, std::string> inhalte;
        for (const auto& datei : test::Dateien(ziel))
            if (datei != ".zsf-webseite")
                inhalte[datei] = test::DateiLesen(ziel / datei);
        EXPECT_EQ(inhalte, frisch(fall.verein));
        // And once more without a change: nothing to build.
        EXPECT_EQ(schreiben(fall.verein, meldungen).ausgang, Ausgang::Geschrieben);
        EXPECT_EQ(meldungen, 1);
    }
}

TEST_F(Webseite, ZielOhneSchreibrechtMeldetUndSchreibtNichts) {
    test::DateiSchreiben(t.verzeichnis / "datei", "x");
    const auto gesperrt = t.verzeichnis / "gesperrt";
    fs::create_directory(gesperrt);
    fs::permissions(gesperrt, fs::perms::owner_read | fs::perms::owner_exec);
    // Root writes anyway: there a folder below a file stands for a folder that cannot be made.
    const bool gesperrtWirkt = access(gesperrt.c_str(), W_OK) != 0;
    const struct {
        fs::path ziel;
        std::string meldung;
    } faelle[] = {
        {t.verzeichnis / "datei",
         "Das Ziel " + (t.verzeichnis / "datei").string() + " ist kein Ordner."},
        {t.verzeichnis / "datei/unter", "Der Ordner " + (t.verzeichnis / "datei/unter").string() +
                                            " l\xE4sst sich nicht anlegen."},
        {gesperrtWirkt ? gesperrt : t.verzeichnis / "datei/unter",
         gesperrtWirkt ? "In den Ordner " + gesperrt.string() + " l\xE4sst sich nicht schreiben."
                       : "Der Ordner " + (t.verzeichnis / "datei/unter").string() +
                             " l\xE4sst sich nicht anlegen."},
    };
    for (const auto& fall : faelle) {
        const auto e = WebseiteSchreiben(t.z, fall.ziel, std::nullopt, {});
        EXPECT_EQ(e.ausgang, Ausgang::Fehler);
        EXPECT_EQ(e.meldung, fall.meldung);
    }
    fs::permissions(gesperrt, fs::perms::owner_all);
    EXPECT_TRUE(fs::is_empty(gesperrt));
    EXPECT_EQ(test::DateiLesen(t.verzeichnis / "datei"), "x");
}

// The card pages are written beside the others, so the counts may jump; they never go back.
TEST_F(Webseite, FortschrittZaehltSeitenUndKannAnhalten) {
    std::vector<int> gemeldet;
    const auto e = WebseiteSchreiben(t.z, ziel, 2, [&](int fertig, int gesamt) {
        EXPECT_EQ(gesamt, 10) << "mit den drei Kalendern, der Suche und ihrem Index";
        EXPECT_GE(fertig, gemeldet.empty() ? 0 : gemeldet.back());
        gemeldet.push_back(fertig);
        return fertig < 2;
    });
    EXPECT_EQ(e.ausgang, Ausgang::Abgebrochen);
    EXPECT_GE(e.seiten, 2);
    EXPECT_LT(e.seiten, 10);
    EXPECT_EQ(e.meldung, "Der Export der Webseite wurde nach " + std::to_string(e.seiten) +
                             " von 10 Seiten abgebrochen.");
    EXPECT_EQ(test::Dateien(ziel).size(), static_cast<std::size_t>(e.seiten) + 3)
        << "die Seiten, der Stil, das Suchskript und die Liste";
    // The pages of the stopped export are listed: the next export may replace them.
    ASSERT_EQ(Schreiben().ausgang, Ausgang::Geschrieben);
}

// A killed export leaves temporary files in the folder; the next export into it removes them,
// those of a program that still writes there excepted. An export that is stopped or fails
// leaves none of its own.
TEST_F(Webseite, LaesstKeineTemporaerenDateienImOrdner) {
    ASSERT_EQ(Schreiben().ausgang, Ausgang::Geschrieben);
    const auto seiten = test::Dateien(ziel);
    const auto tot = test::BeendeterProzess();
    for (const auto& datei : seiten)
        test::DateiSchreiben(ziel / test::Temporaername(datei, kNeuEndung, tot), "halb");
    const auto laufend = test::Temporaername("index.html", kNeuEndung, Prozessnummer());
    test::DateiSchreiben(ziel / laufend, "halb");
    ASSERT_EQ(Schreiben().ausgang, Ausgang::Geschrieben);
    auto mitLaufendem = seiten;
    mitLaufendem.push_back(laufend);
    std::sort(mitLaufendem.begin(), mitLaufendem.end());
    EXPECT_EQ(test::Dateien(ziel), mitLaufendem);
    fs::remove(ziel / laufend);

    // Changed data, so that pages are written and not left as they were.
    ASSERT_TRUE(t.z.db.Ausfuehren("UPDATE Schuetzenerg SET Ringerg=391 WHERE Schnr=12;"));
    const auto angehalten =
        WebseiteSchreiben(t.z, ziel, std::nullopt, [](int fertig, int) { return fertig < 3; });
    EXPECT_EQ(angehalten.ausgang, Ausgang::Abgebrochen);
    EXPECT_EQ(test::Dateien(ziel), seiten);

    // Pages larger than a file may grow stand for a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit vorher{};
    getrlimit(RLIMIT_FSIZE, &vorher);
    rlimit grenze = vorher;
    grenze.rlim_cur = 2000;
    setrlimit(RLIMIT_FSIZE, &grenze);
    const auto fehlgeschlagen = Schreiben();
    setrlimit(RLIMIT_FSIZE, &vorher);
    EXPECT_EQ(fehlgeschlagen.ausgang, Ausgang::Fehler);
    EXPECT_EQ(test::Dateien(ziel), seiten);
}

// The pages of a season large enough to be built on several threads at once, each with a
// connection of its own, are those that one thread builds one after the other.
TEST(WebseiteAufMehrerenFaeden, SeitenWieNacheinanderGebaut) {
    test::TestZustand t;
    const auto datei = t.verzeichnis / "beispiel.zsf";
    ASSERT_TRUE(BeispielsaisonSchreiben(datei, 1, 5));
    ASSERT_TRUE(ErgebnisdateiEinlesen(t.z, datei));
    const auto ziel = t.verzeichnis / "seite";
    {
        Programmzustand eigener(t.z.plattform);
        ZustandUebernehmen(eigener, t.z);
        const auto e = WebseiteSchreiben(eigener, ziel, std::nullopt, {});
        ASSERT_EQ(e.ausgang, Ausgang::Geschrieben) << e.meldung;
    }
    Programmzustand eigener(t.z.plattform);
    ZustandUebernehmen(eigener, t.z);
    Lesetransaktion transaktion(eigener.db);
    std::string fehler;
    const auto plan = Seitenplan(eigener, std::nullopt, fehler);
    ASSERT_TRUE(plan) << fehler;
    ASSERT_GT(plan->size(), 500u);
    std::set<std::string> arten;
    for (const auto& seite : *plan) {
        const auto inhalt = seite.bauen ? seite.bauen(eigener) : seite.eigenstaendig(0);
        EXPECT_TRUE(test::DateiLesen(ziel / seite.datei) == inhalt) << seite.datei;
        arten.insert(seite.datei.substr(0, seite.datei.find_first_of("-0123456789.", 3)));
    }
    EXPECT_TRUE(arten.count("schuetzen/") && arten.count("d0/klasse") && arten.count("d0/verein"))
        << "Karten, Klassen und Vereine";
}

TEST_F(Webseite, NameVonEinemMegabyteBleibtGanz) {
    const std::string name(1 << 20, '\xE4');
    t.z.db.Ausfuehren("UPDATE Schuetzen SET Name = '" + name + "<' WHERE Passnr = 11;");
    const auto e = Schreiben(1);
    ASSERT_EQ(e.ausgang, Ausgang::Geschrieben) << e.meldung;
    std::string erwartet;
    for (int i = 0; i < (1 << 20); ++i)
        erwartet += "\u00e4";
    const auto tabellen = test::SeitentabellenLesen(Seite("d0/verein-1.html"));
    ASSERT_EQ(tabellen.size(), 1u);
    bool gefunden = false;
    for (const auto& zeile : tabellen[0].zeilen)
        for (const auto& zelle : zeile)
            gefunden = gefunden || zelle == erwartet + "<";
    EXPECT_TRUE(gefunden);
}

} // namespace
} // namespace zsf
