/*
 * Runs the class printout on a small season with one class and compares what a recording page of
 * 1000 by 1400 holds with positions worked out from the line height. Matches and team results come
 * from the season set up for each test, while the individual list is put straight into the program
 * state and must be filled before the print call. The order then selects the sections: a round
 * with its individual results, the table with ring averages, or the table with the matches so far.
 * Expected heights follow from the rows above them, so another team or match moves the sections
 * below.
 */
#include "print/drucktest.h"
#include "print/klassen_ergebnisse_drucken.h"

namespace zsf {
namespace {

using Texte = std::vector<std::string>;

// h = 1400 / 63 = 22, u = 10, L = 80, right edge 1000 - 6u = 940, B = 1290.
constexpr int h = 22;

class KlassenErgebnisseDruck : public test::Drucktest {
protected:
    void SetUp() override {
        t.Saison([](test::Saisonbauer& s) {
            // A pairing names discipline, class and round, then club and team of each side, with
            // 0, 0 for a bye. Round 1 has a full match and a bye on either side, round 2 only a
            // bye, round 3 a match without results, and round 4 lies beyond the rounds the tests
            // ask for. Only round 1 has a date.
            s.Disziplin(0, "Luftgewehr", "2026/27", 1)
                .Verein(1, "SV Tell")
                .Verein(2, "SG Hubertus")
                .Klasse(0, 1, "A", 5)
                .Termin(0, 1, 1, "05.10.2026")
                .Mannschaft(0, 1, 1, 1, 1)
                .Mannschaft(0, 1, 2, 2, 1)
                .Mannschaft(0, 1, 3, 1, 2)
                .Mannschaft(0, 1, 4, 2, 2)
                .Paarung(0, 1, 1, 1, 1, 2, 1)
                .Paarung(0, 1, 1, 0, 0, 2, 2)
                .Paarung(0, 1, 1, 1, 2, 0, 0)
                .Paarung(0, 1, 2, 2, 1, 0, 0)
                .Paarung(0, 1, 3, 2, 2, 1, 1)
                .Paarung(0, 1, 4, 1, 1, 2, 2)
                .Mschergebnis(0, 1, 1, 1, 1, 3795, 2, 0)
                .Mschergebnis(0, 1, 2, 1, 1, 3810, 0, 2)
                .Mschergebnis(0, 1, 2, 2, 1, 3700, 2, 0);
        });
    }
    // Appends to the list instead of replacing it, and numbers its names from 1 again on each
    // call. Values are tenths of a ring, so 3895 prints as 389 or 389.5. Nothing here sorts them:
    // the position in the vector is the position in the printed list.
    void Einzelliste(const std::vector<float>& werte) {
        int nr = 0;
        for (const float wert : werte) {
            ++nr;
            z().eerg_liste.push_back({.anzerg = 2,
                                      .ringschnitt = wert,
                                      .name = "Name " + std::to_string(nr),
                                      .vrname = "Mannschaft " + std::to_string(nr),
                                      .vrnr = 1,
                                      .mschnr = 1});
        }
    }
    // kampfindex counts from 0, so 2 stands for round 3. The minimum of 2 results reappears in the
    // heading of the ring averages.
    _druckauftrag Auftrag(int anzeige, int kampfindex = 0, int zehntelflag = 0) {
        return {.kampfindex = kampfindex,
                .zehntelflag = zehntelflag,
                .mklnr = 1,
                .min_anzerg = 2,
                .anzeige = anzeige};
    }
};

TEST_F(KlassenErgebnisseDruck, SeitenkopfDerKlasseUndRechterRandSechsEinheiten) {
    Einzelliste({3800});
    KlassenErgebnisseDrucken(z(), flaeche, Auftrag(0));
    EXPECT_EQ(flaeche.titel(), "Klassenergebnisse Luftgewehr");
    EXPECT_EQ(Text("Klasse A"), (GedruckterText{1, 80, 98, 14, "Klasse A"}));
    EXPECT_EQ(Text("Durchgang"), (GedruckterText{1, 80, 129, 14, "Durchgang Nr. 1 am 05.10.2026"}));
    // 13 characters of size 10 take 130 units, so the sheet number ends exactly at the right edge.
    EXPECT_EQ(Text("Blatt"), (GedruckterText{1, 940 - 130, 138, 10, "Blatt 1 von 1"}));
    for (const auto& linie : Linien()) {
        EXPECT_EQ(linie.x2, 940);
    }
    EXPECT_EQ(Linien()[0], (GedruckteLinie{1, 70, 160, 940, 160, 2}));

    // Round 3 has no date in the season, so the heading stops after the blank behind "am".
    KlassenErgebnisseDrucken(z(), flaeche, Auftrag(1, 2));
    EXPECT_EQ(Text("Stand").text, "Stand nach Durchgang Nr. 3 am ");
    // A class number without a row still prints; the heading keeps its word and two blanks.
    KlassenErgebnisseDrucken(z(), flaeche, {.mklnr = 9});
    EXPECT_EQ(Text("Klasse").text, "Klasse  ");
}

TEST_F(KlassenErgebnisseDruck, DurchgangMitBegegnungenUndEinzelergebnissen) {
    // The two equal values form a tie: the second gets a blank rank, and the entry after it takes
    // 4, its place in the list, not 3.
    Einzelliste({3895, 3855, 3855, 3795});
    KlassenErgebnisseDrucken(z(), flaeche, Auftrag(0));
    EXPECT_EQ(Text("Mannschaftsergebnisse:"),
              (GedruckterText{1, 80, 171, 12, "Mannschaftsergebnisse:"}));
    EXPECT_EQ(Zeile(199), (Texte{"Heimmannschaft", "Gastmannschaft", "Ringe"}));
    EXPECT_EQ(Text("Gastmannschaft").x, 545);
    EXPECT_EQ(Zeile(227), (Texte{"SV Tell I", "SG Hubertus I", "379 - 381"}));
    EXPECT_EQ(Text("379 - 381").x, 820);
    // A bye: the result pair with 0 for the missing side, only when the other side has one.
    EXPECT_EQ(Zeile(227 + h), (Texte{"frei = ", "SG Hubertus II", "0 - 370"}));
    // SV Tell II has no stored result, so this bye has no third text.
    EXPECT_EQ(Zeile(227 + 2 * h), (Texte{"SV Tell II", " = frei"}));

    // Three match rows from 227 end at 293, and one and a half lines of 22 lead to 326.
    EXPECT_EQ(Text("Einzelergebnisse"), (GedruckterText{1, 80, 326, 12, "Einzelergebnisse"}));
    EXPECT_EQ(Zeile(359), (Texte{"Rang", "Name", "Mannschaft", "Ringe"}));
    EXPECT_EQ(Zeile(382), (Texte{"  1", "Name 1", "Mannschaft 1", "389"}));
    EXPECT_EQ(Text("Name 1").x, 230);
    EXPECT_EQ(Text("Mannschaft 1").x, 550);
    EXPECT_EQ(Text("389").x, 850);
    EXPECT_EQ(Zeile(382 + h)[0], "  2");
    EXPECT_EQ(Zeile(382 + 2 * h)[0], " ");
    EXPECT_EQ(Zeile(382 + 3 * h)[0], "  4");

    // With tenths each ring number of the pair is padded to six characters, hence the two blanks
    // before 381.0.
    KlassenErgebnisseDrucken(z(), flaeche, Auftrag(0, 0, 1));
    EXPECT_EQ(Zeile(227)[2], " 379.5 -  381.0");
    EXPECT_EQ(Zeile(382)[3], " 389.5 ");
}

TEST_F(KlassenErgebnisseDruck, EinzellisteBrichtNachPositionUmAuchNachDerLetztenZeile) {
    // Rows from 382 on; a page ends once the next line would pass B - 3h = 1224: 39 rows.
    Einzelliste(std::vector<float>(40, 3800));
    // Row 39 stands at 382 + 38 * 22 = 1218, still within 1224, while row 40 would stand at 1240.
    KlassenErgebnisseDrucken(z(), flaeche, Auftrag(0));
    EXPECT_EQ(flaeche.seiten(), 2);
    EXPECT_EQ(Zeile(382 + 38 * h)[0], " ");
    // The next page repeats the class heading and the list heading; the first rank stands.
    EXPECT_EQ(Text("Klasse A", 2).y, 92);
    EXPECT_EQ(Text("Einzelergebnisse", 2).y, 176);
    // All 40 values are equal, yet row 40 shows its rank, because the value that ties are compared
    // with starts afresh on the new page.
    EXPECT_EQ(Zeile(232, 2), (Texte{" 40", "Name 40", "Mannschaft 40", "380"}));
    // The total is estimated by lines: 132 / 22 + 3 matches + 4 + 40 rows fit in 60.
    EXPECT_EQ(Text("Blatt", 2).text, "Blatt 2 von 1");

    // The remaining 39 rows fill the first page exactly. The break is decided after the last row
    // too, so a second page follows that holds no row.
    z().eerg_liste.pop_back();
    KlassenErgebnisseDrucken(z(), flaeche, Auftrag(0));
    EXPECT_EQ(flaeche.seiten(), 2);
    EXPECT_TRUE(Zeile(232, 2).empty());
}

TEST_F(KlassenErgebnisseDruck, SeitenzahlGeschaetztMitSechzigZeilenJeSeite) {
    // 132 / 22 = 6 lines above the heading, 3 matches and 4 lines of headings: 47 rows make
    // 60 lines, 48 rows a second page.
    Einzelliste(std::vector<float>(47, 3800));
    KlassenErgebnisseDrucken(z(), flaeche, Auftrag(0));
    EXPECT_EQ(Text("Blatt", 2).text, "Blatt 2 von 1");
    // This adds a 48th entry to the 47 already there: 6 + 3 + 4 + 48 = 61 lines, one more than a
    // page is reckoned to hold.
    Einzelliste({3800});
    KlassenErgebnisseDrucken(z(), flaeche, Auftrag(0));
    EXPECT_EQ(Text("Blatt", 1).text, "Blatt 1 von 2");
    EXPECT_EQ(Text("Blatt", 2).text, "Blatt 2 von 2");
}

TEST_F(KlassenErgebnisseDruck, TabelleUndRingschnitteMitFortsetzungsseite) {
    // The first average stands at 414 and the limit is 1290 - 22 = 1268. Row 39 at 1250 fits, row
    // 40 would stand at 1272, so the last two of the 41 values land on page 2.
    std::vector<float> werte(41, 9000);
    werte[1] = 9000; // tied with the first
    werte[39] = 0;   // first row of page 2, equal to the restarted comparison value
    werte[40] = 8000;
    Einzelliste(werte);
    KlassenErgebnisseDrucken(z(), flaeche, Auftrag(1));

    EXPECT_EQ(Text("Mannschaftstabelle:"), (GedruckterText{1, 80, 171, 12, "Mannschaftstabelle:"}));
    EXPECT_EQ(Zeile(199), (Texte{"Rang", "Mannschaft", "Punkte", "Ringe", "Erg", "Schnitt"}));
    EXPECT_EQ(Genau("Rang").x, 170);
    EXPECT_EQ(Genau("Schnitt").x, 770);
    EXPECT_EQ(Zeile(232), (Texte{"1", "SV Tell I", "2 : 0", " 379", " 1", "  379.50"}));
    EXPECT_EQ(Zeile(232 + 3 * h)[1], "SG Hubertus I");

    const std::string titel = "Ringschnitte Einzelwertung, Mindestanzahl Ergebnisse: 2";
    EXPECT_EQ(Text(titel), (GedruckterText{1, 80, 353, 12, titel}));
    EXPECT_EQ(Zeile(381), (Texte{"Rang", "Name", "Mannschaft", "Ringschnitt", "Erg"}));
    // Unlike the list of a single round, this one names the team from club and team number, not
    // from the vrname of the entry.
    EXPECT_EQ(Zeile(414), (Texte{"   1", "Name 1", "SV Tell I", "900.00", "2"}));
    EXPECT_EQ(Text("   1").x, 160);
    EXPECT_EQ(Text("900.00").x, 810);
    EXPECT_EQ(Zeile(414 + h)[0], " ");

    // 39 rows fit (the limit is B - h); the section title comes again in size 12.
    EXPECT_EQ(flaeche.seiten(), 2);
    EXPECT_EQ(Text(titel, 2), (GedruckterText{2, 80, 171, 12, titel}));
    EXPECT_EQ(Zeile(232, 2)[0], " ");
    EXPECT_EQ(Zeile(232 + h, 2)[0], "  41");
}

TEST_F(KlassenErgebnisseDruck, TabelleUndBegegnungenBisZumDurchgang) {
    KlassenErgebnisseDrucken(z(), flaeche, Auftrag(2, 2));
    EXPECT_EQ(Text("Stand").text, "Stand nach Durchgang Nr. 3 am ");
    EXPECT_EQ(Text("Mannschaftsergebnisse:").y, 353);
    EXPECT_EQ(Zeile(381), (Texte{"Durchgang Nr.", "Heimmannschaft", "Gastmannschaft", "Ringe"}));
    EXPECT_EQ(Genau("Durchgang Nr.").x, 100);
    EXPECT_EQ(Genau("Ringe", 1).x, 650); // the table's
    // Round 1 without its byes, half a line, round 2 with only a bye, half a line, round 3
    // not yet shot; round 4 lies beyond the chosen round.
    EXPECT_EQ(Zeile(414), (Texte{"1", "SV Tell I", "SG Hubertus I", "379- 381"}));
    EXPECT_EQ(Text("379- 381").x, 850);
    // The row of round 1 takes 22 units, then half a line of 11 follows round 1 and another the
    // empty round 2: 414 + 22 + 11 + 11 = 458.
    EXPECT_EQ(Zeile(458), (Texte{"3", "SG Hubertus II", "SV Tell I", "0- 0"}));
    // A row for round 4 would have stood at 458 + 22 + 11 = 491.
    EXPECT_TRUE(Zeile(491).empty());

    KlassenErgebnisseDrucken(z(), flaeche, Auftrag(2, 2, 1));
    EXPECT_EQ(Zeile(414)[3], "379.5- 381.0");
}

} // namespace
} // namespace zsf
