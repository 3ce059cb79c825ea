#include "app/cli/auswahl.h"
#include "auswertung/schuetzenkarte.h"
#include "auswertung/schuetzenkarte_text.h"
#include "auswertung/suchform.h"
#include "auswertung/vergleich.h"
#include "auswertung/vergleich_text.h"
#include "beispiel/beispielsaison.h"
#include "export/html.h"
#include "export/veroeffentlichung.h"
#include "export/webseite.h"
#include "export/webseite_diagramme.h"
#include "export/webseite_seiten.h"
#include "export/webseite_verweise.h"
#include "export/webseitenstil.h"
#include "standings/mschname.h"
#include "storage/cp1252.h"
#include "storage/ergebnisdatei.h"
#include "storage/feldtext.h"
#include "storage/lesetransaktion.h"
#include "storage/sichere_datei.h"
#include "storage/steuerzeichen.h"
#include "support/html5_pruefen.h"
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
    // Text that already looks escaped is escaped again, so "&amp;" is shown literally. Unlike in
    // the CSV export, a line break is replaced as well, one sign for each of its two bytes.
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
// scrolls in its box. The box takes the keyboard's focus, and a column without a caption gets no
// (empty) header cell.
TEST(HtmlTabelle, KennzeichnetNebenspaltenUndZahlen) {
    ListView liste;
    liste.Columns = {{"Klasse"},
                     {"  Rang ", Ausrichtung::Zentriert},
                     {"Versteckt", Ausrichtung::Links, 0},
                     {"Mannschaft", Ausrichtung::Rechts},
                     {"Ringe", Ausrichtung::Zentriert}};
    liste.Items = {{"Kreisliga", {" 1 ", "x", "SG 1", "1600.5 - 1590.0"}},
                   {"", {"2", "x", "Tell", "12 : 4"}, true}};
    // The box names each shown column's layout by its place, so that the cells stay bare.
    EXPECT_EQ(
        HtmlTabelle(liste, {"Rang", "Mannschaft", "Ringe"}),
        "<div class=\"tabelle passend n1 z2 q2 r3 z4 q4\" tabindex=\"0\"><table>\n<thead><tr><th "
        "scope=\"col\">Klasse</th><th scope=\"col\">  Rang </th><th "
        "scope=\"col\">Mannschaft</th><th scope=\"col\">Ringe</th></tr></thead>\n<tbody>\n"
        "<tr><td>Kreisliga</td><td> 1 </td><td>SG 1</td><td>1600.5 - 1590.0</td></tr>\n"
        "<tr class=\"fett\"><td></td><td>2</td><td>Tell</td><td>12 : 4</td></tr>\n"
        "</tbody>\n</table></div>\n");
    const auto breit = HtmlTabelle(liste, {});
    EXPECT_TRUE(breit.starts_with("<div class=\"tabelle z2 q2 r3 z4 q4\" tabindex=\"0\"><table>"))
        << breit;

    // A column without a caption has no header cell.
    liste.Columns.push_back({" "});
    EXPECT_NE(HtmlTabelle(liste, {}).find("<th scope=\"col\">Ringe</th><td> </td></tr></thead>"),
              std::string::npos);

    // Columns past those the style sheet has rules for carry their layout in every cell.
    ListView lang;
    for (int i = 1; i <= 41; ++i)
        lang.Columns.push_back({"E" + std::to_string(i), Ausrichtung::Rechts});
    lang.Add().SubItems.assign(40, "7");
    lang.Items[0].Caption = "7";
    const auto viele = HtmlTabelle(lang, {"E1"});
    EXPECT_NE(viele.find(" r40 n40 q40\" tabindex=\"0\">"), std::string::npos) << viele;
    EXPECT_NE(viele.find("<th scope=\"col\">E40</th><th scope=\"col\" class=\"r n\">E41</th>"),
              std::string::npos);
    EXPECT_NE(viele.find("<td>7</td><td class=\"r n zahl\">7</td></tr>"), std::string::npos);
    const auto css = SpaltenCss();
    for (const char* regel : {".r40 tr>:nth-child(40){text-align:right}", ".z1 tr>:nth-child(1),",
                              ".q40 td:nth-child(40){white-space:nowrap;min-width:0}",
                              ".n40 tr>:nth-child(40){display:none}}"})
        EXPECT_NE(css.find(regel), std::string::npos) << regel;
    EXPECT_EQ(css.find(".r41 "), std::string::npos);
}

// A cell that leads somewhere holds its text, escaped, as the link; an empty cell holds none.
TEST(HtmlTabelle, VerweistAusZellen) {
    ListView liste;
    liste.Columns = {{"Klasse"}, {"Mannschaft"}};
    liste.Items = {{"", {"SG <1>"}}, {"Kreisliga", {"Tell"}}};
    const auto html = HtmlTabelle(liste, {}, [](const ListItem& zeile, std::size_t spalte) {
        return spalte == 1 ? "m-" + zeile.SubItems[0].substr(0, 2) + ".html"
                           : std::string("k.html");
    });
    EXPECT_NE(html.find("<tr><td></td><td><a href=\"m-SG.html\">SG &lt;1&gt;</a></td></tr>\n"
                        "<tr><td><a href=\"k.html\">Kreisliga</a></td><td><a href=\"m-Te.html\">"
                        "Tell</a></td></tr>"),
              std::string::npos)
        << html;
}

