/*
 * Checks the search for shooters from the folding of single words up to the command line. Search
 * terms and stored names are compared in a folded form without case or accents, so either spelling
 * finds the other. The fixture writes a season file and reads it back, and its helper turns the
 * hits into lines in the order found, which lets the tests check ranking as well as content. The
 * command line test ends the program state and searches through the directory instead.
 */
#include "app/cli/kommandozeile.h"
#include "auswertung/schuetzensuche.h"
#include "auswertung/suchform.h"
#include "storage/ergebnisdatei.h"
#include "support/testzustand.h"
#include "zustand/programmstart.h"

#include <gtest/gtest.h>

#include <sstream>

namespace zsf {
namespace {

TEST(Suchform, FaltetGrossschreibungUndAkzente) {
    // Umlauts fold to the bare vowel, \xFC to u and not ue, while \xDF, \x8C and \xC6 grow to two
    // letters. The literal with \xDF is split because the following e would otherwise be read as a
    // hex digit of the escape.
    const std::pair<std::string, std::string> faelle[] = {{"M\xFCller", "muller"},
                                                          {"M\xDCLLER", "muller"},
                                                          {"Stra\xDF"
                                                           "e",
                                                           "strasse"},
                                                          {"\x8Cuvre", "oeuvre"},
                                                          {"\xC6rger \xC9lise", "aerger elise"},
                                                          {"\x8A\x9E\xFF", "szy"},
                                                          {"Nr. 3100", "nr. 3100"}};
    for (const auto& [text, form] : faelle)
        EXPECT_EQ(Suchform(text), form) << text;
}

class Schuetzensuche : public ::testing::Test {
protected:
    void SetUp() override {
        const auto datei = t.verzeichnis / "saison.zsf";
        test::ErgebnisdateiBauen(datei, [](test::Saisonbauer& s) {
            s.Disziplin(0, "Luftgewehr", "2026/27")
                .Verein(1, "SV Tell")
                .Verein(2, "SG M\xFChlbach")
                .Verein(2, "Sch\xFCtzengilde M\xFChlbach") // the last row names the club
                .Schuetze(300, 1, "M\xFCller, Hans")
                .Schuetze(301, 2, "Muller, Anna", "0")
                .Schuetze(3001, 1, "Berg, Karl")
                .Schuetze(300, 2, "M\xFCller, Hans") // the same pass number in a second club
                .Zeile("Schuetzen", {302, 1, "Adler, Eva", "01.01.1990", "w", "1", 0, 0});
            // 60 shooters of the same name exceed the helper's default limit of 50, so a cut-off
            // list can be told from a complete one.
            for (int i = 0; i < 60; ++i)
                s.Schuetze(1000 + i, 1, "Reihe, Nummer");
        });
        ASSERT_TRUE(ErgebnisdateiEinlesen(t.z, datei));
    }

    // The directory is built anew from the database for each search. The club is part of the line
    // because pass number 300 occurs in two clubs and the number alone would not tell the hits
    // apart.
    std::vector<std::string> Suchen(const std::string& begriff, std::size_t hoechstens = 50) {
        std::vector<std::string> zeilen;
        for (const auto& treffer : Schuetzenverzeichnis(t.z.db).Suchen(begriff, hoechstens))
            zeilen.push_back(std::to_string(treffer.passnr) + " " + treffer.name + " / " +
                             treffer.verein + (treffer.aktiv ? "" : " (nicht aktiv)"));
        return zeilen;
    }

    test::TestZustand t;
};

TEST_F(Schuetzensuche, FindetNachNamensteilOhneGrossschreibungUndUmlaute) {
    // Anna comes before Hans although her pass number is higher. The two equal names follow the
    // club numbers, 1 before 2; by club name the order would be reversed.
    const std::vector<std::string> erwartet = {
        "301 Muller, Anna / Sch\xFCtzengilde M\xFChlbach (nicht aktiv)",
        "300 M\xFCller, Hans / SV Tell", "300 M\xFCller, Hans / Sch\xFCtzengilde M\xFChlbach"};
    EXPECT_EQ(Suchen("muller"), erwartet);
    EXPECT_EQ(Suchen("M\xDCLL"), erwartet);
    // The words may come in another order than in the name, but each must match, so Anna drops
    // out.
    EXPECT_EQ(Suchen("hans m\xFCller").size(), 2u);
}

TEST_F(Schuetzensuche, PassnummerZuerstDannNamenDannVereinstreffer) {
    const auto treffer = Suchen("300");
    ASSERT_EQ(treffer.size(), 3u);
    // The blank after 300 matters: 3001 also starts with 300 but must rank behind both exact hits.
    EXPECT_EQ(treffer[0].substr(0, 4), "300 ");
    EXPECT_EQ(treffer[1].substr(0, 4), "300 ");
    EXPECT_EQ(treffer[2], "3001 Berg, Karl / SV Tell");

    // Only the club's name contains this term, so both of its shooters are found, again by name:
    // 301 before 300.
    const auto verein = Suchen("gilde");
    ASSERT_EQ(verein.size(), 2u);
    EXPECT_EQ(verein[0], "301 Muller, Anna / Sch\xFCtzengilde M\xFChlbach (nicht aktiv)");
    EXPECT_TRUE(Suchen("SG").empty()); // an earlier name of the club is not searched
}

TEST_F(Schuetzensuche, GrenzenUndUnsinnigeBegriffe) {
    EXPECT_EQ(Suchen("reihe").size(), 50u);
    EXPECT_EQ(Suchen("reihe", 5).size(), 5u);
    EXPECT_TRUE(Suchen("").empty());
    // A term of separators alone holds no word to search for and must not match everyone.
    EXPECT_TRUE(Suchen(" , ").empty());
    EXPECT_TRUE(Suchen(std::string(1 << 20, 'a')).empty());
    // Dates of birth and gender are not searched.
    EXPECT_TRUE(Suchen("1990").empty());
    // "adler" alone would find Eva; the w stands only in her gender field, so the second word
    // fails and the hit is lost.
    EXPECT_EQ(Suchen("adler w").size(), 0u);
}

TEST_F(Schuetzensuche, Kommandozeile) {
    ProgrammBeenden(t.z);
    const auto zsf = [&](std::vector<std::string> argumente) {
        argumente.insert(argumente.begin(), {"-C", t.verzeichnis.pfad().string()});
        std::ostringstream aus, fehler;
        const int status = KommandozeileAusfuehren(argumente, aus, fehler);
        return std::make_tuple(status, aus.str(), fehler.str());
    };
    // Separate arguments act as words of one search term.
    EXPECT_EQ(zsf({"suche", "berg", "karl"}),
              std::make_tuple(0, std::string("3001\tBerg, Karl\tSV Tell\n"), std::string()));
    // The club name is stored with \xFC bytes but comes out in the encoding of this source text.
    // Anna is inactive, which the output does not mark.
    EXPECT_EQ(std::get<1>(zsf({"suche", "anna"})), "301\tMuller, Anna\tSchützengilde Mühlbach\n");
    // No hit counts as a failure: status 1, nothing on the output and the sentence on the error
    // stream.
    EXPECT_EQ(zsf({"suche", "niemand"}),
              std::make_tuple(1, std::string(), std::string("Kein Schütze gefunden.\n")));
    EXPECT_EQ(std::get<0>(zsf({"suche"})), 1);
}

} // namespace
} // namespace zsf
