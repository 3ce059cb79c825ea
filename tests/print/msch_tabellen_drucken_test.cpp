#include "print/drucktest.h"
#include "print/msch_tabellen_drucken.h"

namespace zsf {
namespace {

using Texte = std::vector<std::string>;

class MschTabellenDruck : public test::Drucktest {
protected:
    void SetUp() override {
        t.Saison([](test::Saisonbauer& s) {
            s.Disziplin(0, "Luftgewehr", "2026/27", 1)
                .Verein(1, "SV Tell")
                .Verein(2, "SG Hubertus")
                .Klasse(0, 1, "A", 5)
                .Klasse(0, 2, "B", 5)
                .Mannschaft(0, 1, 1, 1, 1)
                .Mannschaft(0, 1, 2, 99, 1) // no such club
                .Mannschaft(0, 1, 3, 2, 1);
        });
    }
    // Team table rows as the view leaves them: class number, name and team sizes.
    void Tabellen(const std::vector<std::pair<std::string, int>>& klassen) {
        int nr = 0;
        for (const auto& [name, mannschaften] : klassen) {
            auto& zeilen = z().msch_tabellen[++nr];
            for (int m = 1; m <= mannschaften; ++m)
                zeilen.push_back({.mklnr = nr,
                                  .rmschnr = m,
                                  .pluspunkte = 2 * m,
                                  .minuspunkte = 1,
                                  .klname = name,
                                  .vrnr = 1,
                                  .ringe = 3795});
        }
    }
    _druckauftrag Auftrag(int anzeige, int zehntelflag = 0) {
        return {.kampfindex = 2, .zehntelflag = zehntelflag, .anzeige = anzeige};
    }
};

TEST_F(MschTabellenDruck, KlassenpaareNebeneinanderMitLinienUndTrennstrich) {
    Tabellen({{"A", 3}, {"B", 5}, {"C", 2}});
    MschTabellenDrucken(z(), flaeche, Auftrag(1));

    EXPECT_EQ(flaeche.titel(), "Mannschaftstabellen Luftgewehr");
    EXPECT_EQ(flaeche.ausrichtung(), Druckausrichtung::Hochformat);
    EXPECT_EQ(flaeche.seiten(), 1);
    EXPECT_EQ(Text("Mannschaftstabellen nach"),
              (GedruckterText{1, 80, 90, 14, "Mannschaftstabellen nach Durchgang Nr. 3"}));
    // Left half from L + u, right half 45 units further; team lines 1.2 lines below the rule.
    EXPECT_EQ(Text("Klasse A"), (GedruckterText{1, 90, 130, 12, "Klasse A"}));
    EXPECT_EQ(Text("Klasse B"), (GedruckterText{1, 540, 130, 12, "Klasse B"}));
    EXPECT_EQ(Zeile(150), (Texte{"SV Tell I", "2 : 1", "379", "SV Tell I", "2 : 1", "379"}));
    EXPECT_EQ(Text("SV Tell III").x, 130);
    EXPECT_EQ(Text("SV Tell V").x, 580);
    EXPECT_EQ(Text("SV Tell V").y, 230);
    EXPECT_EQ(Text("4 : 1").x, 400);
    // The taller half (5 teams) sets the next pair 5h + 1.5h below the pair top; the lone
    // last class gets no rule below it, and the divider ends at its pair top.
    EXPECT_EQ(Text("Klasse C"), (GedruckterText{1, 90, 260, 12, "Klasse C"}));
    EXPECT_EQ(Linien(), (std::vector<GedruckteLinie>{{1, 70, 126, 970, 126, 2},
                                                     {1, 70, 256, 970, 256, 2},
                                                     {1, 530, 126, 530, 256, 2},
                                                     {1, 70, 1330, 970, 1330, 2}}));
}

TEST_F(MschTabellenDruck, RingeGanzOderMitZehnteln) {
    Tabellen({{"A", 1}});
    MschTabellenDrucken(z(), flaeche, Auftrag(1, 1));
    EXPECT_EQ(Zeile(150), (Texte{"SV Tell I", "2 : 1", "379.5"}));
}

TEST_F(MschTabellenDruck, StarttabellenAusDerDatenbankOhneUnbekannteVereine) {
    Tabellen({{"X", 4}}); // an earlier computation does not matter here
    MschTabellenDrucken(z(), flaeche, Auftrag(0));

    EXPECT_EQ(flaeche.titel(), "Starttabellen Luftgewehr");
    EXPECT_EQ(Text("Starttabellen"), (GedruckterText{1, 80, 90, 14, "Starttabellen"}));
    EXPECT_EQ(Zeile(130), (Texte{"Klasse A", "Klasse B"}));
    EXPECT_EQ(Zeile(150), (Texte{"SV Tell I"}));
    EXPECT_EQ(Zeile(170), (Texte{"SG Hubertus I"})); // the unknown club leaves no line
    EXPECT_EQ(Linien()[1], (GedruckteLinie{1, 530, 126, 530, 196, 2}));
}

TEST_F(MschTabellenDruck, OhneKlassenTitelUeberschriftTrennstrichDerLaengeNullUndFusszeile) {
    MschTabellenDrucken(z(), flaeche, Auftrag(1));
    EXPECT_EQ(flaeche.texte().size(), 5u); // title, heading, date, director, mark
    EXPECT_EQ(Linien()[0], (GedruckteLinie{1, 530, 126, 530, 126, 2}));
}

} // namespace
} // namespace zsf
