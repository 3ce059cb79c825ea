/*
 * Drives the view of individual results on a small season and compares the list, the selectors and
 * the stored state with expected values. Anzeigen sets the mode in RadioGroup2 and then draws; the
 * handler tests set a control and call its handler, which updates zsfl_intdat and draws again.
 * Class and round are zero-based positions, and position 0 of the class selector stands for all
 * classes. Results are stored in tenths of a ring, so 915 shows as 91.50 in an average.
 */
#include "support/testzustand.h"
#include "views/einzel_ergebnisse_anzeigen.h"

#include <gtest/gtest.h>

namespace zsf {
namespace {

using Zeilen = std::vector<std::vector<std::string>>;
using Texte = std::vector<std::string>;

// Every row as caption followed by its cells.
Zeilen Inhalt(const ListView& liste) {
    Zeilen zeilen;
    for (const auto& item : liste.Items) {
        zeilen.push_back({item.Caption});
        zeilen.back().insert(zeilen.back().end(), item.SubItems.begin(), item.SubItems.end());
    }
    return zeilen;
}

Texte Ueberschriften(const ListView& liste) {
    Texte texte;
    for (const auto& spalte : liste.Columns)
        texte.push_back(spalte.Caption);
    return texte;
}

// Kreisliga has 5 rounds, Bezirksliga 3. After rounds 1 and 2 Anna and Bert average 91.50 and
// Carl 90.00; Dora shoots in the Bezirksliga and misses its round 2.
void Saison(test::Saisonbauer& s) {
    s.Disziplin(0, "Luftgewehr", "2026");
    s.Klasse(0, 1, "Kreisliga", 5).Klasse(0, 2, "Bezirksliga", 3);
    s.Verein(1, "SV Tell").Verein(2, "SG Au");
    s.Schuetze(101, 1, "Anna").Schuetze(102, 1, "Bert").Schuetze(103, 2, "Carl");
    s.Schuetze(104, 2, "Dora");
    s.Schuetzenergebnis(0, 101, 1, 910, 1, 1, 1).Schuetzenergebnis(0, 101, 2, 920, 1, 1, 1);
    // Round 5 lies beyond the averages after round 2; counted in, it would lift Anna from 91.50 to
    // 92.33 and break the tie with Bert.
    s.Schuetzenergebnis(0, 101, 5, 940, 1, 1, 1);
    s.Schuetzenergebnis(0, 102, 1, 915, 1, 1, 1).Schuetzenergebnis(0, 102, 2, 915, 1, 1, 1);
    s.Schuetzenergebnis(0, 103, 1, 900, 1, 2, 1).Schuetzenergebnis(0, 103, 2, 900, 1, 2, 1);
    // 3795 is 379.5 rings, which tells cutting off (379) from rounding (380) when tenths are
    // hidden.
    s.Schuetzenergebnis(0, 103, 3, 3795, 1, 2, 1);
    // The gap leaves Dora one result up to round 2 and two up to round 3, where (880 + 890) / 2
    // gives 88.50.
    s.Schuetzenergebnis(0, 104, 1, 880, 2, 2, 2).Schuetzenergebnis(0, 104, 3, 890, 2, 2, 2);
}

class EinzelErgebnisse : public ::testing::Test {
protected:
    void SetUp() override { t.Saison(Saison); }

    void Anzeigen(int anzeige, int mklindex, int kampfindex) {
        // EinzelErgebnisseAnzeigen has no parameter for the mode, so the radio group has to be set
        // first: 0 round results, 1 averages, 2 averages with the result of each round.
        f().RadioGroup2.ItemIndex = anzeige;
        EinzelErgebnisseAnzeigen(t.z, mklindex, kampfindex, 0);
    }
    TForm1& f() { return t.z.Form1; }
    // A reference to the live list, so a check after another draw sees the new rows.
    const ListView& liste() { return t.z.Form1.ListViewEErg; }

