/*
 * Checks VereinsErgebnisseText, which lists the shooters of one club by name with a column for
 * each round. The arguments after the state are the discipline, the club, a flag that limits the
 * list to shooters with a positive result for the club, and the tenths flag. The season mixes in
 * zero results, results for another club and another discipline, so the expected texts show who
 * gets a line and how many columns there are.
 */
#include "clipboard/textfixture.h"
#include "clipboard/vereins_ergebnisse_text.h"

#include <algorithm>

namespace zsf {
namespace {

using test::kTextfuss;
using test::kTextkopf;

void Saison(test::Saisonbauer& s) {
    test::Textgrunddaten(s);
    s.Verein(1, "SV Tell").Verein(2, "SG M\xFChlbach");
    // The shooters are entered out of order. By name and by pass number they would stand in the
    // same order here, Abt 101 to Dorn 104.
    s.Schuetze(104, 1, "Dorn, Eva").Schuetze(102, 1, "Berger, Max");
    s.Schuetze(103, 1, "Cramer-Hohenstein, Ute").Schuetze(101, 1, "Abt, Jo");
    s.Schuetze(201, 2, "Orf");
    // Round 3 is the highest round that counts for this club, so each line has three result
    // fields. Abt's line, for example, holds an empty field, 360 and an empty field.
    s.Schuetzenergebnis(0, 104, 1, 3795, 1, 1, 1).Schuetzenergebnis(0, 104, 3, 3801, 1, 1, 1);
    s.Schuetzenergebnis(0, 101, 2, 3600, 1, 1, 2);
    // Positive results only for another club: counted for the name width, listed only when
    // every shooter is.
    s.Schuetzenergebnis(0, 103, 1, 3700, 1, 2, 1).Schuetzenergebnis(0, 103, 5, 3700, 1, 2, 1);
    s.Schuetzenergebnis(0, 102, 2, 0, 1, 1, 1);
    // If this result counted, the lines would get a fourth field, with 300 for Abt.
    s.Schuetzenergebnis(1, 101, 4, 3000, 1, 1, 1); // another discipline
    s.Schuetzenergebnis(0, 201, 1, 3000, 1, 2, 1);
}

class VereinsErgebnisseTextTest : public test::Textfixture {
protected:
    void SetUp() override { t.Saison(Saison); }
};

TEST_F(VereinsErgebnisseTextTest, SchuetzenInNamensfolgeMitJedemDurchgang) {
    // "Name" and 18 blanks match the 22 characters of "Cramer-Hohenstein, Ute". The width stays
    // the same when that shooter is not listed.
    const std::string kopf = kTextkopf + "Einzelergebnisse SV Tell\r\n\r\n" + "   Name" +
                             std::string(18, ' ') + "\tErgebnisse\r\n\r\n";
    const struct {
        int nurMitErgebnis;
        int zehntelflag;
        std::string zeilen;
    } faelle[] = {
        {1, 0,
         "   Abt, Jo               \t\t360\t\t\r\n"
         "   Dorn, Eva             \t379\t\t380\t\r\n"},
        {1, 1,
         "   Abt, Jo               \t\t360.0\t\t\r\n"
         "   Dorn, Eva             \t379.5\t\t380.1\t\r\n"},
        // Every shooter: a result of 0 rings is written as such.
        {0, 0,
         "   Abt, Jo               \t\t360\t\t\r\n"
         "   Berger, Max           \t\t  0\t\t\r\n"
         "   Cramer-Hohenstein, Ute\t\t\t\t\r\n"
         "   Dorn, Eva             \t379\t\t380\t\r\n"},
    };
    for (const auto& fall : faelle) {
        VereinsErgebnisseText(t.z, 0, 1, fall.nurMitErgebnis, fall.zehntelflag);
        EXPECT_EQ(text(), kopf + fall.zeilen + "\r\n" + kTextfuss)
            << fall.nurMitErgebnis << " " << fall.zehntelflag;
    }
}

TEST_F(VereinsErgebnisseTextTest, KurzerNameUndVereinOhneAuswahl) {
    // Pass number 103 has results for club 2 up to round 5 but belongs to club 1. They add neither
    // a line nor further columns here.
    VereinsErgebnisseText(t.z, 0, 2, 1, 0);
    // "Name" keeps its four characters while the names are filled to three only.
    EXPECT_EQ(text(), kTextkopf + "Einzelergebnisse SG M\xFChlbach\r\n\r\n" +
                          "   Name\tErgebnisse\r\n\r\n" + "   Orf\t300\t\r\n" + "\r\n" + kTextfuss);
    // Club 0 does not exist: the title line is left out altogether, while the column heads and the
    // footer remain.
    VereinsErgebnisseText(t.z, 0, 0, 1, 0);
    EXPECT_EQ(text(), kTextkopf + "   Name\tErgebnisse\r\n\r\n" + "\r\n" + kTextfuss);
}

TEST_F(VereinsErgebnisseTextTest, DurchgangsnummerEinerDefektenDateiBegrenztDieSpalten) {
    t.Saison([](test::Saisonbauer& s) {
        Saison(s);
        // The largest 32-bit number as a round, for a shooter who also has regular results from
        // the shared season.
        s.Schuetzenergebnis(0, 104, 2147483647, 3700, 1, 1, 1);
    });
    VereinsErgebnisseText(t.z, 0, 1, 1, 0);
    const auto zeile = text().find("   Dorn, Eva");
    ASSERT_NE(zeile, std::string::npos);
    const auto ende = text().find("\r\n", zeile);
    // One tab follows the name and one follows each field, so the fields end at 100. Without a
    // limit this line would need more than two thousand million tabs.
    EXPECT_EQ(std::count(text().begin() + zeile, text().begin() + ende, '\t'), 1 + 100);
}

} // namespace
} // namespace zsf
