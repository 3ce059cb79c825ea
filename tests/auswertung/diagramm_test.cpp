/*
 * Checks the charts from their data to the drawn and printed result. A class history or a
 * shooter's card is turned into a chart description, which is then drawn onto a recording surface
 * instead of a screen. The tests look up the recorded texts, lines and rectangles and compare
 * positions and colours. Small data with known places covers the content, oversized data the
 * layout. The print test also covers the title line and footer around the chart.
 */
#include "auswertung/diagramm.h"
#include "auswertung/diagramm_drucken.h"
#include "auswertung/diagramm_zeichnen.h"
#include "auswertung/klassenverlauf.h"
#include "auswertung/schuetzenkarte.h"
#include "auswertung/verlaufsdiagramme.h"
#include "platform/aufzeichnende_druckflaeche.h"
#include "support/testzustand.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>

namespace zsf {
namespace {

constexpr Diagrammrahmen kRahmen{0, 0, 2000, 1200};

Mannschaftsverlauf Mannschaft(const std::string& name, std::vector<Verlaufsstand> staende) {
    return {.name = name, .staende = std::move(staende)};
}

// Three teams over two rounds; SV Ost shot no result in round 1 and wins round 2.
Klassenverlauf Kreisliga() {
    return {
        .klasse = "Kreisliga",
        .runden = 2,
        .mannschaften = {Mannschaft("SV Tell I", {{1, 2, 0, 3800, 3800}, {2, 2, 2, 7500, 3750}}),
                         Mannschaft("SG Nord I", {{2, 0, 2, 3700, 3700}, {3, 0, 4, 7300, 3650}}),
                         Mannschaft("SV Ost I", {{3, 0, 0, 0, 0}, {1, 2, 0, 3900, 3900}})}};
}

// Matches the exact y and keeps the order of drawing. The pointers refer to texts held by f, so f
// must outlive the result and record nothing more meanwhile.
std::vector<const GezeichneterText*> TexteAuf(const AufzeichnendeZeichenflaeche& f, int y) {
    std::vector<const GezeichneterText*> texte;
    for (const auto& t : f.texte())
        if (t.y == y)
            texte.push_back(&t);
    return texte;
}

// The line of the series drawn with the series' colour and line style.
const GezeichneterLinienzug* Linie(const AufzeichnendeZeichenflaeche& f, std::size_t reihe) {
    // The series is recognised by its style alone. Lines of width 1 or less are passed over even
    // if colour and line style match, and a series without a line gives a null pointer.
    const auto stil = ReihenstilFuer(HelleDiagrammfarben(), reihe);
    for (const auto& l : f.linienzuege())
        if (l.farbe == stil.farbe && l.art == stil.art && l.breite > 1)
            return &l;
    return nullptr;
}

TEST(Tabellenverlauf, PlatzEinsObenUndJedeLinieMitIhremNamenAmEnde) {
    // The second argument chooses the values: false draws places, true ring means.
    const auto d = TabellenverlaufDiagramm(Kreisliga(), false);
    AufzeichnendeZeichenflaeche f;
    DiagrammZeichnen(f, d, kRahmen, HelleDiagrammfarben(), 10);

    ASSERT_NE(f.Text("Tabellenverlauf Kreisliga"), nullptr);
    ASSERT_NE(f.Text("Platz"), nullptr);
    ASSERT_NE(f.Text("Durchgang"), nullptr);
    // Every line ends in round 2 at its place there, place 1 highest; the name stands beside it
    // in the line's colour.
    std::vector<int> endhoehe;
    for (std::size_t i = 0; i < 3; ++i) {
        const auto* linie = Linie(f, i);
        ASSERT_NE(linie, nullptr) << i;
        ASSERT_EQ(linie->punkte.size(), 2u);
        // y grows downwards on the surface, so the smaller value is the higher end.
        endhoehe.push_back(linie->punkte.back().y);
        const auto* name = f.Text(d.reihen[i].name);
        ASSERT_NE(name, nullptr) << i;
        EXPECT_EQ(name->farbe, ReihenstilFuer(HelleDiagrammfarben(), i).farbe);
        EXPECT_GT(name->x, linie->punkte.back().x);
        // Ties the name to the height of its line's end, with one unit allowed for rounding.
        EXPECT_LE(std::abs(name->y + name->groesse - linie->punkte.back().y), 1);
    }
    // The places after round 2 are 2 for SV Tell, 3 for SG Nord and 1 for SV Ost, which gives the
    // height order Ost, Tell, Nord from the top.
    EXPECT_LT(endhoehe[2], endhoehe[0]); // SV Ost first
    EXPECT_LT(endhoehe[0], endhoehe[1]);
    // Marks 1, 2, 3 left of the axis, 1 at the top.
    const auto* eins = f.Text("1");
    const auto* drei = f.Text("3");
    ASSERT_TRUE(eins && drei);
    EXPECT_LT(eins->y, drei->y);
}

TEST(Tabellenverlauf, RingschnittAbDemErstenErgebnis) {
    const auto d = TabellenverlaufDiagramm(Kreisliga(), true);
    EXPECT_EQ(d.y.titel, "Ringschnitt");
    ASSERT_EQ(d.reihen.size(), 3u);
    // A mean of 0 stands for no result yet and gives no point. SV Ost therefore has only round 2,
    // drawn at 3900 / 10 = 390; a point at 0 would squeeze the other lines together.
    ASSERT_EQ(d.reihen[2].punkte.size(), 1u);
    EXPECT_EQ(std::make_tuple(d.reihen[2].punkte[0].x, d.reihen[2].punkte[0].y),
              std::make_tuple(2.0, 390.0));
    EXPECT_DOUBLE_EQ(d.reihen[0].punkte[1].y, 375.0);
    // The means run from 365 to 390. The axis must reach past both ends, so no point lies on its
    // edge.
    EXPECT_LT(d.y.von, 365.0);
    EXPECT_GT(d.y.bis, 390.0);
}

TEST(Schuetzenverlauf, RingeUndSchnittJeErgebnisUeberNull) {
    // Round 2 has 0 rings and is left out of both series, so index 1 below is round 3. Its mean is
    // (3655 + 3700) / 2 = 3677.5, drawn as 367.75, and the x axis still ends at 3.
    Kartendisziplin k{.bezeichnung = "Luftpistole",
                      .zehntel = true,
                      .ergebnisse = {{.durchgang = 1, .ringe = 3655, .schnitt = 3655},
                                     {.durchgang = 2, .ringe = 0, .schnitt = 3655},
                                     {.durchgang = 3, .ringe = 3700, .schnitt = 3677.5f}}};
    auto d = SchuetzenverlaufDiagramm(k, "Tell, Anna");
    // \x96 is the en dash in Windows-1252, the encoding of the chart texts.
    EXPECT_EQ(d.titel, "Tell, Anna \x96 Luftpistole");
    ASSERT_EQ(d.reihen.size(), 2u);
    EXPECT_EQ(d.reihen[0].name, "Ringe");
    ASSERT_EQ(d.reihen[0].punkte.size(), 2u);
    EXPECT_DOUBLE_EQ(d.reihen[0].punkte[1].y, 370.0);
    EXPECT_DOUBLE_EQ(d.reihen[1].punkte[1].y, 367.75);
    EXPECT_EQ(d.x.bis, 3);
    // Without tenths the last digit is dropped: 3655 becomes 365, not 365.5.
    k.zehntel = false;
    EXPECT_DOUBLE_EQ(SchuetzenverlaufDiagramm(k, "").reihen[0].punkte[0].y, 365.0);
}

TEST(Diagramm, OhneErgebnisseNurDerSatz) {
    Klassenverlauf leer{.klasse = "Bezirksliga", .mannschaften = {Mannschaft("SV Tell I", {})}};
    for (const auto& d : {TabellenverlaufDiagramm(leer, false),
                          SchuetzenverlaufDiagramm(Kartendisziplin{}, "Tell, Anna")}) {
        AufzeichnendeZeichenflaeche f;
        DiagrammZeichnen(f, d, kRahmen, DunkleDiagrammfarben(), 10);
        ASSERT_NE(f.Text("Noch keine Ergebnisse."), nullptr);
        EXPECT_TRUE(f.linienzuege().empty());
        EXPECT_TRUE(f.marken().empty());
        ASSERT_FALSE(f.rechtecke().empty());
        // The background has to be the first rectangle, as anything drawn before it would be
        // covered.
        EXPECT_EQ(f.rechtecke()[0].farbe, DunkleDiagrammfarben().hintergrund);
    }
}

// 1000 rounds, 200 teams, names of a megabyte: texts stay in the frame and apart.
TEST(Diagramm, RiesigeDatenBleibenLesbar) {
    Klassenverlauf v{.klasse = std::string(1 << 20, 'k'), .runden = 1000};
    for (int m = 0; m < 200; ++m) {
        std::vector<Verlaufsstand> staende;
        // The places rotate so that a round has no ties: team 0 starts at place 1, and in the next
        // round team 199 takes it, since (199 + 1) % 200 + 1 = 1. The mean stays fixed at 1000 +
        // m, so the ring lines run from 100.0 to 119.9, close together.
        for (int r = 0; r < 1000; ++r)
            staende.push_back({(m + r) % 200 + 1, 0, 0, 1000 + m, 1000.0f + m});
        v.mannschaften.push_back(Mannschaft(std::string(1 << 20, 'a' + m % 26), staende));
    }
    for (const bool ringschnitt : {false, true}) {
        AufzeichnendeZeichenflaeche f;
        DiagrammZeichnen(f, TabellenverlaufDiagramm(v, ringschnitt), kRahmen, HelleDiagrammfarben(),
                         10);
        for (const auto& t : f.texte()) {
            EXPECT_GE(t.x, kRahmen.x);
            // The width is reckoned as one text size per character. A name of a megabyte fits only
            // if the drawing shortens it.
            EXPECT_LE(t.x + static_cast<int>(t.text.size()) * t.groesse,
                      kRahmen.x + kRahmen.breite);
        }
        // The narrow frame must not thin out the line: all 1000 rounds stay as points.
        EXPECT_EQ(Linie(f, 0)->punkte.size(), 1000u);
        // The round marks under the axis do not overlap; neither do the names at the lines' ends.
        const auto* durchgang = f.Text("Durchgang");
        ASSERT_NE(durchgang, nullptr);
        // Finds the round marks by their distance of 20 above the axis title. If the layout
        // changes that distance, the list comes out empty and the size check below fails.
        auto marken = TexteAuf(f, durchgang->y - 20);
        ASSERT_GE(marken.size(), 2u);
        for (std::size_t i = 1; i < marken.size(); ++i)
            EXPECT_LT(marken[i - 1]->x + static_cast<int>(marken[i - 1]->text.size()) * 10,
                      marken[i]->x);
        std::vector<int> namen;
        // Picks out the shortened team names by their final ellipsis, \x85 in Windows-1252, and a
        // small first letter. Texts starting with k are skipped because the class name consists of
        // that letter; this also drops teams such as number 10, as 'a' + 10 is 'k'.
        for (const auto& t : f.texte())
            if (t.text.back() == '\x85' && t.text[0] >= 'a' && t.text[0] != 'k')
                namen.push_back(t.y);
        // Too few names would leave the spacing check below with nothing to compare.
        ASSERT_GE(namen.size(), 10u);
        // The names need not be recorded from top to bottom, and only sorted neighbours show the
        // smallest gaps.
        std::sort(namen.begin(), namen.end());
        for (std::size_t i = 1; i < namen.size(); ++i)
            EXPECT_GE(namen[i] - namen[i - 1], 20);
    }
}

TEST(Diagramm, ReihenSehenVerschiedenAus) {
    std::set<std::tuple<int, int, int, int, int>> stile;
    for (const auto& farben : {HelleDiagrammfarben(), DunkleDiagrammfarben()}) {
        // Emptied for each palette, so light and dark must both reach 84 different styles on their
        // own.
        stile.clear();
        for (std::size_t i = 0; i < 84; ++i) {
            const auto s = ReihenstilFuer(farben, i);
            stile.insert({s.farbe.rot, s.farbe.gruen, s.farbe.blau, static_cast<int>(s.art),
                          static_cast<int>(s.form)});
            // A series in the background colour would be invisible, however distinct its style.
            EXPECT_NE(s.farbe, farben.hintergrund);
        }
        EXPECT_EQ(stile.size(), 84u);
    }
}

TEST(Diagramm, AusdruckQuerMitTitelzeileUndFusszeile) {
    test::TestZustand t;
    AufzeichnendeDruckflaeche d(4800, 6800);
    const auto diagramm = TabellenverlaufDiagramm(Kreisliga(), false);
    DiagrammDrucken(t.z, d, diagramm.titel, 0, diagramm);
    EXPECT_EQ(d.titel(), "Tabellenverlauf Kreisliga");
    EXPECT_EQ(d.ausrichtung(), Druckausrichtung::Querformat);
    EXPECT_EQ(d.seiten(), 1);
    ASSERT_FALSE(d.texte().empty());
    // The first and last texts printed directly on the page serve as title line and footer. The
    // chart's own texts are recorded separately in zeichnung() and must lie strictly between the
    // two.
    const auto titelzeile = d.texte().front().y;
    const auto fusszeile = d.texte().back().y;
    const auto& zeichnung = d.zeichnung();
    ASSERT_NE(zeichnung.Text("Tabellenverlauf Kreisliga"), nullptr);
    for (const auto& text : zeichnung.texte()) {
        EXPECT_EQ(text.seite, 1);
        EXPECT_GT(text.y, titelzeile);
        EXPECT_LT(text.y, fusszeile);
        EXPECT_LE(text.x + static_cast<int>(text.text.size()) * text.groesse, d.PageWidth());
    }
    // The printout uses the light palette, whose background must again be drawn first.
    EXPECT_EQ(zeichnung.rechtecke().front().farbe, HelleDiagrammfarben().hintergrund);
}

} // namespace
} // namespace zsf