    test::TestZustand t;
};

TEST_F(EinzelErgebnisse, SchnitteZeigenDenPlatzNurBeimErstenGleichen) {
    // Drops what was recorded before, so that the last check sees the cursor changes of this one
    // draw.
    t.aufzeichnung.zeigerverlauf().clear();
    Anzeigen(1, 0, 1);
    // Equal averages use up places: Anna takes 1, Bert gets a blank and Carl is 3, not 2.
    EXPECT_EQ(Inhalt(liste()), (Zeilen{{"   1", "Anna", "SV Tell", "91.50", "2"},
                                       {"", "Bert", "SV Tell", "91.50", "2"},
                                       {"   3", "Carl", "SG Au", "90.00", "2"},
                                       {"   4", "Dora", "SG Au", "88.00", "1"}}));
    EXPECT_EQ(Ueberschriften(liste()), (Texte{"Rang", "Name", "Verein", "Schnitt", "Erg", ""}));
    EXPECT_EQ(liste().Columns[0], (ListColumn{"Rang", Ausrichtung::Rechts, Spaltenbreite::kKopf}));
    EXPECT_EQ(liste().Columns[5], (ListColumn{"", Ausrichtung::Zentriert, Spaltenbreite::kText}));
    EXPECT_EQ(f().RadioGroup2.Items,
              (Texte{"Ergebnisse Durchgang 2", "Ringschnitte nach Durchgang 2",
                     "Ringschnitte nach Durchgang 2 mit Einzelerg."}));
    EXPECT_EQ(f().Label6.Caption, "Mindest-Ringschnitt");
    EXPECT_TRUE(f().ComboBoxMinErgAnz.Enabled);
    EXPECT_TRUE(liste().Fokus);
    EXPECT_EQ(t.z.eerg_liste.size(), 4u); // left for the printout and the clipboard
    EXPECT_EQ(t.aufzeichnung.zeigerverlauf(),
              (std::vector<Zeigerform>{Zeigerform::Sanduhr, Zeigerform::Normal}));
}

TEST_F(EinzelErgebnisse, DurchgangMitUndOhneZehntel) {
    // Without tenths the fraction is cut off. Both cases run on the same form, so the rows of the
    // first draw must be gone after the second.
    const struct {
        int zehntelflag;
        Zeilen zeilen;
    } faelle[] = {
        {0, {{"   1", "Carl", "SG Au", "379"}, {"   2", "Dora", "SG Au", "89"}}},
        {1, {{"   1", "Carl", "SG Au", "379.5"}, {"   2", "Dora", "SG Au", "89.0"}}},
    };
    for (const auto& fall : faelle) {
        t.z.zsfl_intdat.zehntelflag = fall.zehntelflag;
        Anzeigen(0, 0, 2);
        EXPECT_EQ(Inhalt(liste()), fall.zeilen) << fall.zehntelflag;
    }
    EXPECT_EQ(Ueberschriften(liste()), (Texte{"Rang", "Name", "Verein", "Ringe", ""}));
    EXPECT_EQ(liste().Columns[3],
              (ListColumn{"Ringe", Ausrichtung::Zentriert, Spaltenbreite::kKopf}));
    EXPECT_EQ(f().Label6.Caption, "Mindest-Ringzahl");
    EXPECT_FALSE(f().ComboBoxMinErgAnz.Enabled);
}

TEST_F(EinzelErgebnisse, EinzelergebnisseJeDurchgangMitLueckeAlsLeerzeichen) {
    t.z.zsfl_intdat.zehntelflag = 1;
    Anzeigen(2, 2, 2); // Bezirksliga
    EXPECT_EQ(Ueberschriften(liste()),
              (Texte{"Rang", "Name", "Verein", "Schnitt", "E1", "E2", "E3"}));
    EXPECT_EQ(liste().Columns[6], (ListColumn{"E3", Ausrichtung::Zentriert, Spaltenbreite::kText}));
    // The blank for round 2 keeps the later result under its heading; with the cell dropped, 89.0
    // would move to E2.
    EXPECT_EQ(Inhalt(liste()), (Zeilen{{"   1", "Dora", "SG Au", "88.50", "88.0", " ", "89.0"}}));

    t.z.zsfl_intdat.zehntelflag = 0;
    Anzeigen(2, 0, 1); // all classes: the round cells are read for the shooter's club only
    // Bert's two results of 91.5 appear as 91 while his average stays 91.50: hiding tenths touches
    // the round cells only.
    EXPECT_EQ(Inhalt(liste()), (Zeilen{{"   1", "Anna", "SV Tell", "91.50", "  91", "  92"},
                                       {"", "Bert", "SV Tell", "91.50", "  91", "  91"},
                                       {"   3", "Carl", "SG Au", "90.00", "  90", "  90"},
                                       {"   4", "Dora", "SG Au", "88.00", "  88", " "}}));
}

TEST_F(EinzelErgebnisse, KlassenauswahlBestimmtDurchgaengeUndBegrenztDenDurchgang) {
    // kampfindex is the round passed in, gewaehlt the position expected in the round selector. In
    // class 1 the 7 is held to position 4, so Anna's 940 from round 5 is listed as 94; in class 2
    // it is held to position 2, which gives Dora's 890 from round 3.
    const struct {
        int mklindex, kampfindex;
        Texte runden;
        int gewaehlt;
        Zeilen zeilen;
    } faelle[] = {
        // All classes: the most rounds of any class, the round as passed.
        {0, 4, {"1", "2", "3", "4", "5"}, 4, {{"   1", "Anna", "SV Tell", "94"}}},
        // A stored round 8 in a class of 5 rounds shows round 5.
        {1, 7, {"1", "2", "3", "4", "5"}, 4, {{"   1", "Anna", "SV Tell", "94"}}},
        {2, 7, {"1", "2", "3"}, 2, {{"   1", "Dora", "SG Au", "89"}}},
        // A class index without entry selects nothing and lists all classes.
        {5,
         2,
         {"1", "2", "3", "4", "5"},
         2,
         {{"   1", "Carl", "SG Au", "379"}, {"   2", "Dora", "SG Au", "89"}}},
    };
    for (const auto& fall : faelle) {
        // Stored with the same value as passed, so that the last check of the loop can show that
        // holding the round to the class leaves the stored one alone.
        t.z.zsfl_intdat.kampfindex = fall.kampfindex;
        Anzeigen(0, fall.mklindex, fall.kampfindex);
        const auto beschreibung = testing::Message() << fall.mklindex << "/" << fall.kampfindex;
        EXPECT_EQ(f().ComboBoxMklEErg.Items,
                  (Texte{"--Alle Klassen--", "Kreisliga", "Bezirksliga"}));
        EXPECT_EQ(f().ComboBoxMklEErg.ItemIndex, fall.mklindex < 3 ? fall.mklindex : -1)
            << beschreibung;
        EXPECT_EQ(f().ComboBoxDgnr.Items, fall.runden) << beschreibung;
        EXPECT_EQ(f().ComboBoxDgnr.ItemIndex, fall.gewaehlt) << beschreibung;
        // The caption counts from the round as passed, so it reads Durchgang 8 while the list
        // shows round 5.
        EXPECT_EQ(f().RadioGroup2.Items[0],
                  "Ergebnisse Durchgang " + std::to_string(fall.kampfindex + 1))
            << beschreibung;
        EXPECT_EQ(Inhalt(liste()), fall.zeilen) << beschreibung;
        EXPECT_EQ(t.z.zsfl_intdat.kampfindex, fall.kampfindex) << beschreibung;
    }
}

TEST_F(EinzelErgebnisse, KlasseOhneDurchgaengeZeigtNichts) {
    t.Saison([](test::Saisonbauer& s) {
        Saison(s);
        // The class has a stored result but 0 rounds, so the empty list follows from the number of
        // rounds and not from missing data.
        s.Klasse(0, 3, "Jugend", 0).Schuetzenergebnis(0, 101, 1, 910, 3, 1, 1);
    });
    Anzeigen(1, 3, 2);
    EXPECT_TRUE(f().ComboBoxDgnr.Items.empty());
    EXPECT_TRUE(f().ComboBoxMinErgAnz.Items.empty());
    EXPECT_TRUE(liste().Items.empty());
}

TEST_F(EinzelErgebnisse, MindestanzahlReichtBisZumDurchgang) {
    // The choices run from 1 to kampfindex + 1. A stored 5 after round 3 is lowered to 3 and,
    // unlike the round, written back. A stored 0 stays 0 and selects nothing, as the position is
    // the value minus 1.
    const struct {
        int kampfindex, gespeichert, gespeichertDanach, gewaehlt;
        Texte eintraege;
    } faelle[] = {
        {2, 5, 3, 2, {"1", "2", "3"}},
        {2, 2, 2, 1, {"1", "2", "3"}},
        {0, 1, 1, 0, {"1"}},
        {1, 0, 0, -1, {"1", "2"}},
    };
    for (const auto& fall : faelle) {
        t.z.zsfl_intdat.min_anzerg = fall.gespeichert;
        Anzeigen(1, 0, fall.kampfindex);
        EXPECT_EQ(f().ComboBoxMinErgAnz.Items, fall.eintraege) << fall.gespeichert;
        EXPECT_EQ(f().ComboBoxMinErgAnz.ItemIndex, fall.gewaehlt) << fall.gespeichert;
        EXPECT_EQ(t.z.zsfl_intdat.min_anzerg, fall.gespeichertDanach) << fall.gespeichert;
    }
}

TEST_F(EinzelErgebnisse, MindestwerteGrenzenDieListeEin) {
    // min_ringe is in whole rings and is compared with the average: 91 keeps the two at 91.50 and
    // drops 90.00. Asking for two results drops Dora, who has only round 1 by then.
    const struct {
        int min_ringe, min_anzerg;
        Texte namen;
    } faelle[] = {
        {0, 1, {"Anna", "Bert", "Carl", "Dora"}},
        {91, 1, {"Anna", "Bert"}},
        {0, 2, {"Anna", "Bert", "Carl"}},
    };
    for (const auto& fall : faelle) {
        t.z.zsfl_intdat.min_ringe = fall.min_ringe;
        t.z.zsfl_intdat.min_anzerg = fall.min_anzerg;
        Anzeigen(1, 0, 1);
        Texte namen;
        for (const auto& item : liste().Items)
            namen.push_back(item.SubItems[0]);
        EXPECT_EQ(namen, fall.namen) << fall.min_ringe << "/" << fall.min_anzerg;
    }
}

TEST_F(EinzelErgebnisse, RundenspaltenEndenBeimLetztenAngebotenenDurchgang) {
    // All classes take the stored round as it is; round 8 of a discipline with 5 rounds adds
    // no columns for rounds that do not exist, and every round cell has its column.
    t.z.zsfl_intdat.kampfindex = 7;
    Anzeigen(2, 0, 7);
    // No entry matches position 7, so nothing is selected; a single class would select its last
    // round instead.
    EXPECT_EQ(f().ComboBoxDgnr.ItemIndex, -1);
    EXPECT_EQ(Ueberschriften(liste()),
              (Texte{"Rang", "Name", "Verein", "Schnitt", "E1", "E2", "E3", "E4", "E5"}));
    // The caption fills the first column, so nine columns need eight cells, with blanks for rounds
    // without a result.
    for (const auto& item : liste().Items)
        EXPECT_EQ(item.SubItems.size() + 1, liste().Columns.size()) << item.SubItems[0];
}

TEST_F(EinzelErgebnisse, HandlerSchreibenAnsichtszustandUndBauenNeu) {
    auto& i = t.z.zsfl_intdat;
    // Fills the selectors that the steps below change; each step builds on the state left by the
    // one before.
    Anzeigen(0, 0, 0);

    f().ComboBoxDgnr.ItemIndex = 1;
    ComboBoxDgnrChange(t.z);
    EXPECT_EQ(i.kampfindex, 1);
    EXPECT_EQ(f().RadioGroup2.Items[0], "Ergebnisse Durchgang 2");

    f().ComboBoxMklEErg.ItemIndex = 2;
    ComboBoxMklEErgChange(t.z);
    EXPECT_EQ(i.mklindex, 2);
    EXPECT_EQ(f().ComboBoxDgnr.Items, (Texte{"1", "2", "3"}));

    // The new mode is drawn for the class and round chosen above: Bezirksliga after round 2, where
    // Dora has only her 88.0.
    f().RadioGroup2.ItemIndex = 1;
    RadioGroup2Click(t.z);
    EXPECT_TRUE(f().ComboBoxMinErgAnz.Enabled);
    EXPECT_EQ(Inhalt(liste()), (Zeilen{{"   1", "Dora", "SG Au", "88.00", "1"}}));

    // Position 1 asks for two results, which Dora does not have.
    f().ComboBoxMinErgAnz.ItemIndex = 1;
    ComboBoxMinErgAnzChange(t.z);
    EXPECT_EQ(i.min_anzerg, 2);
    EXPECT_TRUE(liste().Items.empty());

    f().RadioGroup2.ItemIndex = 0;
    RadioGroup2Click(t.z);
    EXPECT_FALSE(f().ComboBoxMinErgAnz.Enabled);
}

TEST_F(EinzelErgebnisse, MindestRingzahlFeld) {
    // Accepted keys come back unchanged; Enter and backspace must be among them for the field to
    // stay usable.
    for (const char taste : {'0', '5', '9', '\r', '\b'}) {
        char key = taste;
        EditMinErgRingeKeyPress(t.z, key);
        EXPECT_EQ(key, taste);
    }
    // Rejected keys come back as 0. The last one is a byte above ASCII, which is negative where
    // char is signed.
    for (const char taste : {'a', '-', ' ', '.', '\xFC'}) {
        char key = taste;
        EditMinErgRingeKeyPress(t.z, key);
        EXPECT_EQ(key, 0) << taste;
    }

    // The text counts only as a whole, so 9x gives 1 and not 9, and values below 1 become 1 as
    // well. The field is rewritten with the value used: 007 turns into 7.
    const struct {
        const char* eingabe;
        int min_ringe;
    } faelle[] = {{"91", 91}, {"", 1}, {"0", 1}, {"abc", 1}, {"9x", 1}, {"-5", 1}, {"007", 7}};
    for (const auto& fall : faelle) {
        f().EditMinErgRinge.Text = fall.eingabe;
        EditMinErgRingeExit(t.z);
        EXPECT_EQ(t.z.zsfl_intdat.min_ringe, fall.min_ringe) << fall.eingabe;
        EXPECT_EQ(f().EditMinErgRinge.Text, std::to_string(fall.min_ringe)) << fall.eingabe;
    }
    // The list was rebuilt with the last minimum.
    f().EditMinErgRinge.Text = "91";
    // Mode and round are set without a draw, so the two rows can come only from the exit handler:
    // a minimum of 91 after round 2 leaves Anna and Bert.
    f().RadioGroup2.ItemIndex = 1;
    t.z.zsfl_intdat.kampfindex = 1;
    EditMinErgRingeExit(t.z);
    EXPECT_EQ(liste().Items.size(), 2u);
}

} // namespace
} // namespace zsf
