/*
 * Writes one demo season, imports it once for the whole suite and then questions the resulting
 * database with SQL. The tests check amounts, value ranges and links between the tables, and
 * recompute derived values such as team scores and match points from the rows they rest on.
 * SetUpTestSuite must have written and read the file before a test can say anything, so SetUp
 * stops each test if that failed. The tests share this state, so none of them may change the
 * database.
 */
#include "auswertung/klassenverlauf.h"
#include "auswertung/plausibilitaet.h"
#include "beispiel/beispielsaison.h"
#include "standings/msch_tabellen_berechnen.h"
#include "storage/ergebnisdatei.h"
#include "support/testzustand.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <tuple>

namespace zsf {
namespace {

// The demo season of size 1, imported as a user would import it.
class SaisondatenTest : public ::testing::Test {
protected:
    // Runs once before the first test, as writing and importing the season for each test would
    // repeat the same work. The two results are kept in flags that SetUp checks; if writing fails,
    // the import is skipped.
    static void SetUpTestSuite() {
        zustand_ = std::make_unique<test::TestZustand>();
        const auto datei = zustand_->verzeichnis / "demo.zsf";
        geschrieben_ = BeispielsaisonSchreiben(datei, 1, 1);
        eingelesen_ = geschrieben_ && ErgebnisdateiEinlesen(zustand_->z, datei);
    }
    static void TearDownTestSuite() { zustand_.reset(); }

    // A failed assertion here makes GoogleTest skip the test body, so no query runs on a season
    // that was not imported.
    void SetUp() override {
        ASSERT_TRUE(geschrieben_);
        ASSERT_TRUE(eingelesen_);
    }

    static Abfrageergebnis Abfragen(const std::string& sql) { return zustand_->z.db.Abfragen(sql); }
    static long long Zahl(const std::string& sql) { return Abfragen(sql).Zahl(0, 0); }

    static std::unique_ptr<test::TestZustand> zustand_;
    static bool geschrieben_;
    static bool eingelesen_;
};

std::unique_ptr<test::TestZustand> SaisondatenTest::zustand_;
bool SaisondatenTest::geschrieben_ = false;
bool SaisondatenTest::eingelesen_ = false;

// Looks for ü, ö and ä as single Latin-1 bytes. The cast is needed because char may be signed, and
// a negative value would never equal 0xFC.
bool HatUmlaut(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return b == 0xFC || b == 0xF6 || b == 0xE4;
    });
}

// "dd.mm.yyyy" as "yyyymmdd", which compares as text; empty for anything else.
std::string Sortierbar(const std::string& datum) {
    if (datum.size() != 10 || datum[2] != '.' || datum[5] != '.')
        return "";
    // "15.10.2026" becomes "2026" + "10" + "15"; a letter in place of a digit gives the empty
    // text.
    const std::string ziffern = datum.substr(6, 4) + datum.substr(3, 2) + datum.substr(0, 2);
    const bool nurZiffern =
        std::all_of(ziffern.begin(), ziffern.end(), [](char c) { return c >= '0' && c <= '9'; });
    return nurZiffern ? ziffern : "";
}

TEST_F(SaisondatenTest, UmfangEinerGroesseneinheit) {
    EXPECT_EQ(std::string(zustand_->z.stammdaten.gauname).substr(0, 6), "Kreis ");
    const struct {
        const char* tabelle;
        long long von, bis;
    } faelle[] = {
        {"Vereine_gau", 40, 60},       {"Schuetzen", 600, 900}, {"Msch_in_klassen", 150, 220},
        {"Schuetzenerg", 8000, 12500}, {"Disznamen", 3, 4},     {"Wettkampfleiter", 1, 4},
    };
    for (const auto& f : faelle) {
        const long long anzahl = Zahl(std::string("SELECT count(*) FROM ") + f.tabelle + ";");
        EXPECT_GE(anzahl, f.von) << f.tabelle;
        EXPECT_LE(anzahl, f.bis) << f.tabelle;
    }
    // The counts are equal only if no pass number occurs twice; count(DISTINCT) also leaves out
    // NULL, so a missing number would show as well.
    EXPECT_EQ(Zahl("SELECT count(DISTINCT Passnr) FROM Schuetzen;"),
              Zahl("SELECT count(*) FROM Schuetzen;"));
    EXPECT_EQ(Zahl("SELECT count(DISTINCT Name) FROM Vereine_gau;"),
              Zahl("SELECT count(*) FROM Vereine_gau;"));
}

