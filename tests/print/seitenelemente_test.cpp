/*
 * Checks the parts that printouts share: the division of a page into units and lines, the start of
 * a print job, the title block, footer, column heading and sheet number. The layout tests are pure
 * arithmetic on page sizes. The others begin a job in the fixture and pass the layout it returns
 * to each drawing function, which places its texts and rules relative to that layout. Some
 * functions return the height at which printing continues, so their return values are checked
 * along with the drawing.
 */
#include "print/drucktest.h"
#include "print/seitenelemente.h"
#include "storage/feldtext.h"

#include <ctime>

namespace zsf {
namespace {

// Page size and division are the input; the six numbers after them are the expected layout. Fields
// left out of the division keep their defaults.
struct Layoutfall {
    const char* name;
    int breite, hoehe;
    Seitenvorgabe vorgabe;
    int einheit, zeilenhoehe, links, rechts, oben, unten;
};

TEST(Drucklayout, TeiltDieSeiteGanzzahlig) {
    const Layoutfall faelle[] = {
        {"gewoehnlich", 4960, 7016, {.spalten_einheiten = {1, 5}}, 49, 100, 392, 4813, 300, 6516},
        {"Klassen",
         4960,
         7016,
         {.zeilen_pro_hoehe = 63, .rechts_einheiten = 6},
         49,
         111,
         392,
         4666,
         333,
         6461},
        {"Verein quer",
         7016,
         4960,
         {.einheiten_pro_breite = 140, .zeilen_pro_hoehe = 44},
         50,
         112,
         400,
         6866,
         336,
         4400},
        // Title and footer of the team averages stay where 70 lines would put them.
        {"Ringschnitte",
         4960,
         7016,
         {.zeilen_pro_hoehe = 62, .rand_zeilen_pro_hoehe = 70, .links_einheiten = 13},
         49,
         113,
         637,
         4813,
         300,
         6516},
    };
    for (const auto& f : faelle) {
        const auto l = DrucklayoutBerechnen(f.breite, f.hoehe, f.vorgabe);
        EXPECT_EQ(l.einheit, f.einheit) << f.name;
        EXPECT_EQ(l.zeilenhoehe, f.zeilenhoehe) << f.name;
        EXPECT_EQ(l.links, f.links) << f.name;
        EXPECT_EQ(l.rechts, f.rechts) << f.name;
        EXPECT_EQ(l.oben, f.oben) << f.name;
        EXPECT_EQ(l.unten, f.unten) << f.name;
    }
    // Columns are counted in units from the left edge: 392 + 49 = 441 and 392 + 5 * 49 = 637.
    EXPECT_EQ(DrucklayoutBerechnen(4960, 7016, faelle[0].vorgabe).spalten,
              (std::vector<std::int32_t>{441, 637}));
}

TEST(Drucklayout, BruchteileWerdenExaktGerechnetUndZurNullHinAbgeschnitten) {
    // The second argument counts tenths of a line and may be negative: 3 tenths of 111 are 33.3,
    // added to 100.
    EXPECT_EQ(Versetzt(100, 3, 111), 133); // 133.3
    EXPECT_EQ(Versetzt(126, -18, 20), 90);
    EXPECT_EQ(Versetzt(711, 45, 9), 751);  // 751.5
    EXPECT_EQ(Versetzt(10, 3, 20), 16);    // exactly 16, not 15.999...
    // Rounding down would give -1 here, so this case separates it from cutting toward zero.
    EXPECT_EQ(Versetzt(1, -18, 1), 0);     // -0.8 toward zero
    EXPECT_EQ(Versetzt(10, -18, 20), -26); // -26 exactly
}

class Seitenelemente : public test::Drucktest {
protected:
    void SetUp() override {
        // The last argument of a discipline is the number of its director. Discipline 1 names 9,
        // who has no row, so its footer has no director to show.
        t.Saison([](test::Saisonbauer& s) {
            s.Disziplin(0, "Luftgewehr", "2026/27", 1)
                .Disziplin(1, "Luftpistole", "2027", 9)
                .Wettkampfleiter(1, "J\xFCrgen", "07071 1", "lg@example.org");
        });
        // \xFC is a single byte, which matters because text width is measured in bytes. The escape
        // takes in any hex digits that follow; the h ends it here.
        FeldSchreiben(z().stammdaten.gauname, "Kreis M\xFChlbach");
        // Every test starts with the job already begun. The default division gives a unit of 10, a
        // line of 20 and edges at 80 and 970.
        l = DruckjobBeginnen(flaeche, "Titel", {});
    }
    void Datenstand(const std::string& text) {
        FeldSchreiben(z().stammdaten.wettkampfdaten.bytes + _wettkampfdaten::kDatenstandOffset, 20,
                      text);
    }
    _drucklayout l;
};

TEST_F(Seitenelemente, DruckjobSetztTitelAusrichtungStiftUndSchriftVorDemBeginn) {
    using A = AufzeichnendeDruckflaeche::Art;
    std::vector<A> arten;
    for (const auto& aufruf : flaeche.aufrufe())
        arten.push_back(aufruf.art);
    // The whole list is compared, so beginning a job must not draw anything, and a setting made
    // after BeginDoc would fail.
    EXPECT_EQ(arten,
              (std::vector<A>{A::Title, A::Orientation, A::PenWidth, A::FontName, A::BeginDoc}));
    EXPECT_EQ(flaeche.aufrufe()[2].wert, 2);
    EXPECT_EQ(flaeche.aufrufe()[3].text, "Times New Roman");
}

TEST_F(Seitenelemente, TitelzeileMitBezirkDisziplinUndSaison) {
    // The returned height is three lines of 20 below the title at 60.
    EXPECT_EQ(TitelblockDrucken(z(), flaeche, l, 0), 120);
    EXPECT_EQ(Text("Zielstaffel"),
              (GedruckterText{1, 80, 60, 14, "Zielstaffel Kreis M\xFChlbach Luftgewehr 2026/27"}));
    // A discipline without a row leaves its two parts empty, the blanks stay.
    TitelblockDrucken(z(), flaeche, l, 7);
    EXPECT_EQ(flaeche.texte().back().text, "Zielstaffel Kreis M\xFChlbach  ");
}

TEST_F(Seitenelemente, FusszeileMitDatenstandWettkampfleiterUndZeichen) {
    Datenstand("01.12.2026");
    // The 25 characters of size 10 take 250 units: 970 - 10 - 250 = 710.
    FusszeileDrucken(z(), flaeche, l, 0);
    // Right-aligned one unit before the right edge; the test metric is bytes x size.
    EXPECT_EQ(Text("Datenstand"), (GedruckterText{1, 710, 1310, 10, "Datenstand vom 01.12.2026"}));
    EXPECT_EQ(Linien(), (std::vector<GedruckteLinie>{{1, 70, 1330, 970, 1330, 2}}));
    EXPECT_EQ(Text("Wettkampfleiter"),
              (GedruckterText{1, 80, 1336, 8,
                              "Wettkampfleiter: J\xFCrgen, Fax: 07071 1, Mail: lg@example.org"}));
    // The mark ends at the same place as the date: ten characters of size 8 from 880 reach 960.
    EXPECT_EQ(Text("Brakmo"), (GedruckterText{1, 880, 1336, 8, "Brakmo2006"}));
}

TEST_F(Seitenelemente, FusszeileOhneDatenstandZeigtDasHeutigeDatumUndOhneLeiterLeereWerte) {
    Datenstand("");
    const std::time_t jetzt = std::time(nullptr);
    const std::tm heute = *std::localtime(&jetzt);
    char datum[16];
    std::strftime(datum, sizeof datum, "%d/%m/%Y", &heute);

    // Discipline 1 is used for its director number 9: the labels print with nothing behind them.
    FusszeileDrucken(z(), flaeche, l, 1);
    const auto text = flaeche.texte().front();
    EXPECT_EQ(text.text, datum);
    EXPECT_EQ(text.x, 970 - 10 - 10 * 10);
    EXPECT_FALSE(Gedruckt("Datenstand"));
    EXPECT_TRUE(Gedruckt("Wettkampfleiter: , Fax: , Mail: "));
}

TEST_F(Seitenelemente, SpaltenkopfZwischenZweiLinienLiefertDieErsteZeile) {
    // With a line of 20 the rules lie at 196 and 216 around the heading, and the first row follows
    // at 222, clear of the lower one.
    EXPECT_EQ(SpaltenkopfDrucken(flaeche, l, 200, {{"Rang", 90}, {"Name", 150}}), 222);
    EXPECT_EQ(Zeile(200), (std::vector<std::string>{"Rang", "Name"}));
    EXPECT_EQ(Text("Rang").groesse, 8);
    EXPECT_EQ(Linien(),
              (std::vector<GedruckteLinie>{{1, 70, 196, 970, 196, 2}, {1, 70, 216, 970, 216, 2}}));
    // The heading is set in size 8, so the size must be put back before the caller prints its
    // rows.
    EXPECT_EQ(flaeche.aufrufe().back().wert, 12); // the rows' size follows
}

TEST_F(Seitenelemente, BlattnummerEndetAmRechtenRandUndFehltOhneGesamtzahl) {
    // A total of 0 means that no sheet number is wanted.
    BlattnummerDrucken(flaeche, l, 300, 0);
    EXPECT_TRUE(flaeche.texte().empty());
    // The sheet number comes from the page the surface is on; the caller passes only the total.
    flaeche.NewPage();
    BlattnummerDrucken(flaeche, l, 300, 3);
    EXPECT_EQ(Text("Blatt", 2), (GedruckterText{2, 970 - 130, 300, 10, "Blatt 2 von 3"}));
}

} // namespace
} // namespace zsf
