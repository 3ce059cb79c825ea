/*
 * Checks the search for inconsistencies in season data. A consistent season is built, SQL plants a
 * fault in the file, and after the import the findings are compared with what that fault should
 * give. Further tests feed in values far outside the sensible range, pin the wording of single
 * findings, and follow the pruefen command with its exit statuses and the note shown after an
 * import. Rings are stored in tenths throughout, so 3800 reads as 380 in a sentence.
 */
#include "app/cli/kommandozeile.h"
#include "auswertung/plausibilitaet.h"
#include "auswertung/schuetzenkarte.h"
#include "auswertung/vergleich.h"
#include "storage/ergebnisdatei.h"
#include "support/testzustand.h"

#include <gtest/gtest.h>

#include <sstream>

namespace zsf {
namespace {

// Two teams over two rounds, the best three of their team shooters counting (the builder's
// classes): every result fits.
void Saison(test::Saisonbauer& s) {
    // Team results and points must agree with the single results further down. In round 1 club 1
    // has 3800 + 3700 + 3600 = 11100 and club 2 has 3750 + 3650 + 3550 = 10950, hence 2:0. In
    // round 2 it is 11130 against 11400, hence 0:2. Changing one number without the others gives
    // the untouched season a finding.
    s.Disziplin(0, "Luftgewehr", "2026/27")
        .Verein(1, "SV Tell")
        .Verein(2, "SG Nord")
        .Klasse(0, 1, "Kreisliga", 2)
        .Mannschaft(0, 1, 1, 1, 1)
        .Mannschaft(0, 1, 2, 2, 1)
        .Paarung(0, 1, 1, 1, 1, 2, 1)
        .Paarung(0, 1, 2, 2, 1, 1, 1)
        .Mschergebnis(0, 1, 1, 1, 1, 11100, 2, 0)
        .Mschergebnis(0, 1, 2, 1, 1, 10950, 0, 2)
        .Mschergebnis(0, 1, 1, 1, 2, 11130, 0, 2)
        .Mschergebnis(0, 1, 2, 1, 2, 11400, 2, 0);
    // Passes 14 and 15 get no results, so that a planted row can use them without meeting an
    // existing one.
    for (int passnr : {11, 12, 13, 14, 15})
        s.Schuetze(passnr, 1, "Tell " + std::to_string(passnr));
    for (int passnr : {21, 22, 23})
        s.Schuetze(passnr, 2, "Nord " + std::to_string(passnr));
    const int ringe[2][2][3] = {{{3800, 3700, 3600}, {3750, 3650, 3550}},
                                {{3810, 3710, 3610}, {3900, 3800, 3700}}};
    // The pass number follows from club and position: club 2 with i = 0 gives 21.
    for (int runde = 1; runde <= 2; ++runde)
        for (int verein = 1; verein <= 2; ++verein)
            for (int i = 0; i < 3; ++i)
                s.Schuetzenergebnis(0, verein * 10 + 1 + i, runde, ringe[runde - 1][verein - 1][i],
                                    1, verein, 1);
}

// The parameter is SQL, run on the file after the season is built, so a planted fault passes
// through the import as well. An empty text plants nothing. Each call has a state of its own, and
// faults do not add up.
std::vector<Befund> Pruefen(const std::string& fehler) {
    test::TestZustand t;
    const auto datei = t.verzeichnis / "saison.zsf";
    test::ErgebnisdateiBauen(datei, [&](test::Saisonbauer& s) {
        Saison(s);
        if (!fehler.empty())
            s.Sql(fehler);
    });
    // An ASSERT would not compile here, since it returns without a value and this function returns
    // a vector.
    EXPECT_TRUE(ErgebnisdateiEinlesen(t.z, datei));
    return PlausibilitaetPruefen(t.z.db);
}

// Schuetzenerg: Schnr, Disznr, Ringerg, Ergnr, Mschflag, Mschklnr, Vrnr, Mschnr.
TEST(Plausibilitaet, JederGepflanzteFehlerGenauEinmal) {
    // The zero point for the table: with no findings in the untouched season, whatever turns up
    // below comes from the planted statement.
    EXPECT_TRUE(Pruefen("").empty());
    struct Fall {
        const char* sql;
        // Expected in a single-byte encoding, where \xDF is the sharp s. Some literals are split
        // after it because a hex escape would also swallow a following e as a digit.
        const char* art;
        Schwere schwere;
        // Counts findings, not changed rows. Without the second pairing both teams' results stand
        // alone, which gives two; swapping the points of round 1 changes two rows but gives one
        // finding for the pairing.
        int anzahl;
    };
    // A statement must trip its own check and no other. The copied row with 3800 may not count
    // twice, or the best three would give 11300 instead of 11100 and a sum finding would join in.
    // The row with 3755 would be among the best three, but its Mschflag is 0 and the sum stays as
    // it is. One extra shooter makes four in the team and is accepted; passes 14 and 15 together
    // make five, which is too many.
    const Fall faelle[] = {
        {"UPDATE Mscherg SET Ringerg=11200 WHERE Vrnr=1 AND Ergnr=1;", "Mannschaftssumme",
         Schwere::Fehler, 1},
        {"INSERT INTO Schuetzenerg VALUES (11, 0, 3000, 1, 0, 1, 2, 1);", "Zwei Mannschaften",
         Schwere::Fehler, 1},
        {"INSERT INTO Schuetzenerg VALUES (11, 0, 3500, 1, 0, 1, 1, 1);", "Doppeltes Ergebnis",
         Schwere::Fehler, 1},
        {"INSERT INTO Schuetzenerg VALUES (11, 0, 3800, 1, 1, 1, 1, 1);", "Doppelte Zeile",
         Schwere::Hinweis, 1},
        {"INSERT INTO Schuetzenerg VALUES (14, 0, 3500, 3, 0, 1, 1, 1);",
         "Durchgang au\xDF"
         "erhalb",
         Schwere::Fehler, 1},
        {"INSERT INTO Schuetzenerg VALUES (14, 0, 3500, 1, 0, 9, 1, 1);", "Unbekannte Klasse",
         Schwere::Hinweis, 1},
        {"INSERT INTO Schuetzenerg VALUES (14, 0, 3500, 1, 0, 1, 7, 1);", "Unbekannter Verein",
         Schwere::Hinweis, 1},
        {"INSERT INTO Schuetzenerg VALUES (14, 0, 3500, 1, 1, 1, 1, 2);", "Unbekannte Mannschaft",
         Schwere::Hinweis, 1},
        {"INSERT INTO Schuetzenerg VALUES (99, 0, 3500, 1, 0, 1, 1, 1);", "Unbekannter Sch\xFCtze",
         Schwere::Hinweis, 1},
        {"DELETE FROM Mscherg WHERE Vrnr=2 AND Ergnr=1;", "Ergebnis fehlt", Schwere::Fehler, 1},
        {"DELETE FROM Gegner WHERE Kampfnr=2;", "Ohne Paarung", Schwere::Hinweis, 2},
        {"UPDATE Mscherg SET Pluspunkte=2-Pluspunkte, Minuspunkte=2-Minuspunkte WHERE Ergnr=1;",
         "Punkte passen nicht", Schwere::Fehler, 1},
        {"INSERT INTO Schuetzenerg VALUES (14, 0, 5000, 2, 0, 1, 1, 1);",
         "Ausrei\xDF"
         "er",
         Schwere::Hinweis, 1},
        {"INSERT INTO Schuetzenerg VALUES (14, 0, -50, 2, 0, 1, 1, 1);", "Negative Ringe",
         Schwere::Fehler, 1},
        {"INSERT INTO Schuetzenerg VALUES (14, 0, 3755, 2, 0, 1, 1, 1);", "Zehntel",
         Schwere::Fehler, 1},
        {"INSERT INTO Schuetzenerg VALUES (14, 0, 3000, 2, 0, 1, 1, 1), "
         "(15, 0, 3000, 2, 0, 1, 1, 1);",
         "Zu viele Sch\xFCtzen", Schwere::Fehler, 1},
        {"INSERT INTO Termine VALUES (1, 2, 'bald', 0);", "Unlesbares Datum", Schwere::Hinweis, 1},
        // No date at all is nothing the calendars could read wrongly.
        {"INSERT INTO Termine VALUES (1, 2, ' ', 0);", "", Schwere::Hinweis, 0},
    };
    for (const auto& f : faelle) {
        const auto befunde = Pruefen(f.sql);
        // Ends the whole test at the first wrong count, and the printed statement tells which case
        // it was.
        ASSERT_EQ(static_cast<int>(befunde.size()), f.anzahl) << f.sql;
        for (const auto& b : befunde) {
            EXPECT_EQ(b.art, f.art) << f.sql;
            EXPECT_EQ(b.schwere, f.schwere) << f.sql;
            EXPECT_EQ(b.disziplin, "Luftgewehr");
            EXPECT_FALSE(b.satz.empty());
        }
    }
}

// Values no program writes: texts, NULL, fractions and numbers at the ends of 64 bits in the
// number columns. The checks, the comparison and the card read them as the views do.
TEST(Plausibilitaet, UnsinnigeWerteGebenBefundeOhneAbsturz) {
    // Adding any ring result to 9223372036854775807 leaves the range of signed 64 bits, which is
    // undefined behaviour in C++, and 1e300 fits no integer type at all. Sums and conversions have
    // to cope with both.
    const std::string unsinn =
        "INSERT INTO Schuetzenerg VALUES (11, 0, 'viel', 1, 1, 1, 1, 1), "
        "(12, 0, 9223372036854775807, 2, 1, 1, 1, 1), (13, 0, -9223372036854775808, 2, 1, 1, 1, "
        "1), "
        "(14, 0, 1e300, 2, 0, 1, 1, 1), (NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL), "
        "('x', 0, 3800, 'y', 1, 1, 1, 1);"
        "INSERT INTO Mscherg VALUES (1, 1, 1, 9223372036854775807, -9223372036854775808, 1e300, "
        "0, 0, 2);";
    test::TestZustand alt, neu;
    // Both states hold the same season and the second alone gets the odd rows, so the comparison
    // below has differences to report.
    for (auto* t : {&alt, &neu}) {
        const auto datei = t->verzeichnis / "saison.zsf";
        test::ErgebnisdateiBauen(datei, [&](test::Saisonbauer& s) {
            Saison(s);
            if (t == &neu)
                s.Sql(unsinn);
        });
        ASSERT_TRUE(ErgebnisdateiEinlesen(t->z, datei));
    }
    // The exact findings are left open; what counts is that errors are reported and the call
    // returns.
    EXPECT_GT(AnzahlFehler(PlausibilitaetPruefen(neu.z.db)), 0);
    const auto vergleich = DatenbankenVergleichen(alt.z.db, neu.z.db);
    EXPECT_TRUE(vergleich.fehler.empty());
    EXPECT_FALSE(vergleich.aenderungen.empty());
    // Each of these passes has one of the odd rows. For pass 14 the value 1e300 is its sole
    // result, and a card must still come out.
    for (const long long passnr : {11, 12, 13, 14})
        EXPECT_TRUE(SchuetzenkarteErstellen(neu.z.db, passnr, std::nullopt).karte) << passnr;
}

TEST(Plausibilitaet, BefundNenntWerteUndBeteiligte) {
    // The stored 11200 is one ring total of 1120, against 1110 from the untouched single results.
    const auto befunde = Pruefen("UPDATE Mscherg SET Ringerg=11200 WHERE Vrnr=1 AND Ergnr=1;");
    ASSERT_EQ(befunde.size(), 1u);
    EXPECT_EQ(befunde[0].klasse, "Kreisliga");
    EXPECT_EQ(befunde[0].durchgang, 1);
    EXPECT_EQ(befunde[0].mannschaft, "SV Tell I");
    EXPECT_EQ(befunde[0].satz, "Das Mannschaftsergebnis 1120 weicht von der Summe der besten 3 "
                               "Einzelergebnisse 1110 ab.");
    // The planted 3500 stands beside the 3800 that pass 11 already has in round 1.
    const auto doppelt = Pruefen("INSERT INTO Schuetzenerg VALUES (11, 0, 3500, 1, 0, 1, 1, 1);");
    ASSERT_EQ(doppelt.size(), 1u);
    EXPECT_EQ(doppelt[0].passnr, 11);
    EXPECT_EQ(doppelt[0].name, "Tell 11");
    EXPECT_EQ(doppelt[0].satz, "Der Sch\xFCtze hat im Durchgang zwei Ergebnisse: 380 und 350.");
}

// Status 0 means no findings, 3 that the data contain errors, and 1 that the command could not do
// its work, as with an empty working directory.
TEST(Plausibilitaet, KommandozeileMitStatusDrei) {
    test::Testverzeichnis dir;
    const auto gut = dir / "gut.zsf", schlecht = dir / "schlecht.zsf";
    test::ErgebnisdateiBauen(gut, Saison);
    // One error and one mere hint, so that the listing and the count after an import can be told
    // apart.
    test::ErgebnisdateiBauen(schlecht, [](test::Saisonbauer& s) {
        Saison(s);
        s.Sql("UPDATE Mscherg SET Ringerg=11200 WHERE Vrnr=1 AND Ergnr=1;"
              "INSERT INTO Schuetzenerg VALUES (11, 0, 3800, 1, 1, 1, 1, 1);");
    });
    const auto zsf = [&](std::vector<std::string> argumente) {
        argumente.insert(argumente.begin(), {"-C", dir.pfad().string()});
        std::ostringstream aus, fehler;
        const int status = KommandozeileAusfuehren(argumente, aus, fehler);
        return std::make_tuple(status, aus.str(), fehler.str());
    };
    EXPECT_EQ(zsf({"pruefen", gut.string()}),
              std::make_tuple(0, std::string("Keine Unstimmigkeiten.\n"), std::string()));
    // A finding is a line of nine fields separated by tabs. One about a team leaves pass number
    // and name empty, hence the three tabs in a row. Findings go to the normal output, and the
    // error stream stays empty even with status 3.
    EXPECT_EQ(zsf({"pruefen", schlecht.string()}),
              std::make_tuple(3,
                              std::string("Fehler\tMannschaftssumme\tLuftgewehr\tKreisliga\t1\tSV "
                                          "Tell I\t\t\tDas Mannschaftsergebnis 1120 weicht von der "
                                          "Summe der besten 3 Einzelergebnisse 1110 ab.\n"
                                          "Hinweis\tDoppelte Zeile\tLuftgewehr\tKreisliga\t1\tSV "
                                          "Tell\t11\tTell 11\tDas Ergebnis 380 steht zweimal "
                                          "gleich in der Datei.\n"),
                              std::string()));
    // The working directory: nothing imported, then the good file.
    EXPECT_EQ(std::get<0>(zsf({"pruefen"})), 1);
    ASSERT_EQ(std::get<0>(zsf({"einlesen", gut.string()})), 0);
    EXPECT_EQ(std::get<0>(zsf({"pruefen"})), 0);
    // The success box of an import names the errors.
    const auto [status, box, fehler] = zsf({"einlesen", schlecht.string()});
    // The file has two findings, but the box counts 1, because hints are left out.
    EXPECT_EQ(box, "Datei\n" + schlecht.string() +
                       "\nerfolgreich eingelesen!\nDie Datei enthält 1 Unstimmigkeit "
                       "(Auswertung > Plausibilität).\n");
    // The inconsistent file was imported all the same, so the working data now give status 3.
    EXPECT_EQ(std::get<0>(zsf({"pruefen"})), 3);
    EXPECT_EQ(std::get<2>(zsf({"pruefen", (dir / "fehlt.zsf").string()})),
              (dir / "fehlt.zsf").string() + ": Datei nicht gefunden\n");
}

} // namespace
} // namespace zsf