TEST_F(SaisondatenTest, DisziplinenMitLeiternRingwertenUndLetztemDurchgang) {
    const auto disziplinen =
        Abfragen("SELECT Nr, WklNr, Zehntelflag, Mklindex + Vereinsindex, Kampfindex, "
                 "SortEErgMinAnzErg, SortEErgMinRinge FROM Disznamen;");
    int mitZehnteln = 0;
    for (int i = 0; i < disziplinen.Zeilen(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(disziplinen.Int(i, 0), i);
        EXPECT_EQ(disziplinen.Int(i, 3), 0);
        EXPECT_EQ(disziplinen.Int(i, 5), 1);
        EXPECT_EQ(disziplinen.Int(i, 6), 1);
        const auto leiter = Abfragen("SELECT Name, Fax, Mail FROM Wettkampfleiter WHERE Nr=\"" +
                                     disziplinen.Text(i, 1) + "\";");
        ASSERT_EQ(leiter.Zeilen(), 1);
        for (int c = 0; c < 3; ++c)
            EXPECT_FALSE(leiter.Text(0, c).empty());

        const std::string disz = std::to_string(i);
        // The demo opens on the latest round with results.
        const long long letzteRunde =
            Zahl("SELECT max(Ergnr) FROM Mscherg WHERE Disznr=" + disz + ";");
        EXPECT_GT(letzteRunde, 1);
        // The stored index counts from 0 and rounds count from 1: if the latest round is 9, the
        // index is 8.
        EXPECT_EQ(disziplinen.Zahl(i, 4), letzteRunde - 1);
        EXPECT_EQ(Zahl("SELECT max(Ergnr) FROM Schuetzenerg WHERE Disznr=" + disz + ";"),
                  letzteRunde);
        // Scores are in tenths, so a remainder after division by 10 is a fraction of a ring: 3795
        // is 379.5. Disciplines without the flag must have none.
        const long long gebrochen = Zahl(
            "SELECT count(*) FROM Schuetzenerg WHERE Ringerg % 10 <> 0 AND Disznr=" + disz + ";");
        if (disziplinen.Int(i, 2) == 1) {
            ++mitZehnteln;
            EXPECT_GT(gebrochen, 0);
        } else {
            EXPECT_EQ(disziplinen.Int(i, 2), 0);
            EXPECT_EQ(gebrochen, 0);
            EXPECT_EQ(Zahl("SELECT count(*) FROM Mscherg WHERE Ringerg % 10 <> 0 AND Disznr=" +
                           disz + ";"),
                      0);
        }
    }
    // Without this, a season with no scoring in tenths would pass without the first branch ever
    // running.
    EXPECT_GE(mitZehnteln, 1);
}

TEST_F(SaisondatenTest, KlassenSpielplaeneUndTermine) {
    const auto klassen = Abfragen("SELECT Disznr, Nr, AnzahlTermine FROM Mschklassen;");
    ASSERT_GT(klassen.Zeilen(), 0);
    // The data date follows the last match.
    const std::string datenstand = Sortierbar(zustand_->z.stammdaten.wettkampfdaten.datenstand());
    ASSERT_FALSE(datenstand.empty());
    for (int k = 0; k < klassen.Zeilen(); ++k) {
        const std::string wo =
            " WHERE Disznr=" + klassen.Text(k, 0) + " AND Mklnr=" + klassen.Text(k, 1);
        SCOPED_TRACE(wo);
        const long long n = Zahl("SELECT count(*) FROM Msch_in_klassen" + wo + ";");
        EXPECT_GE(n, 5);
        EXPECT_LE(n, 8);
        // An even number of teams needs n - 1 rounds, an odd number n because of the bye, and each
        // is played twice: 6 teams give 10 rounds, 7 give 14.
        EXPECT_EQ(klassen.Zahl(k, 2), n % 2 == 0 ? 2 * (n - 1) : 2 * n);
        EXPECT_EQ(Zahl("SELECT max(Pos_in_mklnr) FROM Msch_in_klassen" + wo + ";"), n);
        const auto termine =
            Abfragen("SELECT Termin FROM Termine" + wo + " ORDER BY Nr_in_klasse;");
        ASSERT_EQ(termine.Zeilen(), klassen.Zahl(k, 2));
        // Starts below any valid date. A date of the wrong form becomes an empty text, which is
        // not greater than the one before, and so fails too.
        std::string vorher;
        for (int t = 0; t < termine.Zeilen(); ++t) {
            const std::string termin = Sortierbar(termine.Text(t, 0));
            EXPECT_GT(termin, vorher) << termine.Text(t, 0);
            EXPECT_LT(termin, datenstand);
            vorher = termin;
        }
        // With an odd count one team sits out each round; no team plays twice in a round.
        EXPECT_EQ(Zahl("SELECT count(*) FROM Gegner" + wo + ";"),
                  klassen.Zahl(k, 2) * ((n + 1) / 2));
        // Each pairing is split into a home row and a guest row, and a team that shows up twice in
        // a round forms a group larger than 1. UNION ALL is needed because UNION would merge the
        // repeats being looked for. The condition v > 0 leaves out the bye.
        EXPECT_EQ(Zahl("SELECT count(*) FROM (SELECT Kampfnr, v, m FROM (SELECT Kampfnr, "
                       "Heimvrnr v, Heimmschnr m FROM Gegner" +
                       wo + " UNION ALL SELECT Kampfnr, Gastvrnr, Gastmschnr FROM Gegner" + wo +
                       ") WHERE v > 0 GROUP BY Kampfnr, v, m HAVING count(*) > 1);"),
                  0);
    }
    EXPECT_EQ(Zahl("SELECT count(*) FROM (SELECT DISTINCT Disznr, Klname FROM Mschklassen);"),
              klassen.Zeilen());
    // In SQL the doubled quote is one apostrophe: at least one class name must contain it.
    EXPECT_GE(Zahl("SELECT count(*) FROM Mschklassen WHERE Klname LIKE '%''%';"), 1);
}

TEST_F(SaisondatenTest, MannschaftsergebnisIstSummeDerBestenWertungen) {
    std::map<std::pair<int, int>, int> wertung; // (discipline, class) -> scores counted
    const auto klassen = Abfragen("SELECT Disznr, Nr, Sortflag, SchuetzenproMannschaftSort, "
                                  "SchuetzenproMannschaftUnsort FROM Mschklassen;");
    // The number of scores that count comes from one of two columns, chosen by Sortflag.
    for (int k = 0; k < klassen.Zeilen(); ++k)
        wertung[{klassen.Int(k, 0), klassen.Int(k, 1)}] =
            klassen.Int(k, 2) > 0 ? klassen.Int(k, 3) : klassen.Int(k, 4);

    using Team = std::tuple<int, int, int, int, int>; // discipline, class, club, team, round
    std::map<Team, std::vector<int>> einzelne;
    const auto erg = Abfragen("SELECT Disznr, Mschklnr, Vrnr, Mschnr, Ergnr, Ringerg FROM "
                              "Schuetzenerg;");
    for (int i = 0; i < erg.Zeilen(); ++i)
        einzelne[{erg.Int(i, 0), erg.Int(i, 1), erg.Int(i, 2), erg.Int(i, 3), erg.Int(i, 4)}]
            .push_back(erg.Int(i, 5));

    const auto msch = Abfragen("SELECT Disznr, Mklnr, Vrnr, Rmschnr, Ergnr, Ringerg FROM Mscherg;");
    ASSERT_GT(msch.Zeilen(), 0);
    // Compared before the loop, since einzelne[team] adds an empty group for a team it does not
    // know.
    EXPECT_EQ(static_cast<std::size_t>(msch.Zeilen()), einzelne.size());
    for (int i = 0; i < msch.Zeilen(); ++i) {
        const Team team{msch.Int(i, 0), msch.Int(i, 1), msch.Int(i, 2), msch.Int(i, 3),
                        msch.Int(i, 4)};
        auto ringe = einzelne[team];
        const auto s = static_cast<std::size_t>(wertung.at({msch.Int(i, 0), msch.Int(i, 1)}));
        std::sort(ringe.begin(), ringe.end(), std::greater<>());
        // With 3 counted scores, 3800, 3750, 3700 and 3600 add up to 11250. A team with fewer
        // scores than that keeps what it has.
        ringe.resize(std::min(ringe.size(), s));
        int summe = 0;
        for (const int r : ringe)
            summe += r;
        EXPECT_EQ(msch.Int(i, 5), summe) << "Zeile " << i;
    }
}

// Not one of the plausibility checks finds an error; the team shooters (Mschflag 1) are the
// ones whose scores make the team score.
TEST_F(SaisondatenTest, OhneUnstimmigkeiten) {
    const auto befunde = PlausibilitaetPruefen(zustand_->z.db);
    EXPECT_EQ(AnzahlFehler(befunde), 0) << (befunde.empty() ? "" : befunde.front().satz);
}

// The course of every class after each round is the team table of that round.
TEST_F(SaisondatenTest, TabellenverlaufIstDieTabelleJedesDurchgangs) {
    auto& z = zustand_->z;
    const auto klassen =
        Abfragen("SELECT Disznr, Nr, Klname FROM Mschklassen ORDER BY Disznr, Nr;");
    std::map<std::pair<int, int>, Klassenverlauf> verlaeufe;
    for (int k = 0; k < klassen.Zeilen(); ++k) {
        auto v = KlassenverlaufBerechnen(z.db, klassen.Int(k, 0), klassen.Text(k, 2));
        ASSERT_TRUE(v);
        verlaeufe.emplace(std::pair(klassen.Int(k, 0), klassen.Int(k, 1)), std::move(*v));
    }
    // With 5 to 8 teams a class has at most 14 rounds, reached with 7 teams (2 * 7) and with 8 (2
    // * (8 - 1)).
    for (const int disznr : {0, 1, 2, 3})
        for (int runde = 1; runde <= 14; ++runde) {
            // Rounds are passed counting from 0. The result lands in msch_tabellen, so it is
            // compared before the next call.
            MschTabellenBerechnen(z, runde - 1, disznr);
            for (const auto& [mklnr, tabelle] : z.msch_tabellen) {
                const auto& v = verlaeufe.at({disznr, mklnr});
                if (runde > v.runden)
                    continue;
                for (std::size_t p = 0; p < tabelle.size(); ++p) {
                    const auto& t = tabelle[p];
                    // Teams are matched by club and team number, so their order within the course
                    // plays no part.
                    const auto m = std::find_if(
                        v.mannschaften.begin(), v.mannschaften.end(),
                        [&t](const auto& m) { return m.vrnr == t.vrnr && m.rmschnr == t.rmschnr; });
                    ASSERT_NE(m, v.mannschaften.end());
                    const auto& s = m->staende.at(static_cast<std::size_t>(runde - 1));
                    EXPECT_EQ(s.platz, static_cast<int>(p) + 1) << disznr << "/" << mklnr;
                    EXPECT_EQ(std::tie(s.pluspunkte, s.minuspunkte, s.ringe, s.ringschnitt),
                              std::tie(t.pluspunkte, t.minuspunkte, t.ringe, t.ringschnitt));
                }
            }
        }
}

TEST_F(SaisondatenTest, PunkteDerPaarungenPassenZuDenRingen) {
    // Joins each pairing with the result of its home team and that of its guest in the same round.
    // Byes find no partner and drop out.
    const auto spiele = Abfragen(
        "SELECT h.Ringerg, h.Pluspunkte, h.Minuspunkte, a.Ringerg, a.Pluspunkte, a.Minuspunkte "
        "FROM Gegner g "
        "JOIN Mscherg h ON h.Disznr=g.Disznr AND h.Mklnr=g.Mklnr AND h.Ergnr=g.Kampfnr AND "
        "h.Vrnr=g.Heimvrnr AND h.Rmschnr=g.Heimmschnr "
        "JOIN Mscherg a ON a.Disznr=g.Disznr AND a.Mklnr=g.Mklnr AND a.Ergnr=g.Kampfnr AND "
        "a.Vrnr=g.Gastvrnr AND a.Rmschnr=g.Gastmschnr;");
    // A lower count would mean a match without a result, a higher one a result stored twice.
    EXPECT_EQ(spiele.Zeilen(), Zahl("SELECT count(*) FROM Gegner WHERE Heimvrnr > 0 AND "
                                    "Gastvrnr > 0;"));
    for (int i = 0; i < spiele.Zeilen(); ++i) {
        const int heim = spiele.Int(i, 0);
        const int gast = spiele.Int(i, 3);
        // A win gives 2 points, a draw 1 and a loss 0. The guest's points mirror these: 3800 to
        // 3700 gives 2:0 for the home team and 0:2 for the guest.
        const int plus = heim > gast ? 2 : heim == gast ? 1 : 0;
        EXPECT_EQ(spiele.Int(i, 1), plus) << i;
        EXPECT_EQ(spiele.Int(i, 2), 2 - plus) << i;
        EXPECT_EQ(spiele.Int(i, 4), 2 - plus) << i;
        EXPECT_EQ(spiele.Int(i, 5), plus) << i;
    }
    EXPECT_GT(Zahl("SELECT count(*) FROM Mscherg WHERE Korrekturpunkte <> 0;"), 0);
}

TEST_F(SaisondatenTest, SchuetzenNamenUndBesonderheiten) {
    for (const char* tabelle : {"Vereine_gau", "Schuetzen"}) {
        const auto namen = Abfragen(std::string("SELECT Name FROM ") + tabelle + ";");
        int mitUmlaut = 0;
        for (int i = 0; i < namen.Zeilen(); ++i)
            mitUmlaut += HatUmlaut(namen.Text(i, 0));
        EXPECT_GT(mitUmlaut, 0) << tabelle;
    }
    const auto schuetze = Abfragen("SELECT Name, Gebdat, Geschl FROM Schuetzen;");
    for (int i = 0; i < schuetze.Zeilen(); ++i) {
        const std::string name = schuetze.Text(i, 0);
        // A name needs exactly one comma, with text before and after it. npos is also greater than
        // 0 and must be ruled out on its own.
        const auto komma = name.find(", ");
        EXPECT_TRUE(komma > 0 && komma != std::string::npos && komma + 2 < name.size() &&
                    name.find(',', komma + 1) == std::string::npos)
            << name;
        EXPECT_FALSE(Sortierbar(schuetze.Text(i, 1)).empty()) << schuetze.Text(i, 1);
        EXPECT_TRUE(schuetze.Text(i, 2) == "m" || schuetze.Text(i, 2) == "w");
    }
    EXPECT_GT(Zahl("SELECT count(*) FROM Schuetzen WHERE AktivFlag =\"0\";"), 0);
    EXPECT_GT(Zahl("SELECT count(*) FROM Schuetzenerg WHERE Mschflag=0;"), 0);
    // Substitutes and members alike shoot for teams of their own club, once per round.
    EXPECT_EQ(Zahl("SELECT count(*) FROM Schuetzenerg e JOIN Schuetzen s ON s.Passnr=e.Schnr "
                   "WHERE s.VrNr <> e.Vrnr;"),
              0);
    EXPECT_EQ(Zahl("SELECT count(*) FROM (SELECT 1 FROM Schuetzenerg GROUP BY Schnr, Disznr, "
                   "Ergnr HAVING count(*) > 1);"),
              0);
    // Some team members move to another team of their club during the season.
    EXPECT_GT(Zahl("SELECT count(*) FROM (SELECT 1 FROM Schuetzenerg WHERE Mschflag=1 GROUP BY "
                   "Schnr, Disznr HAVING count(DISTINCT Mschnr) > 1);"),
              0);
}

TEST_F(SaisondatenTest, NullergebnisseDerDateiEntferntDasEinlesen) {
    const auto datei = test::DateiLesen(zustand_->verzeichnis / "demo.zsf");
    const auto bild = zustand_->verzeichnis / "bild.db";
    // The database image starts at kBildOffset. Written to a file of its own, it can be opened as
    // it was before the import.
    test::DateiSchreiben(bild, datei.substr(kBildOffset));
    Datenbank roh;
    ASSERT_TRUE(roh.Oeffnen(bild, true));
    EXPECT_GT(roh.Abfragen("SELECT count(*) FROM Schuetzenerg WHERE Ringerg=0;").Zahl(0, 0), 0);
    EXPECT_EQ(Zahl("SELECT count(*) FROM Schuetzenerg WHERE Ringerg=0;"), 0);
    // Together with the two counts above, this shows that the import drops the zero scores and
    // keeps the number of the others.
    EXPECT_EQ(roh.Abfragen("SELECT count(*) FROM Schuetzenerg WHERE Ringerg>0;").Zahl(0, 0),
              Zahl("SELECT count(*) FROM Schuetzenerg;"));
}

} // namespace
} // namespace zsf