// Names that two of one kind share lead nowhere; padding around a name does not count.
TEST(Verweisziele, NurEindeutigeNamen) {
    Verweisziele ziele;
    ziele.Mannschaft(0, "SV Tell I", 1, "d0/mannschaft-1-1.html");
    ziele.Mannschaft(0, "SG Nord I", 2, "d0/mannschaft-2-1.html");
    ziele.Mannschaft(0, "SG Nord I", 3, "d0/mannschaft-3-1.html");
    ziele.Mannschaft(1, "SG Nord I", 2, "d1/mannschaft-2-1.html");
    ziele.Mannschaft(1, "SG Nord I", 2, "d1/mannschaft-2-1.html"); // in a second class
    ziele.Mannschaft(1, "SV Tell  ", 1, "d1/mannschaft-1-0.html");
    ziele.Mannschaft(1, "SV Tell ", 1, "d1/mannschaft-1-21.html");
    ziele.Klasse(0, "Kreisliga", "d0/klasse-1.html");
    ziele.Vereinsname(1, "SV Tell");
    ziele.Vereinsname(2, "SG Nord");
    ziele.Vereinsname(3, "SG Nord");
    ziele.Vereinsseite(0, 1, "d0/verein-1.html");
    ziele.Vereinsseite(0, 2, "d0/verein-2.html");
    ziele.Schuetze(1, 11, "Tell, Anna", "schuetzen/11-1.html");
    ziele.Schuetze(2, 21, "Tell, Anna", "schuetzen/21-2.html");
    ziele.Durchgang(0, 2, "d0/begegnungen-dg2.html");
    ListView liste;
    liste.Columns = {{"Rang"}, {"Name"}, {"Verein"}, {"Mannschaft"}, {"Klasse"}, {"Dg Nr."}};
    const struct {
        ListItem zeile;
        int disznr;
        std::vector<std::string> verweise; // columns 1 to 5
    } faelle[] = {
        {{"1", {"Tell, Anna", "SV Tell", "  SV Tell I  ", "Kreisliga", " 2"}},
         0,
         {"../schuetzen/11-1.html", "../d0/verein-1.html", "../d0/mannschaft-1-1.html",
          "../d0/klasse-1.html", "../d0/begegnungen-dg2.html"}},
        {{"2", {"Tell, Anna", "SG Nord", "SG Nord I", "Bezirksliga", "3"}},
         0,
         {"", "", "", "", ""}},
        {{"3", {"Tell, Anna", "SV Tell", "SG Nord I", "Kreisliga", "2"}},
         1,
         {"../schuetzen/11-1.html", "", "../d1/mannschaft-2-1.html", "", ""}},
        {{"4", {"Tell, Anna", "SV Tell", "SV Tell", "Kreisliga", "2"}},
         1,
         {"../schuetzen/11-1.html", "", "", "", ""}},
    };
    for (const auto& fall : faelle) {
        const auto verweis = ziele.Fuer(liste, fall.disznr, "../");
        std::vector<std::string> verweise;
        for (std::size_t s = 1; s <= 5; ++s)
            verweise.push_back(verweis(fall.zeile, s));
        EXPECT_EQ(verweise, fall.verweise) << fall.zeile.Caption;
    }
    // Without a club column the team tells the club, in a club's list the club itself.
    ListView mannschaft;
    mannschaft.Columns = {{""}, {"Name"}, {"Mannschaft"}};
    EXPECT_EQ(ziele.Fuer(mannschaft, 1, "")({"", {"Tell, Anna", "SG Nord I"}}, 1),
              "schuetzen/21-2.html");
    ListView verein;
    verein.Columns = {{""}, {"Passnr."}, {"Name"}};
    EXPECT_EQ(ziele.Fuer(verein, 0, "", 2)({"", {"        21", "Tell, Anna"}}, 2),
              "schuetzen/21-2.html");
    EXPECT_EQ(ziele.Fuer(verein, 0, "", 2)({"", {"        22", "Tell, Anna"}}, 2), "");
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
        .Paarung(0, 1, 3, 1, 1, 2, 1)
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
        // Puts the date into the 20 bytes from kDatenstandOffset; the page footers are expected to
        // show it.
        FeldSchreiben(t.z.stammdaten.wettkampfdaten.bytes + _wettkampfdaten::kDatenstandOffset, 20,
                      "01.12.2026");
    }

    // Without a club the whole site is written. The empty last argument means no progress
    // callback.
    Webseitenergebnis Schreiben(std::optional<long long> verein = std::nullopt) {
        return WebseiteSchreiben(t.z, ziel, verein, {});
    }
    std::string Seite(const std::string& datei) { return test::DateiLesen(ziel / datei); }

    test::TestZustand t;
    // Initialised from t, so it must be declared after it. The folder does not exist yet; the
    // export creates it.
    fs::path ziel = t.verzeichnis / "seite";
};

