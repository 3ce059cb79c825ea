/*
 * Checks the calendar export, first as iCalendar text and then as the .ics files of the web site.
 * The fixture builds a season of two classes; its Schreiben turns a choice of matches into text,
 * keeps that in ics, writes it to a file and reads it back through the test parser. So a test can
 * compare parsed events and also look at the raw lines. The last test exports the site twice into
 * one folder with changed dates in between and compares what the two runs left there.
 */
#include "auswertung/plausibilitaet.h"
#include "export/kalender.h"
#include "export/webseite.h"
#include "storage/cp1252.h"
#include "storage/feldtext.h"
#include "support/kalender_lesen.h"
#include "support/testzustand.h"
#include "support/webseite_lesen.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zsf {
namespace {

namespace fs = std::filesystem;

// ZweiVereineSaison (Kreisliga on 01.10. and 15.10.) and a Bezirksliga of SV Tell II against
// SG Nord I: round 1 with a time, round 2 with a date no one can read, round 3 without one, and
// a row for a team that sits out.
void Saison(test::Saisonbauer& s) {
    test::ZweiVereineSaison(s);
    s.Klasse(0, 2, "Bezirksliga", 3)
        .Mannschaft(0, 2, 1, 1, 2)
        .Mannschaft(0, 2, 2, 2, 1)
        .Termin(0, 2, 1, "Sa., 03.10.2026, 19:30 Uhr")
        .Termin(0, 2, 2, "bald")
        .Termin(0, 2, 3, "")
        .Paarung(0, 2, 1, 1, 2, 2, 1)
        .Paarung(0, 2, 1, 0, 0, 1, 2)
        .Paarung(0, 2, 2, 2, 1, 1, 2)
        .Paarung(0, 2, 3, 1, 2, 2, 1);
}

class Kalenderexport : public ::testing::Test {
protected:
    void SetUp() override {
        t.Saison(Saison);
        // The date goes straight into the raw competition record. The tests find it again as
        // DTSTAMP:20261201T000000Z, so the expected text does not depend on the day they run.
        FeldSchreiben(t.z.stammdaten.wettkampfdaten.bytes + _wettkampfdaten::kDatenstandOffset, 20,
                      "01.12.2026");
    }

    // Each call overwrites both ics and termine.ics. Checks on the raw text must therefore come
    // before the next call.
    test::Kalenderdatei Schreiben(const std::string& name, const Terminauswahl& auswahl) {
        const auto datei = t.verzeichnis / "termine.ics";
        ics = IcsText(KalenderLesen(t.z, 0), name, auswahl);
        test::DateiSchreiben(datei, ics);
        return test::KalenderLesen(datei);
    }
    std::string Seite(const std::string& datei) { return test::DateiLesen(ziel / datei); }

