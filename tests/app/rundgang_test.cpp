// The short walk of the fuzz targets builds every view once: from whatever view the window
// shows, each tab in each display mode and the club tab with both filters put their own text on
// the clipboard, the same text as when that view is chosen on a window shown afresh (the club
// text is the same for both filters).

#include "app/cli/auswahl.h"
#include "app/cli/rundgang.h"
#include "clipboard/zwischenspeicher.h"
#include "support/testzustand.h"

#include <gtest/gtest.h>

#include <set>

namespace zsf {
namespace {

// Two clubs with a team each in one class over two rounds; Anna shoots for both teams of her
// club.
void Saison(test::Saisonbauer& s) {
    test::ZweiVereineSaison(s);
    s.Schuetzenergebnis(0, 11, 2, 375, 1, 1, 2).Schuetzenergebnis(0, 21, 2, 365, 1, 2, 1);
}

// The texts of the views of the team tables, team results, individual results and class
// results tabs in each of their display modes and of the club tab with each filter, each chosen
// on a window shown afresh.
std::multiset<std::string> TexteEinzeln() {
    test::TestZustand t;
    t.Saison(Saison);
    std::vector<Auswahl> auswahlen;
    const long long anzeigen[] = {2, 3, 3, 3};
    for (long long tab = 0; tab < 4; ++tab)
        for (long long anzeige = 0; anzeige < anzeigen[tab]; ++anzeige)
            auswahlen.push_back({.disziplin = 0, .tab = tab, .anzeige = anzeige});
    for (long long filter = 0; filter < 2; ++filter)
        auswahlen.push_back({.disziplin = 0, .tab = 4, .filter = filter});
    std::multiset<std::string> texte;
    for (const auto& auswahl : auswahlen) {
        std::string fehler;
        EXPECT_TRUE(AuswahlTreffen(t.z, auswahl, fehler)) << fehler;
        ZwischenspeicherF41Click(t.z);
        texte.insert(t.aufzeichnung.zwischenablage().back());
    }
    return texte;
}

struct Start {
    const char* name;
    Auswahl auswahl;
};

void PrintTo(const Start& start, std::ostream* os) {
    *os << start.name;
}

class KurzerRundgang : public ::testing::TestWithParam<Start> {};

TEST_P(KurzerRundgang, ZeigtJedeAnsichtEinmal) {
    static const auto erwartet = TexteEinzeln();
    ASSERT_EQ(erwartet.size(), 13u);

    test::TestZustand t;
    t.Saison(Saison);
    std::string fehler;
    ASSERT_TRUE(AuswahlTreffen(t.z, GetParam().auswahl, fehler)) << fehler;
    auto& ablage = t.aufzeichnung.zwischenablage();
    ablage.clear();
    JedeAnsichtEinmalAnsehen(t.z);
    EXPECT_EQ(ablage.size(), 13u);
    EXPECT_EQ(std::multiset<std::string>(ablage.begin(), ablage.end()), erwartet);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, KurzerRundgang,
    ::testing::Values(
        Start{"Frisch", {.disziplin = 0}},
        Start{"TeamergebnisseZweiteAnzeige", {.disziplin = 0, .tab = 1, .anzeige = 1}},
        Start{"KlassenergebnisseLetzteAnzeige", {.disziplin = 0, .tab = 3, .anzeige = 2}},
        Start{"VereinMitWechseln", {.disziplin = 0, .tab = 4, .filter = 1}}),
    [](const ::testing::TestParamInfo<Start>& info) { return std::string(info.param.name); });

} // namespace
} // namespace zsf
