/*
 * Checks the text that MschErgebnisseText builds for its three sort orders: the pairings of a
 * round (0), the ranking of team averages (1) and the line-ups of one class (2). The base fixture
 * builds a season with two clubs and their classes and lets each derived fixture add pairings,
 * results and shooters. The tests then call the function on the state t.z and compare the text
 * left there in full, tabs, padding and line ends included. Rings are stored in tenths; the last
 * argument decides whether the tenth is shown or cut off.
 */
#include "clipboard/msch_ergebnisse_text.h"
#include "clipboard/textfixture.h"
#include "views/msch_ergebnisse_anzeigen.h"

namespace zsf {
namespace {

using test::kTextfuss;
using test::kTextkopf;

std::string Blanks(std::size_t n) {
    return std::string(n, ' ');
}

class MschErgebnisseTextTest : public test::Textfixture {
protected:
    // Fuellen runs inside the same Saison call, after the clubs and classes have been entered, so
    // that a derived fixture can refer to their numbers.
    void SetUp() override {
        t.Saison([this](test::Saisonbauer& s) {
            test::Textgrunddaten(s);
            s.Verein(1, "SV Tell").Verein(2, "SG M\xFChlbach");
            s.Klasse(0, 1, "Kreisliga", 3).Klasse(0, 2, "A-Klasse", 3);
            // Belongs to discipline 1. Its name is longer than the other two, so the expected
            // column widths would no longer fit if it were measured for discipline 0.
            s.Klasse(1, 1, "Fremde Klasse mit langem Namen", 3);
            Fuellen(s);
        });
    }
    virtual void Fuellen(test::Saisonbauer& s) = 0;
};

class BegegnungenText : public MschErgebnisseTextTest {
    void Fuellen(test::Saisonbauer& s) override {
        // The arguments are discipline, class, round, home club and team, guest club and team.
        // This pairing is in round 1 and has to stay out of the text for round 2.
        s.Paarung(0, 1, 1, 2, 1, 1, 1);
        // Club 0 with team 0 as the guest makes the second pairing a bye.
        s.Paarung(0, 1, 2, 1, 1, 2, 1).Paarung(0, 1, 2, 1, 2, 0, 0);
        // No result is entered for this pairing, so its line ends right after the tab.
        s.Paarung(0, 2, 2, 2, 2, 1, 3);
        // Discipline, class, club, team, round, rings in tenths and the two point counts: 3795
        // stands for 379.5 rings.
        s.Mschergebnis(0, 1, 1, 1, 2, 3795, 0, 2).Mschergebnis(0, 1, 2, 1, 2, 3801, 2, 0);
        s.Mschergebnis(0, 1, 1, 2, 2, 3700, 2, 0);
    }
};

TEST_F(BegegnungenText, PaarungenDesDurchgangsJeKlasseMitBeidenErgebnissen) {
    const struct {
        int zehntelflag;
        const char* paarung;
        const char* freilos;
    } faelle[] = {{0, "379 - 380", "370 - 0"}, {1, " 379.5 -  380.1", " 370.0 -    0.0"}};
    for (const auto& fall : faelle) {
        // Round index 1 gives Nr. 2. Without tenths 3795 is cut to 379, not rounded to 380; with
        // tenths each number is filled to six characters. The bye has no guest result and shows 0
        // in both forms.
        MschErgebnisseText(t.z, 0, 0, 1, 0, fall.zehntelflag);
        // "Kreisliga" is the longest class name (9), "SG Mühlbach II - SV Tell III" the longest
        // pairing (28); the bye's empty guest name stands after " - ".
        EXPECT_EQ(text(), kTextkopf + "\r\n" + "Begegnungen Durchgang Nr. 2\r\n\r\n" +
                              "Klasse    \tGegner" + Blanks(23) + "\tErgebnisse\r\n\r\n" +
                              "Kreisliga\tSV Tell I - SG M\xFChlbach I" + Blanks(4) + "\t" +
                              fall.paarung + "\r\n" + "\tSV Tell II - " + Blanks(16) + "\t" +
                              fall.freilos + "\r\n" + "\r\n" +
                              "A-Klasse\tSG M\xFChlbach II - SV Tell III \t\r\n" + "\r\n" + "\r\n" +
                              kTextfuss)
            << fall.zehntelflag;
    }
}

class RingschnitteText : public MschErgebnisseTextTest {
    void Fuellen(test::Saisonbauer& s) override {
        s.Mannschaft(0, 1, 1, 1, 1).Mannschaft(0, 1, 2, 2, 1);
        s.Mannschaft(0, 2, 1, 1, 2).Mannschaft(0, 2, 2, 2, 2);
        // Both first teams have the same average of 932.5 tenths, (930 + 935) / 2 and (925 + 940)
        // / 2, shown as 93.25.
        s.Mschergebnis(0, 1, 1, 1, 1, 930, 2, 0).Mschergebnis(0, 1, 1, 1, 2, 935, 2, 0);
        s.Mschergebnis(0, 1, 2, 1, 1, 925, 0, 2).Mschergebnis(0, 1, 2, 1, 2, 940, 0, 2);
        // Round 3 lies after the round asked for. If its 1000 counted, the average would be 960.5
        // tenths instead of 921 and this team would lead the ranking.
        s.Mschergebnis(0, 2, 1, 2, 1, 921, 2, 0).Mschergebnis(0, 2, 1, 2, 3, 1000, 2, 0);
    }
};

TEST_F(RingschnitteText, GleicheSchnitteTeilenDenPlatzMannschaftOhneErgebnisFehlt) {
    // The view is built first, with the same four selection values that the text call gets after
    // it.
    MschErgebnisseAnzeigen(t.z, 0, 1, 1, 0);
    MschErgebnisseText(t.z, 0, 1, 1, 0, 0);
    // The second of the tied teams has a blank in place of its rank, and the next team is third
    // because two stand before it. SG Mühlbach II has no result and therefore no line.
    EXPECT_EQ(text(), kTextkopf + "\r\n" +
                          "Mannschafts-Ringschnitte nach Durchgang Nr. 2\r\n\r\n"
                          "Rang\tMannschaft    \tKlasse    \tSchnitt\tErg\r\n\r\n"
                          "  1\tSV Tell I     \tKreisliga \t 93.25\t  2\r\n"
                          " \tSG M\xFChlbach I \tKreisliga \t 93.25\t  2\r\n"
                          "  3\tSV Tell II    \tA-Klasse  \t 92.10\t  1\r\n"
                          "\r\n" +
                          kTextfuss);
}

class AufstellungenText : public MschErgebnisseTextTest {
    void Fuellen(test::Saisonbauer& s) override {
        // Two scoring shooters: the class sorts.
        s.Zeile("Mschklassen",
                {3LL, std::string("Bezirksliga"), 3LL, 0LL, 3LL, 2LL, 1LL, 4LL, 0LL});
        s.Termin(0, 3, 1, "02.10.2026");
        // The middle pairing is a bye for SV Tell III. The line-ups have no block for it, unlike
        // the list of pairings, which does show a bye.
        s.Paarung(0, 3, 1, 1, 1, 2, 1).Paarung(0, 3, 1, 1, 3, 0, 0).Paarung(0, 3, 1, 2, 2, 1, 2);
        // These totals equal the sums of the first two shooters listed for each team: 3795 + 3801
        // = 7596 and 3700 + 3500 = 7200.
        s.Mschergebnis(0, 3, 1, 1, 1, 7596, 2, 0).Mschergebnis(0, 3, 2, 1, 1, 7200, 0, 2);
        s.Schuetze(101, 1, "Maier, Anna").Schuetze(102, 1, "Huber, J\xF6rg");
        s.Schuetze(103, 1, "Ott, Eva").Schuetze(104, 1, "Beck, Uwe");
        s.Schuetze(201, 2, "Schmid, Karl-Heinz").Schuetze(103, 2, "Ott im falschen Verein");
        s.Schuetzenergebnis(0, 101, 1, 3795, 3, 1, 1).Schuetzenergebnis(0, 102, 1, 3801, 3, 1, 1);
        // These 3600 are not part of the team's 7596, and the shooter's line comes below the sum
        // line.
        s.Schuetzenergebnis(0, 103, 1, 3600, 3, 1, 1, 0);
        s.Schuetzenergebnis(0, 201, 1, 3700, 3, 2, 1);
        s.Schuetzenergebnis(0, 299, 1, 3500, 3, 2, 1, 0); // pass number the club does not know
        // The second pairing shown has a shooter on the guest side only, so its home columns have
        // to be filled with blanks.
        s.Schuetzenergebnis(0, 104, 1, 3650, 3, 1, 2);
        s.Schuetzenergebnis(0, 105, 2, 3999, 3, 1, 1); // another round
    }
};

TEST_F(AufstellungenText, HeimUndGastNebeneinanderMitSummenzeileNachDenWertungsschuetzen) {
    // The ring values follow the text line by line, home before guest. The sums are cut like the
    // rings, 7596 to 759, but are six characters wide without tenths and five with them.
    const struct {
        int zehntelflag;
        const char* ringe[6]; // Maier, Schmid, Huber, 299, Ott, Beck
        const char* summen[2];
    } faelle[] = {
        {0, {"   379", "   370", "   380", "   350", "   360", "   365"}, {"   759", "   720"}},
        {1, {" 379.5", " 370.0", " 380.1", " 350.0", " 360.0", " 365.0"}, {"759.6", "720.0"}},
    };
    for (const auto& fall : faelle) {
        // Round index 0 and class 3. The sum line follows the second line of shooters, as the
        // class has two scoring shooters; the second pairing has a single line and no sum.
        MschErgebnisseText(t.z, 0, 2, 0, 3, fall.zehntelflag);
        // Home width 14 ("SG Mühlbach II"), guest width 18 ("Schmid, Karl-Heinz").
        EXPECT_EQ(text(), kTextkopf + "\r\n" +
                              "Mannschaftsaufstellungen Klasse Bezirksliga, Durchgang Nr. 1 am "
                              "02.10.2026\r\n\r\n" +
                              " Passnr.\tHeimmannschaft\t Ringe\t-\t Passnr.\tGastmannschaft    \t "
                              "Ringe\r\n\r\n" +
                              "        \tSV Tell I     \t      \t-\t\t\tSG M\xFChlbach I\r\n\r\n" +
                              "     101\tMaier, Anna   \t" + fall.ringe[0] +
                              "\t\t     201\tSchmid, Karl-Heinz\t" + fall.ringe[1] + "\r\n" +
                              "     102\tHuber, J\xF6rg   \t" + fall.ringe[2] + "\t\t     299\t" +
                              Blanks(18) + "\t" + fall.ringe[3] + "\r\n" + "        \t" +
                              Blanks(14) + "\t" + fall.summen[0] + "\t\t\t\t" + Blanks(18) + "\t" +
                              fall.summen[1] + "\r\n" + "     103\tOtt, Eva      \t" +
                              fall.ringe[4] + "\t\t\r\n" + "\r\n\r\n" +
                              "        \tSG M\xFChlbach II\t      \t-\t\t\tSV Tell II\r\n\r\n" +
                              "        \t" + Blanks(14) +
                              "\t   \t \t     104\tBeck, Uwe         \t" + fall.ringe[5] + "\r\n" +
                              "\r\n\r\n" + "\r\n" + kTextfuss)
            << fall.zehntelflag;
    }
}

TEST_F(AufstellungenText, OhneKlasseUndTerminBleibenTitelUndListeLeer) {
    // Class 7 is not in the season. Its name and date stay empty, while the title, the column
    // heads and the footer are still written.
    MschErgebnisseText(t.z, 0, 2, 0, 7, 0);
    EXPECT_EQ(text(), kTextkopf + "\r\n" +
                          "Mannschaftsaufstellungen Klasse , Durchgang Nr. 1 am \r\n\r\n" +
                          " Passnr.\tHeimmannschaft\t Ringe\t-\t Passnr.\tGastmannschaft \t Ringe"
                          "\r\n\r\n" +
                          "\r\n" + kTextfuss);
    // Sort order 3 leaves just the header, an empty line and the footer. It also shows that a call
    // replaces the text of the call before and does not append to it.
    MschErgebnisseText(t.z, 0, 3, 0, 3, 0);
    EXPECT_EQ(text(), kTextkopf + "\r\n\r\n" + kTextfuss);
}

} // namespace
} // namespace zsf
