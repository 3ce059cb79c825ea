#include "auswertung/schuetzenkarte.h"
#include "auswertung/schuetzenkarte_text.h"
#include "standings/eerg_sortdaten_berechnen.h"
#include "storage/ergebnisdatei.h"
#include "support/testzustand.h"

#include <gtest/gtest.h>

#include <memory>
#include <tuple>

namespace zsf {
namespace {

// Luftgewehr (whole rings): "Kreisliga" over 3 rounds, "Bezirksliga" over 2. Anna and Berta tie
// after round 1; Berta's damaged -1 of round 2 counts for nothing; Carl misses round 2; Dora shoots
// a round beyond her class's rounds; Anna substitutes once in the other class; Emil is not active;
// Fritz's half ring keeps him out of the ranking; pass 17 belongs to both clubs.
void Saison(test::Saisonbauer& s) {
    s.Disziplin(1, "Luftgewehr", "2026/27", 4)
        .Wettkampfleiter(4, "J\xFCrgen", "07071 1", "lg@example.org")
        .Verein(1, "SV Tell")
        .Verein(2, "SG Nord")
        .Klasse(1, 1, "Kreisliga", 3)
        .Klasse(1, 2, "Bezirksliga", 2)
        .Termin(1, 1, 1, "01.10.2026")
        .Termin(1, 1, 2, "15.10.2026")
        .Termin(1, 2, 1, "02.10.2026")
        .Schuetze(11, 1, "Tell, Anna")
        .Schuetze(12, 1, "Tell, Berta")
        .Schuetze(13, 2, "Nord, Carl")
        .Schuetze(14, 2, "Nord, Dora")
        .Schuetze(15, 2, "Nord, Emil", "0")
        .Schuetze(16, 1, "Tell, Fritz")
        .Schuetze(17, 1, "Zwei, Gustav")
        .Schuetze(17, 2, "Zwei, Gustav")
        .Schuetzenergebnis(1, 11, 1, 3800, 1, 1, 1)
        .Schuetzenergebnis(1, 11, 2, 3700, 1, 1, 1)
        .Schuetzenergebnis(1, 11, 2, 3500, 2, 1, 2, 0)
        .Schuetzenergebnis(1, 11, 3, 3900, 1, 1, 1)
        .Schuetzenergebnis(1, 12, 1, 3800, 1, 1, 1)
        .Schuetzenergebnis(1, 12, 2, -10, 1, 1, 1)
        .Schuetzenergebnis(1, 12, 3, 3750, 1, 1, 1)
        .Schuetzenergebnis(1, 13, 1, 3600, 1, 2, 1)
        .Schuetzenergebnis(1, 13, 3, 4000, 1, 2, 1)
        .Schuetzenergebnis(1, 14, 1, 3850, 2, 2, 1)
        .Schuetzenergebnis(1, 14, 2, 3750, 2, 2, 1)
        .Schuetzenergebnis(1, 14, 3, 3800, 2, 2, 1)
        .Schuetzenergebnis(1, 15, 1, 3990, 2, 2, 1)
        .Schuetzenergebnis(1, 16, 1, 5, 1, 1, 1)
        .Schuetzenergebnis(1, 17, 1, 3700, 1, 1, 1)
        .Schuetzenergebnis(1, 17, 2, 3600, 2, 2, 1);
}

class Schuetzenkarte : public ::testing::Test {
protected:
    void SetUp() override {
        const auto datei = t.verzeichnis / "saison.zsf";
        test::ErgebnisdateiBauen(
            datei, [this](test::Saisonbauer& s) { Bauen(s); }, "Kreis Nord");
        ASSERT_TRUE(ErgebnisdateiEinlesen(t.z, datei));
    }

    virtual void Bauen(test::Saisonbauer& s) { Saison(s); }

    zsf::Schuetzenkarte Karte(long long passnr, std::optional<long long> vrnr = std::nullopt) {
        auto anfrage =
            kartei ? kartei->Karte(passnr, vrnr) : SchuetzenkarteErstellen(t.z.db, passnr, vrnr);
        EXPECT_TRUE(anfrage.karte) << anfrage.fehler;
        return anfrage.karte.value_or(zsf::Schuetzenkarte{});
    }

