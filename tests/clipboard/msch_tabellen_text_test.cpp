/*
 * Checks the two texts of MschTabellenText: the start tables (sort order 0) and the standings
 * after a round (sort order 1). The start tables are read from the classes and teams of the
 * season. The standings come from t.z.msch_tabellen, which the tests fill by hand, leave empty or
 * have filled by MschTabellenAnzeigen. For real standings the view therefore has to run before the
 * text is built.
 */
#include "clipboard/msch_tabellen_text.h"
#include "clipboard/textfixture.h"
#include "views/msch_tabellen_anzeigen.h"

namespace zsf {
namespace {

using test::kTextfuss;
using test::kTextkopf;

class MschTabellenTextTest : public test::Textfixture {};

TEST_F(MschTabellenTextTest, StarttabellenSchreibenJedeKlasseMitIhrenMannschaften) {
    t.Saison([](test::Saisonbauer& s) {
        test::Textgrunddaten(s);
        s.Verein(1, "SV Tell").Verein(2, "SG M\xFChlbach");
        s.Klasse(0, 1, "Kreisliga", 3).Klasse(0, 2, "A-Klasse", 3).Klasse(0, 3, "B-Klasse", 3);
        // A class of discipline 1, which must not appear among the start tables of discipline 0.
        s.Klasse(1, 1, "Andere Disziplin", 3);
        // The third argument is the number within the class. Number 2 is entered before number 1,
        // so the expected order has to come from the numbers and not from the order of entry.
        s.Mannschaft(0, 1, 2, 2, 1).Mannschaft(0, 1, 1, 1, 1).Mannschaft(0, 1, 3, 1, 2);
        s.Mannschaft(0, 3, 1, 9, 1).Mannschaft(0, 3, 2, 2, 2);
    });
    // The round index 2 leaves no trace in the start tables. The first number follows the class
    // name without padding; the later ones are filled to two characters.
    MschTabellenText(t.z, 0, 0, 2, 0);
    // A class without teams has no empty line after it; a team of an unknown club keeps its
    // number and its line.
    EXPECT_EQ(text(), kTextkopf + "\r\n" +
                          "Starttabellen:\r\n\r\n"
                          "Kreisliga\t1\tSV Tell I\r\n"
                          "\t 2\tSG M\xFChlbach I\r\n"
                          "\t 3\tSV Tell II\r\n"
                          "\r\n"
                          "A-Klasse\t1\t\r\n"
                          "B-Klasse\t1\t\r\n"
                          "\t 2\tSG M\xFChlbach II\r\n"
                          "\r\n"
                          "\r\n" +
                          kTextfuss);
}

TEST_F(MschTabellenTextTest, TabellenstandSchreibtDieTabellenWieDieAnsichtSieLiess) {
    t.Saison([](test::Saisonbauer& s) {
        test::Textgrunddaten(s);
        s.Verein(1, "SV Tell").Verein(2, "SG M\xFChlbach");
    });
    // The season has neither classes nor teams here, so the rows of the text can only come from
    // these tables. Rings are in tenths: 37953 over 10 results is an average of 3795.3 tenths,
    // shown as 379.53.
    t.z.msch_tabellen = {
        {1,
         {{.rmschnr = 1,
           .pluspunkte = 12,
           .minuspunkte = 4,
           .anzerg = 10,
           .klname = "Kreisliga",
           .ringschnitt = 3795.3f,
           .vrnr = 2,
           .ringe = 37953},
          {.rmschnr = 2,
           .pluspunkte = 4,
           .minuspunkte = 12,
           .anzerg = 1,
           .klname = "Kreisliga",
           .ringschnitt = 4529.0f,
           .vrnr = 1,
           .ringe = 4529}}},
        {2, {{.rmschnr = 1, .klname = "A-Klasse", .vrnr = 1}}},
    };
    // Rings are filled to at least four characters: 4529 becomes " 452" or "452.9", and 0 becomes
    // "   0" or " 0.0".
    const struct {
        int zehntelflag;
        const char* ringe[3];
    } faelle[] = {{0, {"3795", " 452", "   0"}}, {1, {"3795.3", "452.9", " 0.0"}}};
    for (const auto& fall : faelle) {
        // Round index 2 gives Nr. 3 in the title. The A-Klasse row sets no points, rings or result
        // count and comes out as zeros throughout.
        MschTabellenText(t.z, 0, 1, 2, fall.zehntelflag);
        // The longest name has 13 characters: all names are filled to 14.
        EXPECT_EQ(text(), kTextkopf + "\r\n" +
                              "Tabellenstand nach Durchgang Nr. 3\r\n\r\n"
                              "Klasse\tMannschaft            \tPunkte\tRinge\tErg.\tRingschnitt\r\n"
                              "\r\n"
                              "Kreisliga\tSG M\xFChlbach I \t12: 4\t" +
                              fall.ringe[0] +
                              "\t10\t  379.53\r\n"
                              "\tSV Tell II    \t 4:12\t" +
                              fall.ringe[1] +
                              "\t 1\t  452.90\r\n"
                              "\r\n"
                              "A-Klasse\tSV Tell I     \t 0: 0\t" +
                              fall.ringe[2] +
                              "\t 0\t    0.00\r\n"
                              "\r\n"
                              "\r\n" +
                              kTextfuss)
            << fall.zehntelflag;
    }
}

TEST_F(MschTabellenTextTest, LeereTabellenGebenNurDieKopfzeile) {
    t.Saison(test::Textgrunddaten);
    // With no table there is no team name to set a width, so the heading "Mannschaft" stands
    // without the blanks that follow it in the other tests.
    MschTabellenText(t.z, 0, 1, 0, 0);
    EXPECT_EQ(text(), kTextkopf + "\r\n" +
                          "Tabellenstand nach Durchgang Nr. 1\r\n\r\n"
                          "Klasse\tMannschaft\tPunkte\tRinge\tErg.\tRingschnitt\r\n\r\n"
                          "\r\n" +
                          kTextfuss);
}

TEST_F(MschTabellenTextTest, NachDerAnsichtStehenIhreRangtabellenImText) {
    t.Saison([](test::Saisonbauer& s) {
        test::Textgrunddaten(s);
        s.Verein(1, "SV Tell").Verein(2, "SG M\xFChlbach");
        s.Klasse(0, 1, "Kreisliga", 2);
        s.Mannschaft(0, 1, 1, 1, 1).Mannschaft(0, 1, 2, 2, 1);
        s.Mschergebnis(0, 1, 1, 1, 1, 3795, 0, 2).Mschergebnis(0, 1, 2, 1, 1, 3801, 2, 0);
        s.Mschergebnis(0, 1, 1, 1, 2, 3700, 2, 0);
    });
    // The view leaves its ranking in t.z, where the text call picks it up. Without this call the
    // text would stop at the column heads, as in the test above.
    MschTabellenAnzeigen(t.z, 1, 0); // after round 1, the stored round index
    MschTabellenText(t.z, 0, 1, 0, 0);
    EXPECT_EQ(text(), kTextkopf + "\r\n" +
                          "Tabellenstand nach Durchgang Nr. 1\r\n\r\n"
                          "Klasse\tMannschaft            \tPunkte\tRinge\tErg.\tRingschnitt\r\n"
                          "\r\n"
                          "Kreisliga\tSG M\xFChlbach I \t 2: 0\t 380\t 1\t  380.10\r\n"
                          "\tSV Tell I     \t 0: 2\t 379\t 1\t  379.50\r\n"
                          "\r\n"
                          "\r\n" +
                          kTextfuss);
}

} // namespace
} // namespace zsf