    test::TestZustand t;
    std::string ics;
    // Initialised from t, so it has to stay declared after it: members are set up in the order of
    // their declaration.
    fs::path ziel = t.verzeichnis / "seite";
};

// Every line ends in CRLF and holds at most 75 octets; a folded line goes on after a blank.
void ZeilenPruefen(const std::string& ics) {
    // A failed ASSERT leaves only this function; the test that called it goes on.
    ASSERT_TRUE(ics.ends_with("END:VCALENDAR\r\n"));
    std::size_t anfang = 0;
    while (anfang < ics.size()) {
        const auto ende = ics.find("\r\n", anfang);
        ASSERT_NE(ende, std::string::npos);
        const auto zeile = ics.substr(anfang, ende - anfang);
        // Counts bytes of UTF-8 without the line end, so an umlaut takes two of the 75.
        EXPECT_LE(zeile.size(), 75u) << zeile;
        EXPECT_EQ(zeile.find('\n'), std::string::npos) << zeile;
        anfang = ende + 2;
    }
}

TEST_F(Kalenderexport, EinTerminJeBegegnungMitLesbaremDatum) {
    const auto k = Schreiben("Luftgewehr", [](const Kalendertermin&) { return true; });
    ASSERT_EQ(k.fehler, "");
    EXPECT_EQ(k.name, "Luftgewehr");
    ZeilenPruefen(ics);
    // The order is by class and then by round, not by date: 3 October comes after 15 October. A
    // date without a time becomes an all-day event. The rounds with "bald" and with no date give
    // none, and neither does the row of the team that sits out.
    const std::vector<std::pair<std::string, std::string>> erwartet = {
        {"2026-10-01", "Kreisliga, Durchgang 1: SV Tell I \u2013 SG Nord I"},
        {"2026-10-15", "Kreisliga, Durchgang 2: SG Nord I \u2013 SV Tell I"},
        {"2026-10-03T19:30:00", "Bezirksliga, Durchgang 1: SV Tell II \u2013 SG Nord I"},
    };
    ASSERT_EQ(k.ereignisse.size(), erwartet.size());
    for (std::size_t i = 0; i < erwartet.size(); ++i) {
        EXPECT_EQ(k.ereignisse[i].start, erwartet[i].first);
        EXPECT_EQ(k.ereignisse[i].summary, erwartet[i].second);
    }
    // The test parser joins the categories with "|"; in the file they are separated by commas.
    EXPECT_EQ(k.ereignisse[2].kategorien, "Luftgewehr|Bezirksliga");
    // An all-day start needs VALUE=DATE. The start with a time has no Z and no zone, which
    // iCalendar reads as local time wherever the calendar is opened.
    for (const char* zeile : {"VERSION:2.0\r\n", "PRODID:", "DTSTAMP:20261201T000000Z\r\n",
                              "DTSTART;VALUE=DATE:20261001\r\n", "DTSTART:20261003T193000\r\n"})
        EXPECT_NE(ics.find(zeile), std::string::npos) << zeile;

    EXPECT_EQ(Schreiben("SG Nord", TermineDesVereins(2)).ereignisse.size(), 3u);
    const auto klasse = Schreiben("Bezirksliga", TermineDerKlasse("Bezirksliga"));
    ASSERT_EQ(klasse.ereignisse.size(), 1u);
    // The same match must carry the same UID in every calendar, or someone who subscribes to both
    // the club and the class would hold two unrelated events.
    EXPECT_EQ(klasse.ereignisse[0].uid, k.ereignisse[2].uid) << "ein Termin, eine UID";
    std::set<std::string> uids;
    for (const auto& e : k.ereignisse)
        uids.insert(e.uid);
    EXPECT_EQ(uids.size(), 3u);
}

TEST_F(Kalenderexport, FeindlicheNamenMaskiertUndGefaltet) {
    std::string verein;
    // One turn adds 21 bytes, so ten turns give 210. The cut to 200 leaves nine full pieces and 11
    // bytes more, and the name ends right after a backslash, the character that starts an escape.
    while (verein.size() < 200)
        verein += "Sch\xFCtzen, \\Tell; \"\xC4\" ";
    verein.resize(200);
    t.z.db.Ausfuehren("UPDATE Vereine_gau SET Name = ? WHERE Nummer = 1;", nullptr, {verein});
    t.z.db.Ausfuehren("UPDATE Mschklassen SET Klname = 'Liga; A, \\West\r\nzwei' WHERE Nr = 1;");
    const auto k = Schreiben(verein, TermineDesVereins(1));
    ASSERT_EQ(k.fehler, "");
    ZeilenPruefen(ics);
    EXPECT_EQ(k.name, Utf8(verein));
    ASSERT_EQ(k.ereignisse.size(), 3u);
    // The parser gives the line break inside the class name back as "|", so CR LF must have been
    // written as one escaped break.
    EXPECT_EQ(k.ereignisse[0].summary,
              "Liga; A, \\West|zwei, Durchgang 1: " + Utf8(verein) + " I \u2013 SG Nord I");
    // The parser splits the categories at escaped commas as well: the line as written.
    for (const char* zeile : {"\r\nSUMMARY:Liga\\; A\\, \\\\West\\nzwei\\, Durchgang 1",
                              "\r\nCATEGORIES:Luftgewehr,Liga\\; A\\, \\\\West\\nzwei\r\n"})
        EXPECT_NE(ics.find(zeile), std::string::npos) << zeile;
}

TEST_F(Kalenderexport, UnlesbaresDatumFehltUndWirdGenannt) {
    const auto k = Schreiben("Bezirksliga", TermineDerKlasse("Bezirksliga"));
    ASSERT_EQ(k.ereignisse.size(), 1u) << "nur Durchgang 1";
    std::vector<Befund> unlesbar;
    // The check may report other findings for this season too, so only those about dates are
    // collected.
    for (const auto& b : PlausibilitaetPruefen(t.z.db))
        if (b.art == "Unlesbares Datum")
            unlesbar.push_back(b);
    // An empty date counts as not yet set and is no finding; only "bald" in round 2 is reported.
    ASSERT_EQ(unlesbar.size(), 1u) << "kein Befund für den Durchgang ohne Datum";
    EXPECT_EQ(unlesbar[0].schwere, Schwere::Hinweis);
    EXPECT_EQ(unlesbar[0].klasse, "Bezirksliga");
    EXPECT_EQ(unlesbar[0].durchgang, 2);
    EXPECT_NE(unlesbar[0].satz.find("\"bald\""), std::string::npos) << unlesbar[0].satz;
}

TEST_F(Kalenderexport, WebseiteSchreibtUndVerweistUndErsetztDieKalender) {
    const auto e = WebseiteSchreiben(t.z, ziel, std::nullopt, {});
    ASSERT_EQ(e.ausgang, Webseitenergebnis::Ausgang::Geschrieben) << e.meldung;
    // In the names of the team files the club comes first and then the team: 1-2 is SV Tell II.
    const std::vector<std::string> kalender = {
        "d0/termine-klasse-1.ics",       "d0/termine-klasse-2.ics",
        "d0/termine-mannschaft-1-1.ics", "d0/termine-mannschaft-1-2.ics",
        "d0/termine-mannschaft-2-1.ics", "d0/termine-verein-1.ics",
        "d0/termine-verein-2.ics"};
    // The list the export keeps of its own files. The second run below must take the dropped
    // calendars off it as well.
    const auto liste = Seite(".zsf-webseite");
    for (const auto& datei : kalender) {
        EXPECT_TRUE(fs::is_regular_file(ziel / datei)) << datei;
        EXPECT_NE(liste.find(datei), std::string::npos) << datei;
    }
    const auto verweise = [&](const std::string& seite) {
        std::vector<std::string> ics;
        for (const auto& v : test::Verweise(Seite(seite)))
            if (v.ends_with(".ics"))
                ics.push_back(v);
        return ics;
    };
    EXPECT_EQ(verweise("d0/klasse-2.html"), std::vector<std::string>{"termine-klasse-2.ics"});
    EXPECT_EQ(verweise("d0/verein-1.html"), std::vector<std::string>{"termine-verein-1.ics"});
    EXPECT_NE(Seite("d0/klasse-2.html").find(">Termine abonnieren</a>"), std::string::npos);
    const auto mannschaft = [&](const char* datei) {
        std::vector<std::string> summaries;
        for (const auto& e : test::KalenderLesen(ziel / "d0" / datei).ereignisse)
            summaries.push_back(e.summary);
        return summaries;
    };
    EXPECT_EQ(mannschaft("termine-mannschaft-1-2.ics"),
              std::vector<std::string>{"Bezirksliga, Durchgang 1: SV Tell II \u2013 SG Nord I"});
    EXPECT_EQ(mannschaft("termine-mannschaft-2-1.ics").size(), 3u);
    EXPECT_EQ(mannschaft("termine-mannschaft-1-1.ics").size(), 2u);
    // Has to be read before the second export, which overwrites the file.
    const auto vorher = test::KalenderLesen(ziel / "d0/termine-verein-2.ics");
    ASSERT_EQ(vorher.ereignisse.size(), 3u);
    EXPECT_EQ(vorher.name, "SG Nord (Luftgewehr)");

    // A moved date updates the subscribed event; a class without any readable date loses its
    // calendar, and so does the team that plays only there.
    t.z.db.Ausfuehren("UPDATE Termine SET Termin = '08.10.2026' WHERE Mklnr = 1 AND "
                      "Nr_in_klasse = 1;");
    t.z.db.Ausfuehren("UPDATE Termine SET Termin = 'offen' WHERE Mklnr = 2;");
    const auto wieder = WebseiteSchreiben(t.z, ziel, std::nullopt, {});
    ASSERT_EQ(wieder.ausgang, Webseitenergebnis::Ausgang::Geschrieben) << wieder.meldung;
    const auto nachher = test::KalenderLesen(ziel / "d0/termine-verein-2.ics");
    // Of the three events the one in the Bezirksliga is gone, as that class has no readable date
    // left.
    ASSERT_EQ(nachher.ereignisse.size(), 2u);
    // The UID stays although the date moved, so it must not depend on the date. A subscriber's
    // calendar then moves the event instead of adding a second one.
    EXPECT_EQ(nachher.ereignisse[0].uid, vorher.ereignisse[0].uid);
    EXPECT_EQ(nachher.ereignisse[0].start, "2026-10-08");
    EXPECT_EQ(nachher.ereignisse[1], vorher.ereignisse[1]);
    for (const char* weg : {"d0/termine-klasse-2.ics", "d0/termine-mannschaft-1-2.ics"}) {
        EXPECT_FALSE(fs::exists(ziel / weg)) << weg;
        EXPECT_EQ(Seite(".zsf-webseite").find(weg), std::string::npos) << weg;
    }
    // The link has to go together with the file, or the page would point to nothing.
    EXPECT_TRUE(verweise("d0/klasse-2.html").empty());
}

} // namespace
} // namespace zsf