    // The place the individual results tab shows for the shooter by average after the round,
    // with at least 1 result and 1 ring: the place of the first of those tied with them.
    struct Rang {
        int platz = 0;
        float schnitt = 0;
    };
    Rang RangInDerListe(int mklnr, int runde, long passnr, const std::string& name) {
        EergSortdatenBerechnen(t.z, 1, mklnr, runde - 1, 1, 1, 1);
        int platz = 0;
        for (std::size_t p = 0; p < t.z.eerg_liste.size(); ++p) {
            const auto& zeile = t.z.eerg_liste[p];
            if (p == 0 || zeile.ringschnitt != t.z.eerg_liste[p - 1].ringschnitt)
                platz = static_cast<int>(p) + 1;
            if (zeile.schnr == passnr && zeile.name == name)
                return {platz, zeile.ringschnitt};
        }
        return {};
    }

    // Every card's places and averages after each of its rounds against the ranking itself.
    void PlaetzeWieDieRanglistePruefen() {
        const std::pair<long long, std::optional<long long>> schuetzen[] = {
            {11, {}}, {12, {}}, {13, {}}, {14, {}}, {15, {}}, {16, {}}, {17, 1}, {17, 2}};
        const int durchgaenge[] = {0, 3, 2}; // by class
        for (const auto& [passnr, vrnr] : schuetzen) {
            const auto karte = Karte(passnr, vrnr);
            ASSERT_EQ(karte.disziplinen.size(), 1u);
            for (const auto& e : karte.disziplinen[0].ergebnisse) {
                const int mklnr = e.klasse == "Kreisliga" ? 1 : 2;
                const auto gesamt = RangInDerListe(0, e.durchgang, passnr, karte.name);
                const auto klasse = RangInDerListe(mklnr, std::min(e.durchgang, durchgaenge[mklnr]),
                                                   passnr, karte.name);
                const auto ort = karte.name + " DG " + std::to_string(e.durchgang);
                EXPECT_EQ(e.platz_gesamt, gesamt.platz) << ort;
                EXPECT_EQ(e.platz_klasse, klasse.platz) << ort;
                if (gesamt.platz > 0) {
                    EXPECT_EQ(e.schnitt, gesamt.schnitt) << ort;
                }
            }
        }
    }

