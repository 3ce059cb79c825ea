/*
 * Prints one club's individual results onto the fixture's print surface and checks the texts,
 * their positions and the page breaks. Saison has to fill the database first; a test then prints
 * with its options and looks the output up by leading text or, through Zeile, by the height of a
 * table row. Rows lie 22 units apart, so row n counted from zero stands at 166 + 22 * n.
 */
#include "print/drucktest.h"
#include "print/vereins_ergebnisse_drucken.h"

namespace zsf {
namespace {

using Texte = std::vector<std::string>;

// Landscape 1400 x 1000: u = 10, h = 1000 / 44 = 22; the first row stands at 166.
constexpr int kErsteZeile = 166;

class VereinsErgebnisseDruck : public test::Drucktest {
protected:
    void Saison(int weitereSchuetzen) {
        t.Saison([&](test::Saisonbauer& s) {
            s.Disziplin(0, "Luftgewehr", "2026/27", 1)
                .Verein(1, "SV Tell")
                .Verein(2, "SG Hubertus")
                .Schuetze(101, 1, "Berger")
                .Schuetze(102, 1, "Adler")
                .Schuetze(103, 1, "Ohne")
                .Schuetzenergebnis(0, 102, 1, 958, 1, 1, 1)
                .Schuetzenergebnis(0, 102, 3, 3801, 1, 1, 1)
                .Schuetzenergebnis(0, 102, 2, 0, 1, 1, 1)
                .Schuetzenergebnis(0, 101, 4, 3700, 1, 2, 1) // shot for another club
                .Schuetzenergebnis(0, 101, 2, 3650, 1, 1, 1)
                .Schuetzenergebnis(0, 103, 1, 0, 1, 1, 1);
            // The names Z100, Z101 and so on sort behind Adler, Berger and Ohne, so extra shooter
            // i takes place 3 + i of the list, counted from zero.
            for (int i = 0; i < weitereSchuetzen; ++i)
                s.Schuetze(200 + i, 1, "Z" + std::to_string(100 + i))
                    .Schuetzenergebnis(0, 200 + i, 1, 3600, 1, 1, 1);
        });
    }
};

TEST_F(VereinsErgebnisseDruck, SchuetzenNachNamenMitPassnummerUndErgebnisJeDurchgang) {
    Saison(0);
    VereinsErgebnisseDrucken(z(), flaeche, {.vrnr = 1});
    EXPECT_EQ(flaeche.titel(), "Einzelergebnisse Luftgewehr SV Tell");
    EXPECT_EQ(flaeche.ausrichtung(), Druckausrichtung::Querformat);
    EXPECT_EQ(Text("Einzelergebnisse SV"),
              (GedruckterText{1, 80, 92, 14, "Einzelergebnisse SV Tell"}));
    EXPECT_EQ(Text("Blatt"), (GedruckterText{1, 1240, 110, 10, "Blatt 1 von 1"}));
    EXPECT_EQ(Zeile(143), (Texte{"Passnr.", "Name", "Ergebnisse"}));
    EXPECT_EQ(Genau("Name").x, 200);
    EXPECT_EQ(Genau("Ergebnisse").x, 390);
    // Four round columns: a round shot for another club widens the table. Round 2's 0 rings
    // print blank like a missing round.
    EXPECT_EQ(Zeile(kErsteZeile), (Texte{"102", "Adler", "95", " ", "380", " "}));
    EXPECT_EQ(Text("102").x, 110);
    EXPECT_EQ(Text("Adler").x, 200);
    EXPECT_EQ(Text("95").x, 390);
    // Round 3 stands in the third column, 390 + 2 * 50 = 490, although round 2 before it is blank.
    EXPECT_EQ(Text("380").x, 490);
    EXPECT_EQ(Zeile(kErsteZeile + 22), (Texte{"101", "Berger", " ", "365", " ", " "}));
    EXPECT_EQ(Zeile(kErsteZeile + 44), (Texte{"103", "Ohne", " ", " ", " ", " "}));

    // The same rings in tenths: 958 prints as 95.8 here and as 95 above, so without the flag the
    // tenth is cut off and not rounded up.
    VereinsErgebnisseDrucken(z(), flaeche, {.zehntelflag = 1, .vrnr = 1});
    EXPECT_EQ(Zeile(kErsteZeile), (Texte{"102", "Adler", "95.8", " ", "380.1", " "}));
}

TEST_F(VereinsErgebnisseDruck, NurSchuetzenMitErgebnis) {
    Saison(0);
    VereinsErgebnisseDrucken(z(), flaeche, {.nur_mit_erg = 1, .vrnr = 1});
    EXPECT_EQ(Zeile(kErsteZeile + 22)[1], "Berger");
    // Ohne's single result has 0 rings, which does not count as a result.
    EXPECT_FALSE(Gedruckt("Ohne"));
}

TEST_F(VereinsErgebnisseDruck, ZweiunddreissigSchuetzenJeSeite) {
    Saison(29); // 32 shooters
    VereinsErgebnisseDrucken(z(), flaeche, {.vrnr = 1});
    EXPECT_EQ(flaeche.seiten(), 1);
    EXPECT_EQ(Text("Blatt").text, "Blatt 1 von 1");

    Saison(30);
    VereinsErgebnisseDrucken(z(), flaeche, {.vrnr = 1});
    EXPECT_EQ(flaeche.seiten(), 2);
    EXPECT_EQ(Text("Blatt", 2).text, "Blatt 2 von 2");
    // With 33 shooters, row 31 counted from zero is the last of page 1 and holds extra shooter 28,
    // so Z129 opens page 2.
    EXPECT_EQ(Zeile(kErsteZeile + 31 * 22)[1], "Z128");
    EXPECT_EQ(Zeile(kErsteZeile, 2)[1], "Z129");
    EXPECT_EQ(Text("Einzelergebnisse SV", 2).y, 92);
}

TEST_F(VereinsErgebnisseDruck, RundennummerAusBeschaedigterDateiBegrenztDieSpalten) {
    Saison(0);
    t.z.db.Ausfuehren("UPDATE Schuetzenerg SET Ergnr = 2000000000 WHERE Schnr = 103;");
    VereinsErgebnisseDrucken(z(), flaeche, {.vrnr = 1});
    // Pass number and name plus 100 round columns: the huge round number widens the table no
    // further than that.
    EXPECT_EQ(Zeile(kErsteZeile).size(), 2u + 100u);
}

TEST_F(VereinsErgebnisseDruck, VereinOhneSchuetzenEineSeiteOhneBlattnummer) {
    Saison(0);
    // Berger shot a round for club 2 but belongs to club 1, so no row appears here.
    VereinsErgebnisseDrucken(z(), flaeche, {.vrnr = 2});
    EXPECT_EQ(flaeche.seiten(), 1);
    EXPECT_FALSE(Gedruckt("Blatt"));
    EXPECT_EQ(Zeile(143), (Texte{"Passnr.", "Name", "Ergebnisse"}));
    EXPECT_TRUE(Zeile(kErsteZeile).empty());
}

} // namespace
} // namespace zsf