TEST_F(Webseite, SeitenZeigenGenauDieListenDerAnsichten) {
    const auto e = Schreiben();
    ASSERT_EQ(e.ausgang, Ausgang::Geschrieben) << e.meldung;
    EXPECT_EQ(e.meldung, "Die Webseite mit 28 Seiten steht im Ordner " + ziel.string() + ".");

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

// The cells of the named columns in the rows of a class in the list that the selection shows, as
// a page shows them.
std::vector<std::vector<std::string>> Klassenauszug(Programmzustand& z, const Auswahl& auswahl,
                                                    const std::string& klasse,
                                                    const std::vector<std::string>& spalten) {
    std::string fehler;
    EXPECT_TRUE(AuswahlTreffen(z, auswahl, fehler)) << fehler;
    const auto& liste = *GezeigteListen(z.Form1).front();
    std::vector<std::size_t> nummern;
    for (const auto& spalte : spalten)
        for (std::size_t s = 0; s < liste.Columns.size(); ++s)
            if (liste.Columns[s].Caption == spalte)
                nummern.push_back(s);
    EXPECT_EQ(nummern.size(), spalten.size());
    std::vector<std::vector<std::string>> zeilen;
    bool inKlasse = false;
    for (const auto& item : liste.Items) {
        if (!item.Caption.empty() || item.SubItems.empty())
            inKlasse = item.Caption == klasse;
        if (inKlasse) {
            auto& zeile = zeilen.emplace_back();
            for (const auto s : nummern)
                zeile.push_back(Utf8(Zelltext(item, s)));
        }
    }
    return zeilen;
}

// The overview shows per class the first places of the team table after the latest round and
// that round's encounters with a result, as the views show them, and the date and pairings of
// the next round; the discipline's index the same above its lists. No headlines of changes
// without a comparison base.
TEST_F(Webseite, StartseiteZeigtJeKlasseSpitzeErgebnisseUndTermine) {
    ASSERT_EQ(Schreiben().ausgang, Ausgang::Geschrieben);
    const auto index = Seite("index.html");
    const auto tabellen = test::SeitentabellenLesen(index);
    ASSERT_EQ(tabellen.size(), 2u) << "die Bezirksliga hat noch kein Ergebnis";
    const std::vector<std::string> spitze = {"Rang", "Mannschaft", "Punkte"};
    const std::vector<std::string> begegnung = {"Heimmannschaft", "Gastmannschaft", "Ringe"};
    EXPECT_EQ(tabellen[0].kopf, spitze);
    EXPECT_EQ(tabellen[0].zeilen,
              Klassenauszug(t.z, {.tab = 0, .anzeige = 1, .durchgang = 2}, "Kreisliga", spitze));
    EXPECT_EQ(tabellen[0].zeilen.size(), 2u);
    EXPECT_EQ(tabellen[0].zeilen[0][2], "  2 : 2  ");
    EXPECT_EQ(tabellen[1].kopf, begegnung);
    EXPECT_EQ(tabellen[1].zeilen,
              Klassenauszug(t.z, {.tab = 1, .anzeige = 0, .durchgang = 2}, "Kreisliga", begegnung));
    EXPECT_EQ(tabellen[1].zeilen.size(), 1u);
    const auto heim = HtmlText(MschName(t.z, 1, 1)), gast = HtmlText(MschName(t.z, 2, 1));
    for (const auto& erwartet :
         {std::string("<h3><a href=\"d0/klasse-1.html\">Kreisliga</a></h3>\n<h4>Tabellenspitze "
                      "nach Durchgang 2</h4>"),
          std::string("<h4><a href=\"d0/begegnungen-dg2.html\">Ergebnisse Durchgang 2</a></h4>"),
          "<h4>N\u00e4chster Termin: Durchgang 3</h4>\n<p><time datetime=\"2026-10-29\">Do., "
          "29.10.2026</time></p>\n<ul class=\"paarungen\">\n<li>" +
              heim + " \u2013 " + gast + "</li>\n</ul>\n</section>",
          std::string("<h3><a href=\"d0/klasse-2.html\">Bezirksliga</a></h3>\n<p>Noch keine "
                      "Ergebnisse</p>\n</section>")})
        EXPECT_NE(index.find(erwartet), std::string::npos) << erwartet << "\n" << index;
    EXPECT_EQ(index.find("neuigkeiten"), std::string::npos);
    EXPECT_EQ(index.find("neu.html"), std::string::npos);

    const auto disziplin = Seite("d0/index.html");
    EXPECT_EQ(test::SeitentabellenLesen(disziplin), tabellen);
    EXPECT_NE(disziplin.find("<h2>Aktueller Stand</h2>"), std::string::npos);
    EXPECT_NE(disziplin.find("<h3><a href=\"klasse-1.html\">Kreisliga</a></h3>"),
              std::string::npos);
    EXPECT_LT(disziplin.find("class=\"kachel\""), disziplin.find("<h2>Mannschaftstabellen</h2>"));
}

// Of a larger class the first three places; a class whose last results are from an earlier round
// shows that round and the date after it; before the first result only the dates of round 1.
TEST_F(Webseite, StartseiteJeKlasseNachIhremLetztenDurchgang) {
    ASSERT_TRUE(t.z.db.Ausfuehren(
        "INSERT INTO Msch_in_klassen VALUES (1, 3, 0, 1, 3), (1, 4, 0, 2, 3), (2, 2, 0, 2, 2);"
        "INSERT INTO Gegner VALUES (0, 2, 1, 1, 2, 2, 2), (0, 2, 2, 2, 2, 1, 2);"
        "INSERT INTO Mscherg VALUES (2, 1, 2, 1300, 2, 0, 0, 0, 1), (2, 2, 2, 1200, 0, 2, 0, 0, 1);"
        "INSERT INTO Termine VALUES (2, 2, '12.11.2026', 0);"));
    ASSERT_EQ(Schreiben().ausgang, Ausgang::Geschrieben);
    const auto index = Seite("index.html");
    const auto tabellen = test::SeitentabellenLesen(index);
    ASSERT_EQ(tabellen.size(), 4u);
    const std::vector<std::string> spitze = {"Rang", "Mannschaft", "Punkte"};
    auto erste = Klassenauszug(t.z, {.tab = 0, .anzeige = 1, .durchgang = 2}, "Kreisliga", spitze);
    ASSERT_EQ(erste.size(), 4u);
    erste.pop_back();
    EXPECT_EQ(tabellen[0].zeilen, erste);
    EXPECT_EQ(tabellen[2].zeilen,
              Klassenauszug(t.z, {.tab = 0, .anzeige = 1, .durchgang = 1}, "Bezirksliga", spitze));
    EXPECT_EQ(tabellen[3].zeilen,
              Klassenauszug(t.z, {.tab = 1, .anzeige = 0, .durchgang = 1}, "Bezirksliga",
                            {"Heimmannschaft", "Gastmannschaft", "Ringe"}));
    EXPECT_EQ(tabellen[3].zeilen.size(), 1u);
    EXPECT_NE(index.find("Bezirksliga</a></h3>\n<h4>Tabellenspitze nach Durchgang 1</h4>"),
              std::string::npos);
    EXPECT_NE(index.find("<h4><a href=\"d0/begegnungen-dg1.html\">Ergebnisse Durchgang 1</a></h4>"),
              std::string::npos);
    EXPECT_NE(index.find("<h4>N\u00e4chster Termin: Durchgang 2</h4>\n<p><time "
                         "datetime=\"2026-11-12\">Do., 12.11.2026</time></p>"),
              std::string::npos)
        << index;

    ASSERT_TRUE(t.z.db.Ausfuehren("DELETE FROM Mscherg; DELETE FROM Schuetzenerg; UPDATE Termine "
                                  "SET Termin = '01.10.2026 19:30' WHERE Nr_in_klasse = 1;"));
    ASSERT_EQ(Schreiben().ausgang, Ausgang::Geschrieben);
    const auto vorher = Seite("index.html");
    EXPECT_TRUE(test::SeitentabellenLesen(vorher).empty());
    EXPECT_NE(vorher.find("<p class=\"verweise\">Noch keine Ergebnisse</p>"), std::string::npos);
    EXPECT_NE(vorher.find("<h4>N\u00e4chster Termin: Durchgang 1</h4>\n<p><time "
                          "datetime=\"2026-10-01T19:30\">Do., 01.10.2026, 19:30 Uhr</time></p>"),
              std::string::npos)
        << vorher;
}

// Every page of the site, of the whole season and of a club, is valid HTML5.
TEST_F(Webseite, JedeSeiteIstGueltigesHtml5) {
    for (const auto verein : {std::optional<long long>(), std::optional<long long>(2)}) {
        ASSERT_EQ(Schreiben(verein).ausgang, Ausgang::Geschrieben);
        std::vector<fs::path> seiten;
        for (const auto& datei : test::Dateien(ziel))
            if (datei.ends_with(".html"))
                seiten.push_back(ziel / datei);
        EXPECT_GT(seiten.size(), verein ? 5u : 20u);
        EXPECT_EQ(test::Html5Fehler(seiten), "");
    }
    const auto kaputt = t.verzeichnis / "kaputt.html";
    test::DateiSchreiben(kaputt, "<!DOCTYPE html>\n<html lang=\"de\"><head><title>x</title></head>"
                                 "<body><p id=\"a\">a</div></body></html>\n");
    EXPECT_TRUE(test::Html5Fehler({kaputt}).starts_with(kaputt.string() + ":2:68: End tag (div)"));
    test::DateiSchreiben(kaputt,
                         "<!DOCTYPE html>\n<html lang=\"de\"><head><title>x</title></head>"
                         "<body><p id=\"a\">a</p><ul id=\"a\"><p>b</p></ul></body></html>\n");
    EXPECT_EQ(test::Html5Fehler({kaputt}),
              kaputt.string() + ": id a 2-mal\n" + kaputt.string() + ": <p> in <ul>\n");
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
        // The team line links the team and the class, which a phone shows of the rows no more.
        EXPECT_NE(html.find("<p>Mannschaft: <a href=\"../d0/mannschaft-1-1.html\">"),
                  std::string::npos);
        EXPECT_NE(html.find(" (<a href=\"../d0/klasse-1.html\">"), std::string::npos);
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
        // The chart is described by the table of its values above it.
        EXPECT_NE(html.find("<div id=\"werte-1\"><div class=\"tabelle"), std::string::npos);
        const auto svg = html.substr(html.find("<div class=\"diagramm\"><svg "));
        EXPECT_NE(svg.find(" aria-describedby=\"werte-1\">"), std::string::npos);
        EXPECT_EQ(svg.find("<details>"), std::string::npos);
        // The chart's colours are the page's, light or dark: each class it names has a rule
        // whose colour both schemes define.
        for (auto p = svg.find("class=\""); p < svg.find("</svg>"); p = svg.find("class=\"", p + 1))
            for (const auto& klasse : {svg.substr(p + 7, 2), svg.substr(p + 10, 2)}) {
                if (klasse[0] != 'f' && klasse[0] != 's')
                    continue;
                const auto regel = Webseitenstil().find(".diagramm ." + klasse + "{");
                ASSERT_NE(regel, std::string::npos) << klasse;
                const auto farbe =
                    Webseitenstil().substr(regel, Webseitenstil().find('}', regel) - regel);
                const auto variable = farbe.find("--f");
                const auto name =
                    farbe.substr(variable, farbe.find(')', variable) - variable) + ":#";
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

// The cells of the shown columns of `zeile`, as a page holds them.
std::vector<std::string> Zellen(const ListView& liste, const ListItem& zeile) {
    std::vector<std::string> zellen;
    for (const auto s : GezeigteSpalten(liste))
        zellen.push_back(Utf8SteuerzeichenErsetzen(Utf8(Zelltext(zeile, s))));
    return zellen;
}

// A team's page: its row of the team table after each round played, its encounters as its
// class's page lists them, its side of each line-up and its shooters' averages in the class,
// each as the views show them; the way up through its class, and its calendar.
TEST_F(Webseite, MannschaftsseiteZeigtDieMannschaftWieDieAnsichten) {
    ASSERT_EQ(Schreiben().ausgang, Ausgang::Geschrieben);
    const auto name = MschName(t.z, 1, 1);
    const auto html = Seite("d0/mannschaft-1-1.html");
    EXPECT_EQ(test::ElementText(html, "h1"), Utf8(name));
    EXPECT_NE(html.find("<li><a href=\"index.html\">Luftgewehr</a></li><li><a "
                        "href=\"klasse-1.html\">Kreisliga</a></li><li aria-current=\"page\">"),
              std::string::npos);
    EXPECT_NE(html.find("<p><a href=\"termine-mannschaft-1-1.ics\">Termine abonnieren</a></p>"),
              std::string::npos);
    const auto tabellen = test::SeitentabellenLesen(html);
    ASSERT_EQ(tabellen.size(), 4u);
    std::string fehler;
    const auto waehlen = [&](const Auswahl& auswahl) {
        EXPECT_TRUE(AuswahlTreffen(t.z, auswahl, fehler)) << fehler;
    };

    // Round 3 has no results: the places after rounds 1 and 2.
    EXPECT_EQ(tabellen[0].kopf,
              (std::vector<std::string>{"DG", "Rang", "Punkte", "Ringe", "Erg", "   Schnitt   "}));
    std::vector<std::vector<std::string>> plaetze;
    for (int r = 1; r <= 2; ++r) {
        waehlen({.tab = 0, .anzeige = 1, .durchgang = r});
        const auto& liste = t.z.Form1.ListViewMschTabelle;
        for (const auto& zeile : liste.Items)
            if (Zelltext(zeile, 2) == name) {
                auto zellen = Zellen(liste, zeile);
                zellen.erase(zellen.begin() + 2); // the team
                zellen.front() = std::to_string(r);
                plaetze.push_back(zellen);
            }
    }
    EXPECT_EQ(tabellen[0].zeilen, plaetze);

    const auto zeilenMit = [&](const ListView& liste, std::size_t spalte, std::size_t zweite) {
        std::vector<std::vector<std::string>> zeilen;
        for (const auto& zeile : liste.Items) {
            const auto ohneRand = [](std::string text) {
                text.erase(0, text.find_first_not_of(' '));
                return text.erase(text.find_last_not_of(' ') + 1);
            };
            if (ohneRand(Zelltext(zeile, spalte)) == name ||
                ohneRand(Zelltext(zeile, zweite)) == name)
                zeilen.push_back(Zellen(liste, zeile));
        }
        return zeilen;
    };
    waehlen({.tab = 3, .anzeige = 2, .klasse = "Kreisliga", .durchgang = 2});
    EXPECT_EQ(tabellen[1].zeilen, zeilenMit(t.z.Form1.ListViewEErgKleerg, 2, 3));
    EXPECT_EQ(tabellen[1].zeilen.size(), 2u);

    // Home in round 1, guest in round 2: its own shooters, its total in bold after the scoring
    // ones.
    std::vector<std::vector<std::string>> aufstellungen;
    for (int r = 1; r <= 2; ++r) {
        waehlen({.tab = 1, .anzeige = 2, .klasse = "Kreisliga", .durchgang = r});
        const auto& zeilen = t.z.Form1.ListViewSAMschErg.Items;
        ASSERT_FALSE(zeilen.empty());
        const std::size_t seite = zeilen[0].SubItems[1] == name ? 0 : 5;
        ASSERT_EQ(zeilen[0].SubItems[seite == 0 ? 6 : 1], MschName(t.z, 2, 1));
        for (std::size_t i = 1; i < zeilen.size() && !zeilen[i].SubItems.empty(); ++i) {
            const auto& z = zeilen[i].SubItems;
            aufstellungen.push_back(
                {i == 1 ? std::to_string(r) : "", i == 1 ? Utf8(MschName(t.z, 2, 1)) : "",
                 zeilen[i].Fett ? "" : z[seite],
                 zeilen[i].Fett ? "" : Utf8SteuerzeichenErsetzen(Utf8(z[seite + 1])),
                 z[seite + 3]});
        }
    }
    EXPECT_EQ(tabellen[2].zeilen, aufstellungen);
    ASSERT_EQ(aufstellungen.size(), 2u);
    EXPECT_EQ(aufstellungen[0][3], "Tell, Anna");
    EXPECT_EQ(aufstellungen[1][3], "Tab\u00a4Name\u00a4");

    waehlen({.tab = 3, .anzeige = 1, .klasse = "Kreisliga", .durchgang = 2});
    EXPECT_EQ(tabellen[3].zeilen, zeilenMit(t.z.Form1.ListViewEErgKleerg, 3, 3));
    EXPECT_EQ(tabellen[3].zeilen.size(), 2u);
}

// Every team, class, club, round and shooter in the tables leads to its page; the text of the
// cell stays as it was. A shooter goes by the club of the row, or by pass number in the lists
// of one club.
// The lists of a class for its teams' pages are read on the state of whichever thread comes
// first, also on one that has shown nothing yet.
TEST_F(Webseite, MannschaftsseiteAufFrischemZustandGleich) {
    ASSERT_EQ(Schreiben().ausgang, Ausgang::Geschrieben);
    Lesetransaktion transaktion(t.z.db);
    std::string fehler;
    const auto plan = Seitenplan(t.z, std::nullopt, fehler);
    ASSERT_TRUE(plan) << fehler;
    const auto seite = std::find_if(plan->begin(), plan->end(), [](const Seitenauftrag& s) {
        return s.datei == "d0/mannschaft-1-1.html";
    });
    ASSERT_NE(seite, plan->end());
    Programmzustand frisch(t.z.plattform);
    ZustandUebernehmen(frisch, t.z);
    EXPECT_EQ(seite->bauen(frisch), Seite("d0/mannschaft-1-1.html"));
}

TEST_F(Webseite, NamenFuehrenZuIhrenSeiten) {
    ASSERT_EQ(Schreiben().ausgang, Ausgang::Geschrieben);
    const struct {
        const char* datei;
        std::size_t tabelle, zeile;
        std::vector<std::string> verweise; // per shown cell
    } faelle[] = {
        {"d0/tabelle.html",
         0,
         0,
         {"../d0/klasse-1.html", "", "../d0/mannschaft-1-1.html", "", "", "", ""}},
        {"d0/tabelle.html",
         0,
         3,
         {"../d0/klasse-2.html", "", "../d0/mannschaft-1-2.html", "", "", "", ""}},
        {"d0/begegnungen-dg2.html",
         0,
         0,
         {"../d0/klasse-1.html", "../d0/mannschaft-2-1.html", "../d0/mannschaft-1-1.html", ""}},
        {"d0/ringschnitte.html",
         0,
         1,
         {"", "../d0/mannschaft-2-1.html", "../d0/klasse-1.html", "", ""}},
        {"d0/einzel.html", 0, 0, {"", "../schuetzen/12-1.html", "../d0/verein-1.html", "", "", ""}},
        {"d0/klasse-1.html",
         1,
         0,
         {"../d0/begegnungen-dg1.html", "../d0/mannschaft-1-1.html", "../d0/mannschaft-2-1.html",
          "", ""}},
        {"d0/verein-2.html", 0, 0, {"", "../schuetzen/21-2.html", "", ""}},
        {"d0/mannschaft-1-1.html",
         2,
         0,
         {"../d0/begegnungen-dg1.html", "../d0/mannschaft-2-1.html", "", "../schuetzen/11-1.html",
          ""}},
        {"schuetzen/11-1.html",
         0,
         0,
         {"../d0/begegnungen-dg1.html", "", "../d0/mannschaft-1-1.html", "../d0/klasse-1.html", "",
          "", "", "", ""}},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(std::string(fall.datei) + " Zeile " + std::to_string(fall.zeile));
        const auto verweise = test::ZellverweiseLesen(Seite(fall.datei));
        ASSERT_GT(verweise.size(), fall.tabelle);
        ASSERT_GT(verweise[fall.tabelle].size(), fall.zeile);
        EXPECT_EQ(verweise[fall.tabelle][fall.zeile], fall.verweise);
    }
    EXPECT_NE(
        Seite("d0/tabelle-dg2.html")
            .find("<p><a href=\"../d0/begegnungen-dg2.html\">Begegnungen Durchgang 2</a></p>"),
        std::string::npos);
    // Up from a card to its club.
    EXPECT_NE(Seite("schuetzen/21-2.html")
                  .find("<li><a href=\"../d0/verein-2.html\">SG &quot;Nord&quot; &lt;&amp;&gt; "
                        "&#39;Kugel&#39;</a></li><li aria-current=\"page\">"),
              std::string::npos);
}

// Two shooters of one club with the same name: the rankings cannot tell them apart and link
// neither, the club's list tells them by pass number. A club's site links only its pages.
TEST_F(Webseite, MehrdeutigeNamenFuehrenNirgendwohin) {
    ASSERT_TRUE(t.z.db.Ausfuehren("UPDATE Schuetzen SET Name='Tell, Anna' WHERE Passnr=12;"));
    ASSERT_EQ(Schreiben().ausgang, Ausgang::Geschrieben);
    const auto einzel = Seite("d0/einzel.html");
    const auto verweise = test::ZellverweiseLesen(einzel)[0];
    const auto zeilen = test::SeitentabellenLesen(einzel)[0].zeilen;
    ASSERT_EQ(zeilen.size(), 3u);
    for (std::size_t z = 0; z < zeilen.size(); ++z)
        EXPECT_EQ(verweise[z][1], zeilen[z][1] == "Tell, Anna" ? "" : "../schuetzen/21-2.html")
            << zeilen[z][1];
    const auto verein = test::ZellverweiseLesen(Seite("d0/verein-1.html"))[0];
    ASSERT_EQ(verein.size(), 2u);
    std::set<std::string> karten = {verein[0][1], verein[1][1]};
    EXPECT_EQ(karten, (std::set<std::string>{"../schuetzen/11-1.html", "../schuetzen/12-1.html"}));

    ASSERT_EQ(Schreiben(2).ausgang, Ausgang::Geschrieben);
    const auto klasse = test::ZellverweiseLesen(Seite("d0/klasse-1.html"));
    EXPECT_EQ(klasse[0][0], (std::vector<std::string>{"", "", "", "", "", ""}));
    EXPECT_EQ(klasse[0][1][1], "../d0/mannschaft-2-1.html");
    EXPECT_EQ(klasse[1][0][0], "") << "keine Seite der Begegnungen";
}

// From the start page every page of the site is at most three links away, for the whole season
// and for a club's.
TEST_F(Webseite, JedeSeiteHoechstensDreiKlicksVomIndex) {
    for (const auto verein : {std::optional<long long>(), std::optional<long long>(2)}) {
        fs::remove_all(ziel);
        ASSERT_EQ(Schreiben(verein).ausgang, Ausgang::Geschrieben);
        std::map<std::string, int> tiefe = {{"index.html", 0}};
        for (std::vector<std::string> ebene = {"index.html"}; !ebene.empty();) {
            std::vector<std::string> naechste;
            for (const auto& datei : ebene)
                for (auto verweis : test::Verweise(Seite(datei))) {
                    verweis = verweis.substr(0, verweis.find('#'));
                    const auto seite = (fs::path(datei).parent_path() / verweis)
                                           .lexically_normal()
                                           .generic_string();
                    if (seite.ends_with(".html") && tiefe.emplace(seite, tiefe[datei] + 1).second)
                        naechste.push_back(seite);
                }
            ebene = std::move(naechste);
        }
        for (const auto& datei : test::Dateien(ziel)) {
            if (!datei.ends_with(".html"))
                continue;
            ASSERT_TRUE(tiefe.count(datei)) << datei << " ist vom Index aus nicht erreichbar";
            EXPECT_LE(tiefe[datei], 3) << datei;
        }
    }
}

TEST_F(Webseite, JederVerweisFuehrtZuEinerGeschriebenenSeite) {
    ASSERT_EQ(Schreiben().ausgang, Ausgang::Geschrieben);
    const auto dateien = test::Dateien(ziel);
    EXPECT_EQ(dateien, (std::vector<std::string>{".zsf-webseite",
                                                 "d0/begegnungen-dg1.html",
                                                 "d0/begegnungen-dg2.html",
                                                 "d0/begegnungen-dg3.html",
                                                 "d0/daten.json",
                                                 "d0/einbetten-klasse-1.html",
                                                 "d0/einbetten-klasse-2.html",
                                                 "d0/einbetten-verein-1.html",
                                                 "d0/einbetten-verein-2.html",
                                                 "d0/einzel-klasse-1.html",
                                                 "d0/einzel-klasse-2.html",
                                                 "d0/einzel.html",
                                                 "d0/index.html",
                                                 "d0/klasse-1.html",
                                                 "d0/klasse-2.html",
                                                 "d0/mannschaft-1-1.html",
                                                 "d0/mannschaft-1-2.html",
                                                 "d0/mannschaft-2-1.html",
                                                 "d0/neu.atom",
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
    // The scripts are loaded, not linked.
    const auto seiten = std::count_if(dateien.begin(), dateien.end(), [](const std::string& d) {
        return d != ".zsf-webseite" && !d.ends_with(".js");
    });
    for (const auto& datei : dateien) {
        if (datei == ".zsf-webseite" || datei.ends_with(".ics") || datei.ends_with(".js") ||
            datei.ends_with(".atom") || datei.ends_with(".json"))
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
        // And the script of the search, which loads the index once the field is used and
        // without which the field leads to the list; a page to embed has neither.
        const std::string wurzel = stil.substr(0, stil.size() - 8);
        const bool eingebettet = datei.find("/einbetten-") != std::string::npos;
        EXPECT_EQ(html.find("<script src=\"" + wurzel + "suche.js\" defer=\"defer\"></script>") ==
                      std::string::npos,
                  eingebettet)
            << datei;
        EXPECT_EQ(html.find("suche-index.js"), std::string::npos) << datei;
        EXPECT_EQ(html.find("<form class=\"suche\" role=\"search\" action=\"" + wurzel +
                            "suche.html\"><label for=\"suchfeld\">Suchen</label><input "
                            "type=\"search\" id=\"suchfeld\" name=\"q\"") == std::string::npos,
                  eingebettet)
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
    } arten[] = {{"index.html", 2},
                 {"d0/index.html", 2},
                 {"d0/tabelle.html", 1},
                 {"d0/begegnungen-dg2.html", 1},
                 {"d0/ringschnitte.html", 1},
                 {"d0/einzel.html", 1},
                 {"d0/klasse-1.html", 2},
                 {"d0/verein-2.html", 1},
                 {"d0/mannschaft-1-1.html", 4},
                 {"schuetzen/11-1.html", 1},
                 {"suche.html", 0},
                 {"d0/einbetten-klasse-1.html", 2},
                 {"d0/einbetten-verein-2.html", 1}};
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
    EXPECT_NE(liste.find("\"><a href=\"d0/mannschaft-2-1.html\">" + team +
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
    // Names too long for a phone are cut beside the lines; the values below the charts name
    // every team whole.
    for (const char* erwartet :
         {"<div class=\"diagramm\"><svg", "<title>Tabellenverlauf Kreisliga</title>",
          ">Ringschnitt</text>", ">SG &quot;Nord&quot; &lt;\u2026</text>",
          "<details><summary>Werte: Platz je Durchgang</summary>",
          "<tr><th scope=\"row\">SG &quot;Nord&quot; &lt;&amp;&gt; &#39;Kugel&#39; "
          "I</th><td>2</td><td>2</td><td>1</td></tr>",
          "<details><summary>Werte: Ringschnitt je Durchgang</summary>"})
        EXPECT_NE(klasse.find(erwartet), std::string::npos) << erwartet;
    // A class without results has no values to open.
    const auto ohne = Seite("d0/klasse-2.html");
    EXPECT_NE(ohne.find(">Noch keine Ergebnisse.</text>"), std::string::npos);
    EXPECT_EQ(ohne.find("Werte: Ringschnitt"), std::string::npos);

    const auto v = MitVergleichsbasisVergleichen(t.z.db, t.z.zsfl_intdat.dbpfad);
    ASSERT_TRUE(v.fehler.empty()) << v.fehler;
    ASSERT_FALSE(v.aenderungen.empty());
    // The overview's headlines: the new leader, what came and what moved.
    const auto index = Seite("index.html");
    EXPECT_NE(index.find("<section class=\"neuigkeiten\">\n<h2>Was ist neu?</h2>\n<p>Datenstand "
                         "01.12.2026</p>\n<ul class=\"schlagzeilen\">\n<li>Kreisliga: neuer "
                         "Tabellenf\u00fchrer " +
                         HtmlText(MschName(t.z, 2, 1)) + " (vorher " +
                         HtmlText(MschName(t.z, 1, 1)) +
                         ")</li>\n<li>Neue Mannschaftsergebnisse: 2</li>\n<li>Ge\u00e4nderte "
                         "Tabellenpl\u00e4tze: 2</li>\n</ul>\n<p><a href=\"neu.html\">"),
              std::string::npos)
        << index;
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
    EXPECT_NE(Seite("index.html")
                  .find("<h2>Was ist neu?</h2>\n<p>Die Vergleichsbasis gehört zu einer anderen "
                        "Liga.</p>\n<p><a href=\"neu.html\">"),
              std::string::npos);
}

TEST_F(Webseite, NurDieSeitenEinesVereinsUndDieTabellenSeinerKlassen) {
    const auto e = Schreiben(2);
    ASSERT_EQ(e.ausgang, Ausgang::Geschrieben) << e.meldung;
    EXPECT_EQ(test::Dateien(ziel),
              (std::vector<std::string>{
                  ".zsf-webseite", "d0/einbetten-klasse-1.html", "d0/einbetten-verein-2.html",
                  "d0/index.html", "d0/klasse-1.html", "d0/mannschaft-2-1.html",
                  "d0/termine-klasse-1.ics", "d0/termine-mannschaft-2-1.ics",
                  "d0/termine-verein-2.ics", "d0/verein-2.html", "index.html",
                  "schuetzen/21-2.html", "stil.css", "suche-index.js", "suche.html", "suche.js"}));
    // The overview shows the club's class alone, without the pages of the round; its names link
    // the club's team.
    EXPECT_EQ(
        test::Verweise(Seite("d0/index.html")),
        (std::vector<std::string>{"../stil.css", "../d0/index.html", "../index.html",
                                  "klasse-1.html", "../d0/mannschaft-2-1.html",
                                  "../d0/mannschaft-2-1.html", "klasse-1.html", "verein-2.html"}));
    const auto index = Seite("index.html");
    EXPECT_EQ(test::SeitentabellenLesen(index).size(), 2u);
    EXPECT_NE(index.find("<h3><a href=\"d0/klasse-1.html\">Kreisliga</a></h3>"), std::string::npos);
    EXPECT_NE(index.find("<h4>Ergebnisse Durchgang 2</h4>"), std::string::npos);
    EXPECT_EQ(index.find("Bezirksliga"), std::string::npos);
    // The class stands after the last round with results, as on the whole site: round 3 has
    // none yet.
    const auto ganz = t.verzeichnis / "ganz";
    ASSERT_EQ(WebseiteSchreiben(t.z, ganz, std::nullopt, {}).ausgang, Ausgang::Geschrieben);
    EXPECT_EQ(test::SeitentabellenLesen(Seite("d0/klasse-1.html")),
              test::SeitentabellenLesen(test::DateiLesen(ganz / "d0/klasse-1.html")));
    EXPECT_NE(Seite("d0/klasse-1.html").find("bis einschl. Durchgang 2"), std::string::npos);
    // Its team's page shows all the whole site shows, line-ups included.
    const auto mannschaft = test::SeitentabellenLesen(Seite("d0/mannschaft-2-1.html"));
    EXPECT_EQ(mannschaft.size(), 4u);
    EXPECT_EQ(mannschaft,
              test::SeitentabellenLesen(test::DateiLesen(ganz / "d0/mannschaft-2-1.html")));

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
    EXPECT_EQ(test::Dateien(ziel), (std::vector<std::string>{".zsf-webseite",
                                                             "d0/eigene.html",
                                                             "d0/einbetten-klasse-1.html",
                                                             "d0/einbetten-klasse-2.html",
                                                             "d0/einbetten-verein-1.html",
                                                             "d0/index.html",
                                                             "d0/klasse-1.html",
                                                             "d0/klasse-2.html",
                                                             "d0/mannschaft-1-1.html",
                                                             "d0/mannschaft-1-2.html",
                                                             "d0/termine-klasse-1.ics",
                                                             "d0/termine-mannschaft-1-1.ics",
                                                             "d0/termine-verein-1.ics",
                                                             "d0/verein-1.html",
                                                             "index.html",
                                                             "notizen.txt",
                                                             "schuetzen/11-1.html",
                                                             "schuetzen/12-1.html",
                                                             "stil.css",
                                                             "suche-index.js",
                                                             "suche.html",
                                                             "suche.js"}));
    EXPECT_TRUE(fs::exists(t.verzeichnis / "draussen.html"));
    const auto dateiliste = Seite(".zsf-webseite");
    EXPECT_EQ(dateiliste.substr(0, dateiliste.find("#stand ")),
              "# Zsfergebnisse: Dateien der exportierten Webseite\nstil.css\nsuche.js\nindex.html\n"
              "d0/index.html\n"
              "d0/klasse-1.html\nd0/klasse-2.html\nd0/mannschaft-1-1.html\nd0/mannschaft-1-2.html\n"
              "d0/verein-1.html\nd0/termine-klasse-1.ics\nd0/termine-mannschaft-1-1.ics\n"
              "d0/termine-verein-1.ics\nd0/einbetten-klasse-1.html\nd0/einbetten-klasse-2.html\n"
              "d0/einbetten-verein-1.html\nschuetzen/12-1.html\n"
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
    EXPECT_EQ(gleich.meldung, "Die Webseite mit 28 Seiten steht im Ordner " + ziel.string() +
                                  ": 0 Seiten neu, 28 unver\xE4ndert.");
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
    const auto schreiben = [&](std::optional<long long> verein, int& meldungen,
                               const Veroeffentlichungsregeln& regeln = {}) {
        Programmzustand eigener(t.z.plattform);
        ZustandUebernehmen(eigener, t.z);
        meldungen = 0;
        return WebseiteSchreiben(
            eigener, ziel, verein, [&](int, int) { return ++meldungen > 0; }, regeln);
    };
    const auto frisch = [&](std::optional<long long> verein,
                            const Veroeffentlichungsregeln& regeln) {
        const auto vergleich = t.verzeichnis / "frisch";
        fs::remove_all(vergleich);
        Programmzustand eigener(t.z.plattform);
        ZustandUebernehmen(eigener, t.z);
        EXPECT_EQ(WebseiteSchreiben(eigener, vergleich, verein, {}, regeln).ausgang,
                  Ausgang::Geschrieben);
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
    EXPECT_EQ(gleich.meldung, "Die Webseite mit 28 Seiten steht im Ordner " + ziel.string() +
                                  ": 0 Seiten neu, 28 unver\xE4ndert.");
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
        Veroeffentlichungsregeln regeln = {};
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
        {"die Vornamen gek\xFCrzt", [] {}, std::nullopt, false, {.kurzeVornamen = true}},
        {"ein Sch\xFCtze ausgelassen", [] {}, std::nullopt, false, {.ausgelassen = {11}}},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.was);
        fall.aendern();
        const auto e = schreiben(fall.verein, meldungen, fall.regeln);
        if (fall.fremd) {
            EXPECT_EQ(e.ausgang, Ausgang::Fehler);
            fs::remove(ziel / "d0/verein-1.html");
            ASSERT_EQ(schreiben(fall.verein, meldungen, fall.regeln).ausgang, Ausgang::Geschrieben);
        } else {
            ASSERT_EQ(e.ausgang, Ausgang::Geschrieben) << e.meldung;
        }
        EXPECT_GT(meldungen, 1);
        std::map<std::string, std::string> inhalte;
        for (const auto& datei : test::Dateien(ziel))
            if (datei != ".zsf-webseite")
                inhalte[datei] = test::DateiLesen(ziel / datei);
        EXPECT_EQ(inhalte, frisch(fall.verein, fall.regeln));
        // And once more without a change: nothing to build.
        EXPECT_EQ(schreiben(fall.verein, meldungen, fall.regeln).ausgang, Ausgang::Geschrieben);
        EXPECT_EQ(meldungen, 1);
    }
}

TEST_F(Webseite, ZielOhneSchreibrechtMeldetUndSchreibtNichts) {
    test::DateiSchreiben(t.verzeichnis / "datei", "x");
    const auto gesperrt = t.verzeichnis / "gesperrt";
    fs::create_directory(gesperrt);
    // Reading and entering stay allowed, so only writing can fail.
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
    // The three refusals differ in their message: the target is a file, it cannot be created, or
    // it exists but cannot be written to.
    for (const auto& fall : faelle) {
        const auto e = WebseiteSchreiben(t.z, fall.ziel, std::nullopt, {});
        EXPECT_EQ(e.ausgang, Ausgang::Fehler);
        EXPECT_EQ(e.meldung, fall.meldung);
    }
    // Write permission is given back so that the folder can be removed after the test.
    fs::permissions(gesperrt, fs::perms::owner_all);
    EXPECT_TRUE(fs::is_empty(gesperrt));
    // The file that stood in the way must keep its content.
    EXPECT_EQ(test::DateiLesen(t.verzeichnis / "datei"), "x");
}

// The card pages are written beside the others, so the counts may jump; they never go back.
TEST_F(Webseite, FortschrittZaehltSeitenUndKannAnhalten) {
    std::vector<int> gemeldet;
    const auto e = WebseiteSchreiben(t.z, ziel, 2, [&](int fertig, int gesamt) {
        EXPECT_EQ(gesamt, 13) << "mit den drei Kalendern, der Suche, ihrem Index zwei Seiten zum "
                                 "Einbetten und einer Mannschaftsseite";
        EXPECT_GE(fertig, gemeldet.empty() ? 0 : gemeldet.back());
        gemeldet.push_back(fertig);
        return fertig < 2;
    });
    EXPECT_EQ(e.ausgang, Ausgang::Abgebrochen);
    EXPECT_GE(e.seiten, 2);
    EXPECT_LT(e.seiten, 13);
    EXPECT_EQ(e.meldung, "Der Export der Webseite wurde nach " + std::to_string(e.seiten) +
                             " von 13 Seiten abgebrochen.");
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
        const auto inhalt =
            seite.bauen ? seite.bauen(eigener)
                        : seite.fortschreiben(eigener, test::DateiLesen(ziel / seite.datei));
        EXPECT_TRUE(test::DateiLesen(ziel / seite.datei) == inhalt) << seite.datei;
        arten.insert(seite.datei.substr(0, seite.datei.find_first_of("-0123456789.", 3)));
    }
    EXPECT_TRUE(arten.count("schuetzen/") && arten.count("d0/klasse") && arten.count("d0/verein"))
        << "Karten, Klassen und Vereine";
}

TEST_F(Webseite, NameVonEinemMegabyteBleibtGanz) {
    const std::string name(1 << 20, '\xE4');
    // The "<" at the very end has to be escaped, so the check covers the last character of the
    // name as well.
    t.z.db.Ausfuehren("UPDATE Schuetzen SET Name = '" + name + "<' WHERE Passnr = 11;");
    const auto e = Schreiben(1);
    ASSERT_EQ(e.ausgang, Ausgang::Geschrieben) << e.meldung;
    // One byte E4 in Windows-1252 is two bytes in UTF-8, so the expected text is twice as long as
    // the stored name.
    std::string erwartet;
    for (int i = 0; i < (1 << 20); ++i)
        erwartet += "\u00e4";
    const auto tabellen = test::SeitentabellenLesen(Seite("d0/verein-1.html"));
    ASSERT_EQ(tabellen.size(), 1u);
    bool gefunden = false;
    // Looks through every cell, so the test does not depend on the row or column in which the
    // shooter appears.
    for (const auto& zeile : tabellen[0].zeilen)
        for (const auto& zelle : zeile)
            gefunden = gefunden || zelle == erwartet + "<";
    EXPECT_TRUE(gefunden);
}

} // namespace
} // namespace zsf
