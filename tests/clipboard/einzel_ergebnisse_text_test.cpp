/*
 * Checks the text of the individual results made for the clipboard. The fixture puts a season in
 * the database, and the tests with rows fill the list of shooters by hand before the call, so the
 * rows printed come from the list while the scores of the single rounds come from the database.
 * The variants are the results of one round, averages, and averages with a column per round.
 * Expected texts run from head to foot and hold umlauts as single bytes.
 */
#include "clipboard/einzel_ergebnisse_text.h"
#include "clipboard/textfixture.h"

namespace zsf {
namespace {

using test::kTextfuss;
using test::kTextkopf;

// The value in ringschnitt is in tenths: 3801 stands for a score of 380.1, 915 for an average of
// 91.50.
_eerg_sortdaten Zeile(float ringschnitt, int anzerg, int schnr, const char* name,
                      const char* vrname, int vrnr) {
    return {.anzerg = anzerg,
            .ringschnitt = ringschnitt,
            .schnr = schnr,
            .name = name,
            .vrname = vrname,
            .vrnr = vrnr};
}

class EinzelErgebnisseTextTest : public test::Textfixture {
protected:
    void SetUp() override {
        t.Saison([](test::Saisonbauer& s) {
            test::Textgrunddaten(s);
            s.Klasse(0, 1, "Kreisliga", 3).Klasse(0, 2, "A-Klasse", 3);
            // Of these results of shooter 101, the text with a column per round shows rounds 1 to
            // 3 for club 1 in discipline 0. A 3000 would turn up there if the club or the
            // discipline were not checked.
            s.Schuetzenergebnis(0, 101, 1, 3795, 1, 1, 1)
                .Schuetzenergebnis(0, 101, 2, 3700, 2, 1, 1);
            s.Schuetzenergebnis(0, 101, 3, 3801, 1, 1, 1);
            s.Schuetzenergebnis(0, 101, 4, 3900, 1, 1, 1); // after the round
            s.Schuetzenergebnis(0, 101, 1, 3000, 1, 2, 1); // for another club
            s.Schuetzenergebnis(1, 101, 2, 3000, 1, 1, 1); // in another discipline
        });
    }
};

TEST_F(EinzelErgebnisseTextTest, DurchgangMitGeteiltemPlatzUndRingformat) {
    // Two shooters with 3795 share place 2: the second of them has no place printed, and the next
    // row is 4.
    t.z.eerg_liste = {Zeile(3801, 1, 102, "Huber, J\xF6rg", "SG M\xFChlbach", 2),
                      Zeile(3795, 1, 101, "Maier, Anna", "SV Tell", 1),
                      Zeile(3795, 1, 103, "Ott, Eva", "SV Tell", 1),
                      Zeile(3600, 1, 104, "Beck, Uwe", "SG M\xFChlbach", 2)};
    // Without the flag the tenth is cut off, not rounded: 3795 gives 379.
    const struct {
        int zehntelflag;
        const char* ringe[4];
    } faelle[] = {{0, {" 380", " 379", " 379", " 360"}},
                  {1, {"  380.1 ", "  379.5 ", "  379.5 ", "  360.0 "}}};
    for (const auto& fall : faelle) {
        // The round index 2 is printed as round 3. The last but one argument is 1 here, yet the
        // title of a single round says nothing of a final ranking.
        EinzelErgebnisseText(t.z, 0, 0, 2, 0, 1, 1, fall.zehntelflag);
        // Names are filled to 12 characters, the club names too, and the score follows them
        // without a tab.
        EXPECT_EQ(text(), kTextkopf + "\r\n" + "Einzelergebnisse Durchgang 3\r\n" +
                              "Alle Klassen\r\n\r\n" + "1\tHuber, J\xF6rg \tSG M\xFChlbach " +
                              fall.ringe[0] + "\t\r\n" + "2\tMaier, Anna \tSV Tell     " +
                              fall.ringe[1] + "\t\r\n" + "\tOtt, Eva    \tSV Tell     " +
                              fall.ringe[2] + "\t\r\n" + "4\tBeck, Uwe   \tSG M\xFChlbach " +
                              fall.ringe[3] + "\t\r\n" + "\r\n\r\n" + kTextfuss)
            << fall.zehntelflag;
    }
}

TEST_F(EinzelErgebnisseTextTest, RingschnitteMitKlassenzeile) {
    t.z.eerg_liste = {Zeile(915, 3, 101, "Maier, Anna", "SV Tell", 1),
                      Zeile(915, 2, 102, "Huber, J\xF6rg", "SG M\xFChlbach", 2),
                      Zeile(900, 3, 103, "Ott, Eva", "SV Tell", 1)};
    // Class 0 means that no class is chosen, and then neither the minimum nor the final ranking is
    // printed. Class 9 does not exist and leaves the name empty.
    const struct {
        int klassennr;
        int endwertung;
        const char* zeile;
    } faelle[] = {
        {0, 1, "Alle Klassen"},
        {1, 0, "Klasse: Kreisliga, Mindestanzahl Ergebnisse 2"},
        {1, 1, "Endwertung Klasse Kreisliga, Mindestanzahl Ergebnisse 2"},
        {9, 0, "Klasse: , Mindestanzahl Ergebnisse 2"},
    };
    for (const auto& fall : faelle) {
        EinzelErgebnisseText(t.z, 0, 1, 2, fall.klassennr, 2, fall.endwertung, 0);
        EXPECT_EQ(text(), kTextkopf + "\r\n" + "Ringschnitte Einzelwertung nach Durchgang 3\r\n" +
                              fall.zeile + "\r\n\r\n" +
                              "1\tMaier, Anna \tSV Tell     91.50\t3\r\n"
                              "\tHuber, J\xF6rg \tSG M\xFChlbach 91.50\t2\r\n"
                              "3\tOtt, Eva    \tSV Tell     90.00\t3\r\n"
                              "\r\n\r\n" +
                              kTextfuss)
            << fall.zeile;
    }
}

TEST_F(EinzelErgebnisseTextTest, RingschnitteMitEinzelergebnissenJeDurchgang) {
    t.z.eerg_liste = {Zeile(3798, 3, 101, "Maier, Anna", "SV Tell", 1),
                      Zeile(3600, 1, 102, "Huber, J\xF6rg", "SG M\xFChlbach", 2)};
    // Huber has no scores in the database, so each round is a blank. The flag changes the round
    // columns but not the average, which keeps two decimals.
    const struct {
        int klassennr;
        int zehntelflag;
        const char* runden;
    } faelle[] = {
        {0, 0, "379\t370\t380\t"},
        {0, 1, "379.5\t370.0\t380.1\t"},
        {1, 0, "379\t \t380\t"}, // round 2 was shot in another class
    };
    for (const auto& fall : faelle) {
        EinzelErgebnisseText(t.z, 0, 2, 2, fall.klassennr, 1, 0, fall.zehntelflag);
        const std::string klasse =
            fall.klassennr > 0 ? "Klasse: Kreisliga, Mindestanzahl Ergebnisse 1" : "Alle Klassen";
        EXPECT_EQ(text(), kTextkopf + "\r\n" + "Ringschnitte Einzelwertung nach Durchgang 3\r\n" +
                              klasse + "\r\n\r\n" + "1\tMaier, Anna \tSV Tell     379.80\t" +
                              fall.runden + "\r\n" + "2\tHuber, J\xF6rg \tSG M\xFChlbach 360.00\t" +
                              " \t \t \t\r\n" + "\r\n\r\n" + kTextfuss)
            << fall.klassennr << " " << fall.zehntelflag;
    }
}

// Nothing fills the list here; title and foot are still printed, with no row between them.
TEST_F(EinzelErgebnisseTextTest, LeereListeGibtTitelUndFuss) {
    EinzelErgebnisseText(t.z, 0, 0, 0, 0, 1, 0, 0);
    EXPECT_EQ(text(), kTextkopf + "\r\n" + "Einzelergebnisse Durchgang 1\r\n" +
                          "Alle Klassen\r\n\r\n" + "\r\n\r\n" + kTextfuss);
}

} // namespace
} // namespace zsf
