/*
 * Prints hand-made result lists through EinzelErgebnisseDrucken and checks where each text lands
 * on the recording surface. Liste fills eerg_liste directly, so ranks, paging and number formats
 * are tested without the computation that normally precedes a printout. Names, dates and the
 * results of single rounds come from the season set up in the fixture. The surface keeps the last
 * job alone, which lets a test print several times and read each result by its line height y. The
 * expected positions follow from the page size and have to be worked out again if that changes.
 */
#include "print/drucktest.h"
#include "print/einzel_ergebnisse_drucken.h"

namespace zsf {
namespace {

using Texte = std::vector<std::string>;

// Portrait: h = 1400 / 65 = 21; the page heading puts the first row at 179.
constexpr int kErsteZeile = 179;
constexpr int kZeile = 21;

// Only round 3 of class A has a date. The heading cases rely on this to show a heading with a date
// and one without.
void Grundsaison(test::Saisonbauer& s) {
    s.Disziplin(0, "Luftgewehr", "2026/27", 1)
        .Klasse(0, 1, "A", 5)
        .Klasse(0, 2, "B", 5)
        .Termin(0, 1, 3, "12.11.2026");
}

class EinzelErgebnisseDruck : public test::Drucktest {
protected:
    void SetUp() override { t.Saison(Grundsaison); }
    // Entries keep the order given and are not sorted, so the values have to be passed best first.
    // Shooter numbers start at 1001, which is how the landscape tests attach round results to the
    // first row.
    void Liste(const std::vector<float>& schnitte) {
        int nr = 0;
        for (const float schnitt : schnitte) {
            ++nr;
            z().eerg_liste.push_back({.anzerg = 3,
                                      .ringschnitt = schnitt,
                                      .schnr = 1000 + nr,
                                      .name = "Name " + std::to_string(nr),
                                      .vrname = "Verein " + std::to_string(nr),
                                      .vrnr = 1});
        }
    }
};

// Values are tenths: 3895 is 389.5 and prints as 389, cut and not rounded. The two equal values
// share rank 2, shown once and then left blank, and the next shooter gets his position 4, not 3.
TEST_F(EinzelErgebnisseDruck, GleicheWerteOhneRangUndRingeGanzOderMitZehnteln) {
    Liste({3895, 3855, 3855, 3795});
    EinzelErgebnisseDrucken(z(), flaeche, {.kampfindex = 2});
    EXPECT_EQ(flaeche.titel(), "Einzelergebnisse Luftgewehr DG 3");
    EXPECT_EQ(flaeche.ausrichtung(), Druckausrichtung::Hochformat);
    EXPECT_EQ(Zeile(kErsteZeile), (Texte{"1", "Name 1", "Verein 1", "389"}));
    // With u = 10 the left margin L is 80, and the columns stand at L + 7u, L + 40u and L + 70u.
    EXPECT_EQ(Text("Name 1").x, 150);
    EXPECT_EQ(Text("Verein 1").x, 480);
    EXPECT_EQ(Text("389").x, 780);
    EXPECT_EQ(Zeile(kErsteZeile + kZeile)[0], "2");
    EXPECT_EQ(Zeile(kErsteZeile + 2 * kZeile)[0], " ");
    EXPECT_EQ(Zeile(kErsteZeile + 3 * kZeile), (Texte{"4", "Name 4", "Verein 4", "379"}));

    EinzelErgebnisseDrucken(z(), flaeche, {.kampfindex = 2, .zehntelflag = 1});
    EXPECT_EQ(Zeile(kErsteZeile + 3 * kZeile)[3], " 379.5 ");
}

// One entry more than a page holds. All 51 are tied, so page 1 shows a rank in its first row only,
// while page 2 starts with the position 51 despite the tie.
TEST_F(EinzelErgebnisseDruck, FuenfzigZeilenJeSeiteUndDerRangStehtObenAufJederSeite) {
    Liste(std::vector<float>(51, 900.0f));
    EinzelErgebnisseDrucken(z(), flaeche, {.anzeige = 1});
    EXPECT_EQ(flaeche.seiten(), 2);
    // The sheet number ends at the right edge 970: 13 characters of size 10 take 130 units, so it
    // starts at 840.
    EXPECT_EQ(Text("Blatt", 1), (GedruckterText{1, 970 - 130, 126, 10, "Blatt 1 von 2"}));
    EXPECT_EQ(Zeile(kErsteZeile), (Texte{"1", "Name 1", "Verein 1", "90.00", "3"}));
    EXPECT_EQ(Zeile(kErsteZeile + 49 * kZeile)[0], " ");
    EXPECT_EQ(Text("Blatt", 2).text, "Blatt 2 von 2");
    EXPECT_EQ(Zeile(kErsteZeile, 2), (Texte{"51", "Name 51", "Verein 51", "90.00", "3"}));

    // Exactly 50 rows have to fit on one page without an empty second one.
    z().eerg_liste.pop_back();
    EinzelErgebnisseDrucken(z(), flaeche, {.anzeige = 1});
    EXPECT_EQ(flaeche.seiten(), 1);
    EXPECT_EQ(Text("Blatt").text, "Blatt 1 von 1");
}

// Row 32 is the last on the landscape page, at 188 + 31 * 22 = 870; row 33 opens the next page at
// 188 again.
TEST_F(EinzelErgebnisseDruck, QuerZweiunddreissigZeilenJeSeite) {
    Liste(std::vector<float>(33, 900.0f));
    EinzelErgebnisseDrucken(z(), flaeche, {.kampfindex = 0, .anzeige = 2});
    EXPECT_EQ(flaeche.seiten(), 2);
    EXPECT_EQ(Text("Blatt", 2).text, "Blatt 2 von 2");
    // Landscape h = 1000 / 45 = 22; the first row stands at 188.
    EXPECT_EQ(Zeile(188 + 31 * 22)[1], "Name 32");
    EXPECT_EQ(Zeile(188, 2)[1], "Name 33");
}

// The column headings are printed even when there is nothing to list.
TEST_F(EinzelErgebnisseDruck, LeereListeEineSeiteOhneBlattnummer) {
    EinzelErgebnisseDrucken(z(), flaeche, {});
    EXPECT_EQ(flaeche.seiten(), 1);
    EXPECT_FALSE(Gedruckt("Blatt"));
    EXPECT_EQ(Zeile(157), (Texte{"Rang", "Name", "Verein", "Ringe"}));
}

// erste, zweite and koepfe are the page's lines at y = 88, 126 and 157.
struct Kopffall {
    _druckauftrag auftrag;
    const char* titel;
    const char* erste;
    const char* zweite;
    Texte koepfe;
};

// The list stays empty on purpose: a sheet number would stand at y = 126 too and end up in the
// comparison of the second heading line. The date belongs to a class, so a job for all classes
// prints none, even for round 3.
TEST_F(EinzelErgebnisseDruck, SeitenkopfNachAnzeigeKlasseUndEndwertung) {
    const Kopffall faelle[] = {
        {{.kampfindex = 2},
         "Einzelergebnisse Luftgewehr DG 3",
         "Einzelergebnisse Durchgang Nr. 3",
         "Alle Klassen",
         {"Rang", "Name", "Verein", "Ringe"}},
        {{.kampfindex = 2, .mklnr = 1, .min_anzerg = 2, .anzeige = 0},
         "Einzelergebnisse Luftgewehr DG 3",
         "Einzelergebnisse Durchgang Nr. 3 am 12.11.2026",
         "Klasse: A, Mindestanzahl Ergebnisse: 2",
         {"Rang", "Name", "Verein", "Ringe"}},
        {{.kampfindex = 2, .mklnr = 1, .min_anzerg = 2, .anzeige = 1, .endwertung = 1},
         "Einzelringschnitte Luftgewehr nach DG 3",
         "Ringschnitte Einzelwertung nach Durchgang 3 am 12.11.2026",
         "Endwertung Klasse A, Mindestanzahl Ergebnisse: 2",
         {"Rang", "Name", "Verein", "Ringschnitt", "Anzahl Ergebnisse"}},
        // a round without a date leaves "am " at the end
        {{.kampfindex = 1, .mklnr = 2, .anzeige = 1},
         "Einzelringschnitte Luftgewehr nach DG 2",
         "Ringschnitte Einzelwertung nach Durchgang 2 am ",
         "Klasse: B, Mindestanzahl Ergebnisse: 1",
         {"Rang", "Name", "Verein", "Ringschnitt", "Anzahl Ergebnisse"}},
        {{.kampfindex = 0, .anzeige = 1},
         "Einzelringschnitte Luftgewehr nach DG 1",
         "Ringschnitte Einzelwertung nach Durchgang 1",
         "Alle Klassen",
         {"Rang", "Name", "Verein", "Ringschnitt", "Anzahl Ergebnisse"}},
    };
    for (const auto& f : faelle) {
        EinzelErgebnisseDrucken(z(), flaeche, f.auftrag);
        EXPECT_EQ(flaeche.titel(), f.titel);
        EXPECT_EQ(Zeile(88), (Texte{f.erste})) << f.titel;
        EXPECT_EQ(Zeile(126), (Texte{f.zweite})) << f.titel;
        EXPECT_EQ(Zeile(157), f.koepfe) << f.titel;
    }
    // These positions belong to the last case of the table, since its job is the one still
    // recorded. Both columns exist only in a printout of averages.
    EXPECT_EQ(Genau("Ringschnitt").x, 775);
    EXPECT_EQ(Genau("Anzahl Ergebnisse").x, 860);
}

class EinzelergebnisseQuer : public EinzelErgebnisseDruck {
protected:
    // Replaces the base SetUp, so it has to call Grundsaison itself. Round 2 has no result, round
    // 3 has a zero and round 4 counts for the other class: three different reasons for a blank.
    void SetUp() override {
        t.Saison([](test::Saisonbauer& s) {
            Grundsaison(s);
            s.Schuetzenergebnis(0, 1001, 1, 958, 1, 1, 1)
                .Schuetzenergebnis(0, 1001, 3, 0, 1, 1, 1)
                .Schuetzenergebnis(0, 1001, 4, 962, 2, 1, 1) // filed under class B
                .Schuetzenergebnis(0, 1001, 5, 970, 1, 1, 1);
        });
        Liste({955});
    }
    // 1393 units wide in landscape: u = 9, so 4.5 units are 40.5.
    AufzeichnendeDruckflaeche schmal{1000, 1393};
};

TEST_F(EinzelergebnisseQuer, RundenergebnisseJeViereinhalbEinheitenQuer) {
    // Cutting at each step gives 711, 751, 791, 831 and 871. Adding up first and cutting at the
    // end would put the third round at 792.
    EinzelErgebnisseDrucken(z(), schmal, {.kampfindex = 4, .mklnr = 1, .anzeige = 2});
    EXPECT_EQ(schmal.titel(), "Einzelringschnitte Luftgewehr nach DG 5 mit EErg");
    EXPECT_EQ(schmal.ausrichtung(), Druckausrichtung::Querformat);
    std::vector<std::pair<int, std::string>> runden;
    // The first four columns lie left of 711, so only the round results of the single row are
    // collected.
    for (const auto& text : schmal.texte())
        if (text.x >= 711 && text.y == 188)
            runden.emplace_back(text.x, text.text);
    // Each position is cut after adding 4.5 units; rounds without a positive result of the
    // class stay blank.
    EXPECT_EQ(runden, (std::vector<std::pair<int, std::string>>{
                          {711, " 95"}, {751, " "}, {791, " "}, {831, " "}, {871, " 97"}}));
}

// Without a class filter the 962 from class B appears as 96.2. Rounds 2 and 3 stay blank, as they
// have no positive result in either class.
TEST_F(EinzelergebnisseQuer, AlleKlassenMitZehntelnAufDerSeiteZuPunkten) {
    EinzelErgebnisseDrucken(z(), flaeche,
                            {.kampfindex = 4, .zehntelflag = 1, .mklnr = 0, .anzeige = 2});
    // 1400 wide in landscape: u = 10, h = 1000 / 45 = 22; fifth column L + 71u.
    EXPECT_EQ(Zeile(188),
              (Texte{"1", "Name 1", "Verein 1", "95.50", "95.8", " ", " ", "96.2", "97.0"}));
    EXPECT_EQ(Text("95.8").x, 790);
    EXPECT_EQ(Genau("Ergebnisse").x, 790);
}

} // namespace
} // namespace zsf
