/*
 * Checks the clipboard text for one class in three variants: a single round, the standing after a
 * round, and the course up to a round. One season serves them, with byes, an unknown guest club, a
 * later round and a score in another class as things the text must leave out or print in a special
 * way. The single-round test runs the class view first, the others call the text function
 * directly. Expected texts are compared from head to foot.
 */
#include "clipboard/klassen_ergebnisse_text.h"
#include "clipboard/textfixture.h"
#include "storage/sprintf.h"
#include "views/klassen_ergebnisse_anzeigen.h"

namespace zsf {
namespace {

using test::kTextfuss;
using test::kTextkopf;

// Kreisliga (8 rounds) with three teams; a bye in rounds 1 and 2 and a guest of an unknown club
// in round 3.
void Saison(test::Saisonbauer& s) {
    test::Textgrunddaten(s);
    s.Verein(1, "SV Tell").Verein(2, "SG M\xFChlbach");
    s.Klasse(0, 1, "Kreisliga", 8).Klasse(0, 2, "A-Klasse", 3);
    s.Mannschaft(0, 1, 1, 1, 1).Mannschaft(0, 1, 2, 2, 1).Mannschaft(0, 1, 3, 1, 2);
    s.Termin(0, 1, 1, "02.10.2026").Termin(0, 1, 3, "30.10.2026").Termin(0, 2, 2, "16.10.2026");

    // Opponent 0, 0 is a bye. In round 1 it is printed as a blank guest of 13 characters, the
    // width of "SG Mühlbach I", with 0 rings.
    s.Paarung(0, 1, 1, 1, 1, 2, 1).Paarung(0, 1, 1, 1, 2, 0, 0);
    s.Paarung(0, 1, 2, 2, 1, 1, 2).Paarung(0, 1, 2, 1, 1, 0, 0);
    // The guest from club 9 has no name and no result; the course leaves this pairing out just
    // like the byes.
    s.Paarung(0, 1, 3, 1, 2, 1, 1).Paarung(0, 1, 3, 2, 1, 9, 1);
    s.Paarung(0, 1, 4, 1, 1, 2, 1);
    // The team results up to round 3 in tenths: SV Tell I 3890 + 3650 = 7540, SG Mühlbach I 3850 +
    // 3801 + 3700 = 11351, SV Tell II 3700 + 3795 + 3600 = 11095.
    s.Mschergebnis(0, 1, 1, 1, 1, 3890, 2, 0).Mschergebnis(0, 1, 2, 1, 1, 3850, 0, 2);
    s.Mschergebnis(0, 1, 1, 2, 1, 3700, 0, 0);
    s.Mschergebnis(0, 1, 2, 1, 2, 3801, 2, 0).Mschergebnis(0, 1, 1, 2, 2, 3795, 0, 2);
    s.Mschergebnis(0, 1, 1, 2, 3, 3600, 0, 2).Mschergebnis(0, 1, 1, 1, 3, 3650, 2, 0);
    s.Mschergebnis(0, 1, 2, 1, 3, 3700, 2, 0);

    s.Schuetze(101, 1, "Maier, Anna").Schuetze(201, 2, "Huber, J\xF6rg");
    s.Schuetze(202, 2, "Kunz, Ida").Schuetze(102, 1, "Ott, Eva").Schuetze(103, 1, "Beck, Uwe");
    // Maier and Huber both average (920 + 925) / 2 = 922.5, printed as 92.25, and so share place 1
    // in the standing.
    s.Schuetzenergebnis(0, 101, 1, 920, 1, 1, 1).Schuetzenergebnis(0, 101, 2, 925, 1, 1, 1);
    s.Schuetzenergebnis(0, 201, 1, 925, 1, 2, 1).Schuetzenergebnis(0, 201, 3, 920, 1, 2, 1);
    s.Schuetzenergebnis(0, 202, 1, 920, 1, 2, 1);
    s.Schuetzenergebnis(0, 102, 1, 910, 1, 1, 2);
    // Beck has no other scores than these two, so his name in a text would show that the round or
    // the class was not checked.
    s.Schuetzenergebnis(0, 103, 4, 950, 1, 1, 1); // after the round
    s.Schuetzenergebnis(0, 103, 1, 500, 2, 1, 1); // in another class
}

class KlassenErgebnisseTextTest : public test::Textfixture {
protected:
    void SetUp() override { t.Saison(Saison); }
};

TEST_F(KlassenErgebnisseTextTest, DurchgangMitPaarungenUndDenEinzelergebnissenDerAnsicht) {
    // The places follow the exact tenths even where these are not printed: Huber with 92.5 is
    // first and Maier with 92.0 second, though both read 92 without the flag.
    const struct {
        int zehntelflag;
        const char* paarungen[2];
        const char* ringe[4];
    } faelle[] = {
        {0, {"389 - 385", "370 - 0"}, {"92", "92", "92", "91"}},
        {1, {" 389.0 -  385.0", " 370.0 -    0.0"}, {"  92.5 ", "  92.0 ", "  92.0 ", "  91.0 "}},
    };
    for (const auto& fall : faelle) {
        // The view runs on the same state before the text is made, as the round text shows the
        // view's individual results.
        KlassenErgebnisseAnzeigen(t.z, 0, 0, 0, 0);
        KlassenErgebnisseText(t.z, 0, 0, 0, 1, 1, 1, fall.zehntelflag);
        // The bye has an empty guest name; scores tied with the row before show no place.
        EXPECT_EQ(text(), kTextkopf + "\r\n" + "Klassenergebnisse Durchgang 1 am 02.10.2026\r\n" +
                              "Klasse: Kreisliga\r\n\r\n" + "Mannschaftsergebnisse:\r\n\r\n" +
                              "\tSV Tell I - SG M\xFChlbach I \t" + fall.paarungen[0] + "\r\n" +
                              "\tSV Tell II - " + std::string(13, ' ') + "\t" + fall.paarungen[1] +
                              "\r\n" + "\r\n\r\n" + "Einzelergebnisse:\r\n\r\n" +
                              "1\tHuber, J\xF6rg \tSG M\xFChlbach I \t" + fall.ringe[0] + "\t\r\n" +
                              "2\tMaier, Anna \tSV Tell I     \t" + fall.ringe[1] + "\t\r\n" +
                              "\tKunz, Ida   \tSG M\xFChlbach I \t" + fall.ringe[2] + "\t\r\n" +
                              "4\tOtt, Eva    \tSV Tell II    \t" + fall.ringe[3] + "\t\r\n" +
                              "\r\n\r\n" + kTextfuss)
            << fall.zehntelflag;
    }
}

// After round 3: SV Tell I 4:0 with 754.0 rings, SG Mühlbach I 4:2 with 1135.1, SV Tell II
// 0:4 with 1109.5; team texts filled to 15 characters.
std::string Mannschaftstabelle(int zehntelflag) {
    const bool z = zehntelflag > 0;
    // Without the flag the tenth is cut off, so 1109.5 becomes 1109. The text begins with the
    // empty line that follows the heading.
    return std::string("\r\n") + "   1\tSV Tell I      \t4 : 0\t" + (z ? "754.0" : "754") + "\r\n" +
           "   2\tSG M\xFChlbach I  \t4 : 2\t" + (z ? "1135.1" : "1135") + "\r\n" +
           "   3\tSV Tell II     \t0 : 4\t" + (z ? "1109.5" : "1109") + "\r\n";
}

TEST_F(KlassenErgebnisseTextTest, StandMitTabelleUndEinzelringschnitten) {
    // A minimum of 2 results drops Kunz and Ott, who have one each.
    const struct {
        int zehntelflag;
        int min_anzerg;
        std::string schuetzen;
    } faelle[] = {
        {0, 1,
         "   1 \tMaier, Anna \tSV Tell I     \t92.25 \t\t2\r\n"
         "     \tHuber, J\xF6rg \tSG M\xFChlbach I \t92.25 \t\t2\r\n"
         "   3 \tKunz, Ida   \tSG M\xFChlbach I \t92.00 \t\t1\r\n"
         "   4 \tOtt, Eva    \tSV Tell II    \t91.00 \t\t1\r\n"},
        {1, 2,
         "   1 \tMaier, Anna \tSV Tell I     \t92.25 \t\t2\r\n"
         "     \tHuber, J\xF6rg \tSG M\xFChlbach I \t92.25 \t\t2\r\n"},
    };
    for (const auto& fall : faelle) {
        KlassenErgebnisseText(t.z, 0, 1, 2, 1, 1, fall.min_anzerg, fall.zehntelflag);
        EXPECT_EQ(text(), kTextkopf + "\r\n" +
                              "Klassenergebnisse nach Durchgang 3 am 30.10.2026\r\n" +
                              "Klasse: Kreisliga\r\n\r\n" + "Mannschaftstabelle:\r\n" +
                              Mannschaftstabelle(fall.zehntelflag) + "\r\n\r\n" +
                              Sprintf("Ringschnitte Einzelwertung, Mindestanzahl Ergebnisse: %d",
                                      fall.min_anzerg) +
                              "\r\n\r\n" + fall.schuetzen + "\r\n\r\n" + kTextfuss)
            << fall.zehntelflag;
    }
}

TEST_F(KlassenErgebnisseTextTest, StandOhneKlasseOhneKlassenzeileUndMitLeeremTermin) {
    // Class 9 does not exist: the class line is missing, the date is empty and both lists have no
    // rows, but the headings stay.
    KlassenErgebnisseText(t.z, 0, 1, 1, 9, 1, 1, 0);
    EXPECT_EQ(text(), kTextkopf + "\r\n" + "Klassenergebnisse nach Durchgang 2 am \r\n" +
                          "\r\n\r\n" + "Mannschaftstabelle:\r\n" + "\r\n" + "\r\n\r\n" +
                          "Ringschnitte Einzelwertung, Mindestanzahl Ergebnisse: 1\r\n\r\n" +
                          "\r\n\r\n" + kTextfuss);
}

TEST_F(KlassenErgebnisseTextTest, VerlaufMitDenBegegnungenBisZumDurchgangOhneFreilose) {
    for (int zehntelflag : {0, 1}) {
        const bool z = zehntelflag > 0;
        // The pairings are filled to one character more than the longest, 27 in all: "SV Tell II -
        // SV Tell I" has 22 and gets five blanks. Round 4 has a pairing too but lies after the
        // round asked for.
        KlassenErgebnisseText(t.z, 0, 2, 2, 1, 1, 1, zehntelflag);
        // "SG Mühlbach I - SV Tell II" is the longest pairing (26), byes included.
        EXPECT_EQ(text(),
                  kTextkopf + "\r\n" +
                      "Klassenergebnisse bis einschl. Durchgang 3 am 30.10.2026\r\n" +
                      "Klasse: Kreisliga\r\n\r\n" + "Mannschaftstabelle:\r\n" +
                      Mannschaftstabelle(zehntelflag) + "\r\n\r\n" + "\r\n" +
                      "Mannschaftsergebnisse:\r\n\r\n" + "   1\tSV Tell I - SG M\xFChlbach I  \t" +
                      (z ? "389.0- 385.0" : "389- 385") + "\r\n" + "\r\n" +
                      "   2\tSG M\xFChlbach I - SV Tell II \t" + (z ? "380.1- 379.5" : "380- 379") +
                      "\r\n" + "\r\n" + "   3\tSV Tell II - SV Tell I     \t" +
                      (z ? "360.0- 365.0" : "360- 365") + "\r\n" + "\r\n" + "\r\n" + kTextfuss)
            << zehntelflag;
    }
}

} // namespace
} // namespace zsf
