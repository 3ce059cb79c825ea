#include "auswertung/schuetzenkarte.h"
#include "auswertung/schuetzenkarte_drucken.h"
#include "auswertung/schuetzenkarte_text.h"
#include "platform/aufzeichnende_druckflaeche.h"
#include "storage/ergebnisdatei.h"
#include "support/testzustand.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zsf {
namespace {

// Pass 11 shoots in two disciplines; pass 12 has 90 results of a long season, the last ones
// beyond the class's rounds; pass 13, with a name of a megabyte, shoots without a team, for a
// club and in a class the file does not define.
void Saison(test::Saisonbauer& s) {
    s.Disziplin(0, "Luftgewehr", "2026/27", 1)
        .Disziplin(1, "Luftpistole", "2026/27", 2, 1)
        .Wettkampfleiter(1, "Gewehr", "1", "lg@example.org")
        .Wettkampfleiter(2, "Pistole", "2", "lp@example.org")
        .Verein(1, "SV Tell")
        .Klasse(0, 1, "Kreisliga", 80)
        .Klasse(1, 1, "Kreisklasse", 5)
        .Schuetze(11, 1, "Tell, Anna")
        .Schuetze(12, 1, "Tell, Berta")
        .Schuetze(13, 1, std::string(1 << 20, 'x'))
        .Schuetzenergebnis(0, 11, 1, 3800, 1, 1, 1)
        .Schuetzenergebnis(1, 11, 1, 3655, 1, 1, 1)
        .Schuetzenergebnis(0, 13, 1, 3700, 9, 7, 0, 0);
    for (int runde = 1; runde <= 90; ++runde)
        s.Schuetzenergebnis(0, 12, runde, 3000 + runde, 1, 1, 2);
}

class SchuetzenkarteDruck : public ::testing::Test {
protected:
    void SetUp() override {
        const auto datei = t.verzeichnis / "saison.zsf";
        test::ErgebnisdateiBauen(datei, Saison, "Kreis Nord");
        ASSERT_TRUE(ErgebnisdateiEinlesen(t.z, datei));
    }
    void Drucken(long long passnr) {
        const auto anfrage = SchuetzenkarteErstellen(t.z.db, passnr, std::nullopt);
        ASSERT_TRUE(anfrage.karte) << anfrage.fehler;
        SchuetzenkarteDrucken(t.z, flaeche, *anfrage.karte);
    }
    // The texts of a page, top to bottom.
    std::vector<std::string> Seite(int seite) const {
        std::vector<std::string> texte;
        for (const auto& text : flaeche.texte())
            if (text.seite == seite)
                texte.push_back(text.text);
        return texte;
    }

    test::TestZustand t;
    AufzeichnendeDruckflaeche flaeche{4800, 6800};
};

TEST_F(SchuetzenkarteDruck, JedeDisziplinAufEigenerSeiteImHochformat) {
    Drucken(11);
    EXPECT_EQ(flaeche.titel(), "Sch\xFCtzenkarte Tell, Anna");
    EXPECT_EQ(flaeche.ausrichtung(), Druckausrichtung::Hochformat);
    ASSERT_EQ(flaeche.seiten(), 2);
    const auto erste = Seite(1), zweite = Seite(2);
    EXPECT_EQ(erste.front(), "Zielstaffel Kreis Nord Luftgewehr 2026/27");
    EXPECT_EQ(zweite.front(), "Zielstaffel Kreis Nord Luftpistole 2026/27");
    for (const char* text : {"Sch\xFCtzenkarte Tell, Anna", "SV Tell, Passnummer 11",
                             "Mannschaft: SV Tell I (Kreisliga)", "380", "Pl. ges."})
        EXPECT_NE(std::find(erste.begin(), erste.end(), text), erste.end()) << text;
    // Tenths in the discipline that shows them.
    EXPECT_NE(std::find(zweite.begin(), zweite.end(), "365.5"), zweite.end());
    // Each discipline with its course chart.
    for (const auto& [seite, titel] : {std::pair(1, "Tell, Anna \x96 Luftgewehr"),
                                       std::pair(2, "Tell, Anna \x96 Luftpistole")}) {
        const auto* verlauf = flaeche.zeichnung().Text(titel);
        ASSERT_NE(verlauf, nullptr) << titel;
        EXPECT_EQ(verlauf->seite, seite);
    }
    EXPECT_NE(std::find(zweite.begin(), zweite.end(),
                        "Wettkampfleiter: Pistole, Fax: 2, Mail: lp@example.org"),
              zweite.end());
}

TEST_F(SchuetzenkarteDruck, LangeKarteBrichtVorDerFusszeileUm) {
    Drucken(12);
    ASSERT_GT(flaeche.seiten(), 1);
    const int fusszeile = 6800 - 5 * (6800 / 70);
    for (const auto& text : flaeche.texte()) {
        if (text.text.rfind("Datenstand", 0) == 0 || text.text.rfind("Wettkampfleiter", 0) == 0 ||
            text.text == "Brakmo2006")
            continue;
        EXPECT_LT(text.y, fusszeile) << text.text << " auf Seite " << text.seite;
    }
    // The table's pages repeat the column heads; the course chart follows on a page of its own.
    const int letzte = flaeche.seiten();
    for (int seite = 1; seite < letzte; ++seite) {
        const auto texte = Seite(seite);
        EXPECT_NE(std::find(texte.begin(), texte.end(), "Pl. ges."), texte.end()) << seite;
    }
    const auto* verlauf = flaeche.zeichnung().Text("Tell, Berta \x96 Luftgewehr");
    ASSERT_NE(verlauf, nullptr);
    EXPECT_EQ(verlauf->seite, letzte);
    for (const auto& text : flaeche.zeichnung().texte())
        EXPECT_LT(text.y, fusszeile) << text.text;
    const auto karte = SchuetzenkarteErstellen(t.z.db, 12, std::nullopt).karte;
    ASSERT_EQ(karte->disziplinen.at(0).ergebnisse.size(), 90u);
    // Beyond the class's 80 rounds the class's place stays that after its last round.
    EXPECT_EQ(karte->disziplinen[0].ergebnisse[89].platz_klasse, 2); // behind Anna
}

TEST_F(SchuetzenkarteDruck, UnsinnigeDatenGebenEineKarte) {
    const auto karte = SchuetzenkarteErstellen(t.z.db, 13, std::nullopt).karte;
    ASSERT_TRUE(karte);
    const auto& e = karte->disziplinen.at(0).ergebnisse.at(0);
    EXPECT_EQ(e.mannschaft, "");
    EXPECT_EQ(e.klasse, "");
    EXPECT_EQ(e.platz_gesamt, 2);
    EXPECT_EQ(e.platz_klasse, 0);
    // The name of a megabyte is cut by the import.
    EXPECT_NE(SchuetzenkarteText(t.z, *karte).find(std::string(199, 'x') + "\x85"),
              std::string::npos);
    SchuetzenkarteDrucken(t.z, flaeche, *karte);
    EXPECT_EQ(flaeche.seiten(), 1);
}

} // namespace
} // namespace zsf