    test::TestZustand t;
    std::unique_ptr<Kartei> kartei; // cards one after another from one read, when set
};

TEST_F(Schuetzenkarte, PlaetzeUndSchnitteWieDieRanglisteNachJedemDurchgang) {
    PlaetzeWieDieRanglistePruefen();
    kartei = std::make_unique<Kartei>(t.z.db);
    PlaetzeWieDieRanglistePruefen();
}

TEST_F(Schuetzenkarte, EineKarteiHatJedeKarteMitErgebnissen) {
    ASSERT_TRUE(
        t.z.db.Ausfuehren("UPDATE Schuetzen SET Name = 'Tell, \xC4nne' WHERE Passnr = 12;"));
    Kartei alle(t.z.db);
    std::vector<std::tuple<long long, long long, std::string>> eintraege;
    for (const auto& e : alle.Eintraege()) {
        eintraege.emplace_back(e.vrnr, e.passnr, e.name);
        const auto einzeln = SchuetzenkarteErstellen(t.z.db, e.passnr, e.vrnr).karte;
        EXPECT_EQ(alle.Karte(e.passnr, e.vrnr).karte, einzeln) << e.name;
        EXPECT_FALSE(einzeln.value().disziplinen.empty()) << e.name;
    }
    // By club and name as the alphabet has them; the pass number of both clubs has a card in each.
    const decltype(eintraege) erwartet = {{1, 11, "Tell, Anna"},  {1, 12, "Tell, \xC4nne"},
                                          {1, 16, "Tell, Fritz"}, {1, 17, "Zwei, Gustav"},
                                          {2, 13, "Nord, Carl"},  {2, 14, "Nord, Dora"},
                                          {2, 15, "Nord, Emil"},  {2, 17, "Zwei, Gustav"}};
    EXPECT_EQ(eintraege, erwartet);
}

// A ring value with a fraction is read by the rankings as the whole rings before it; the card
// then reads the results as they do.
class SchuetzenkarteMitKommazahl : public Schuetzenkarte {
protected:
    void Bauen(test::Saisonbauer& s) override {
        Saison(s);
        s.Sql("INSERT INTO Schuetzenerg VALUES (13, 1, 3712.5, 2, 1, 1, 2, 1);");
    }
};

TEST_F(SchuetzenkarteMitKommazahl, PlaetzeUndSchnitteWieDieRangliste) {
    PlaetzeWieDieRanglistePruefen();
    kartei = std::make_unique<Kartei>(t.z.db);
    PlaetzeWieDieRanglistePruefen();
    EXPECT_EQ(Karte(13).disziplinen.at(0).ergebnisse.at(1).ringe, 3712);
}

TEST_F(Schuetzenkarte, ErgebnisseMannschaftenUndZusammenfassung) {
    const auto anna = Karte(11);
    EXPECT_EQ(anna.name, "Tell, Anna");
    EXPECT_EQ(anna.verein, "SV Tell");
    EXPECT_TRUE(anna.aktiv);
    const auto& lg = anna.disziplinen.at(0);
    EXPECT_EQ(lg.bezeichnung, "Luftgewehr");
    EXPECT_EQ(lg.mannschaften,
              (std::vector<std::string>{"SV Tell I (Kreisliga)", "SV Tell II (Bezirksliga)"}));
    ASSERT_EQ(lg.ergebnisse.size(), 4u);
    const auto& ersatz = lg.ergebnisse[1].mannschaftswertung ? lg.ergebnisse[2] : lg.ergebnisse[1];
    EXPECT_EQ(ersatz.ringe, 3500);
    EXPECT_FALSE(ersatz.mannschaftswertung);
    EXPECT_EQ(ersatz.datum, ""); // the class has no date for round 2
    EXPECT_EQ(lg.ergebnisse[0].datum, "01.10.2026");
    EXPECT_EQ(lg.anzahl, 4);
    EXPECT_EQ(lg.bestes, 3900);
    EXPECT_EQ(lg.schlechtestes, 3500);
    EXPECT_FLOAT_EQ(lg.schnitt, 3725);

    const auto berta = Karte(12).disziplinen.at(0);
    EXPECT_EQ(berta.anzahl, 2); // the -1 of round 2 is no result
    EXPECT_EQ(berta.schlechtestes, 3750);
    EXPECT_EQ(berta.ergebnisse[1].schnitt, 3800); // the average stands still

    EXPECT_FALSE(Karte(15).aktiv);
    EXPECT_EQ(Karte(15).disziplinen.at(0).ergebnisse.at(0).platz_gesamt, 0);
    // A pass number of two clubs: each club's card shows what was shot for that club.
    EXPECT_EQ(Karte(17, 1).disziplinen.at(0).ergebnisse.size(), 1u);
    EXPECT_EQ(Karte(17, 2).disziplinen.at(0).ergebnisse.at(0).ringe, 3600);
}

TEST_F(Schuetzenkarte, KeineKarteSondernEinSatz) {
    const std::pair<long long, std::optional<long long>> faelle[] = {{99, {}}, {11, 2}, {17, {}}};
    const char* meldungen[] = {
        "Kein Sch\xFCtze mit der Passnummer 99.",
        "Die Passnummer 11 geh\xF6rt zu keinem Sch\xFCtzen des Vereins 2.",
        "Die Passnummer 17 gibt es in mehreren Vereinen (1, 2); bitte den Verein angeben."};
    for (std::size_t i = 0; i < std::size(faelle); ++i) {
        const auto anfrage = SchuetzenkarteErstellen(t.z.db, faelle[i].first, faelle[i].second);
        EXPECT_FALSE(anfrage.karte);
        EXPECT_EQ(anfrage.fehler, meldungen[i]);
    }
    EXPECT_TRUE(Karte(11).disziplinen.size() == 1 &&
                SchuetzenkarteErstellen(t.z.db, 11, {}, 0).karte->disziplinen.empty());
}

TEST_F(Schuetzenkarte, TextMitKopfUndFusszeile) {
    EXPECT_EQ(SchuetzenkarteText(t.z, Karte(15)),
              "Kreis Nord\r\n"
              "Sch\xFCtzenkarte Nord, Emil, SG Nord, Passnummer 15, nicht aktiv\r\n"
              "\r\n"
              "Zielstaffel Luftgewehr 2026/27\r\n"
              "Mannschaft: SG Nord I (Bezirksliga)\r\n"
              "\r\n"
              "DG\tDatum\tMannschaft\tKlasse\tRinge\tWertung\tSchnitt\tPlatz gesamt\tPlatz "
              "Klasse\r\n"
              "1\t02.10.2026\tSG Nord I\tBezirksliga\t399\tja\t399.00\t\t\r\n"
              "\r\n"
              "Bestes Ergebnis\t399\r\n"
              "Schlechtestes Ergebnis\t399\r\n"
              "Schnitt\t399.00\t1 Ergebnis\r\n"
              "\r\n"
              "Wettkampfleiter: J\xFCrgen, Fax: 07071 1, Mail: lg@example.org\r\n");
}

} // namespace
} // namespace zsf
