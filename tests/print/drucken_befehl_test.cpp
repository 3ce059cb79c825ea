/*
 * Drives the print command from the main window's controls down to the recorded printout. The
 * printing tests show the form, pick a tab where needed, set a control and call its handler as a
 * click would, queue a yes for the print dialog and then run DruckenF61Click. What they check is
 * the title, page direction and texts the recording surface kept. One table test stops earlier, at
 * DruckauftragFuellen, and compares the job read from the controls. The answer has to be queued
 * before the command, because the dialog is asked during it.
 */
#include "print/drucken_befehl.h"
#include "support/testzustand.h"
#include "views/einzel_ergebnisse_anzeigen.h"
#include "views/klassen_ergebnisse_anzeigen.h"
#include "views/msch_ergebnisse_anzeigen.h"
#include "views/msch_tabellen_anzeigen.h"
#include "views/rahmen.h"
#include "views/vereins_ergebnisse_anzeigen.h"

#include <gtest/gtest.h>

#include <functional>

namespace zsf {
namespace {

// Class A has 5 rounds, class B 3. SV Tell I beats SG Au I in round 1 and loses in round 2.
void Saison(test::Saisonbauer& s) {
    s.Disziplin(0, "Luftgewehr", "2026/27", 1, 1)
        .Klasse(0, 1, "A", 5)
        .Klasse(0, 2, "B", 3)
        .Verein(1, "SV Tell")
        .Verein(5, "SG Au")
        .Mannschaft(0, 1, 1, 1, 1)
        .Mannschaft(0, 1, 2, 5, 1)
        .Mannschaft(0, 2, 1, 5, 2)
        .Paarung(0, 1, 1, 1, 1, 5, 1)
        .Mschergebnis(0, 1, 1, 1, 1, 1520, 2, 0)
        .Mschergebnis(0, 1, 5, 1, 1, 1500, 0, 2)
        .Mschergebnis(0, 1, 1, 1, 2, 1490, 0, 2)
        .Mschergebnis(0, 1, 5, 1, 2, 1530, 2, 0)
        .Schuetze(101, 5, "Anna")
        .Schuetze(102, 5, "Bert")
        .Schuetzenergebnis(0, 101, 1, 910, 2, 5, 2)
        .Schuetzenergebnis(0, 101, 3, 920, 2, 5, 2)
        .Schuetzenergebnis(0, 102, 1, 900, 1, 5, 1);
}

// GoogleTest builds a new fixture for each test, so selections, queued answers and recorded calls
// do not carry over.
class DruckenBefehl : public ::testing::Test {
protected:
    void SetUp() override {
        t.Saison(Saison);
        // The round index 7 and the minimum of 4 occur in no selection of the job table below. A 7
        // or a 4 in a job therefore shows that the field came from these settings and not from a
        // control.
        t.z.zsfl_intdat.kampfindex = 7;
        t.z.zsfl_intdat.zehntelflag = 1;
        t.z.zsfl_intdat.min_anzerg = 4;
    }
    // Returns a reference, so a test can replace the whole window by assigning to f().
    TForm1& f() { return t.z.Form1; }
    const AufzeichnendeDruckflaeche& drucker() { return t.aufzeichnung.druckflaeche(); }
    bool Gedruckt(const std::string& anfang) { return drucker().Text(anfang) != nullptr; }

    test::TestZustand t;
};

TEST_F(DruckenBefehl, AbgebrochenerDialogDrucktNichts) {
    f().PageControl1.ActivePageIndex = 4;
    // No answer was queued, and that counts as cancelling. The dialog still has to appear once,
    // but no job is started and no message box follows.
    DruckenF61Click(t.z);
    EXPECT_EQ(t.aufzeichnung.druckdialoge(), 1);
    EXPECT_EQ(drucker().auftraege(), 0);
    EXPECT_TRUE(drucker().aufrufe().empty());
    EXPECT_TRUE(t.aufzeichnung.boxen().empty());
}

// waehlen sets the controls on a fresh window. erwartet names the fields that matter for the tab
// and leaves the others at their defaults.
struct Auftragsfall {
    const char* name;
    std::function<void(TForm1&)> waehlen;
    _druckauftrag erwartet;
};

TEST_F(DruckenBefehl, AuftragAusDenSteuerelementenDesReiters) {
    const Auftragsfall faelle[] = {
        {"Tabellen",
         [](TForm1& f) {
             f.PageControl1.ActivePageIndex = 0;
             f.RadioGroup1.ItemIndex = 1;
             // Round lists hold numbers from 1, but the job takes the zero-based index: entry "3"
             // at index 2 gives kampfindex 2.
             f.ComboBoxSortart.Items = {"1", "2", "3"};
             f.ComboBoxSortart.ItemIndex = 2;
         },
         {.kampfindex = 2, .zehntelflag = 1, .anzeige = 1}},
        {"Mannschaftsergebnisse",
         [](TForm1& f) {
             f.PageControl1.ActivePageIndex = 1;
             // This class list has no entry for all classes, so the class number is the index plus
             // one: "B" at index 1 gives mklnr 2.
             f.ComboBoxMklRingErg.Items = {"A", "B"};
             f.ComboBoxMklRingErg.ItemIndex = 1;
             f.RadioGroupMschErgSortart.ItemIndex = 2;
             f.ComboBoxDurchgangnr.Items = {"1", "2", "3"};
             f.ComboBoxDurchgangnr.ItemIndex = 0;
         },
         {.kampfindex = 0, .zehntelflag = 1, .mklnr = 2, .anzeige = 2}},
        {"Mannschaftsergebnisse ohne Klasse",
         [](TForm1& f) {
             // With nothing selected both lists stand at -1. The round index passes through as -1,
             // while the class becomes -1 + 1 = 0.
             f.PageControl1.ActivePageIndex = 1;
             f.RadioGroupMschErgSortart.ItemIndex = 0;
         },
         {.kampfindex = -1, .zehntelflag = 1}},
        {"Einzelergebnisse alle Klassen im letzten Durchgang",
         [](TForm1& f) {
             f.PageControl1.ActivePageIndex = 2;
             // Here the first entry stands for all classes, so the index is the class number
             // itself. Index 4 is the last of five rounds, yet endwertung stays 0 because no
             // single class is chosen.
             f.ComboBoxMklEErg.Items = {"--Alle Klassen--", "A", "B"};
             f.ComboBoxMklEErg.ItemIndex = 0;
             f.RadioGroup2.ItemIndex = 1;
             f.ComboBoxDgnr.Items = {"1", "2", "3", "4", "5"};
             f.ComboBoxDgnr.ItemIndex = 4;
             // The minimum is the index plus one: index 2 gives 3.
             f.ComboBoxMinErgAnz.Items = {"1", "2", "3"};
             f.ComboBoxMinErgAnz.ItemIndex = 2;
         },
         {.kampfindex = 4, .zehntelflag = 1, .min_anzerg = 3, .anzeige = 1}},
        {"Einzelergebnisse Endwertung",
         [](TForm1& f) {
             f.PageControl1.ActivePageIndex = 2;
             // A single class together with the last round, index 2 of three, makes the job a
             // final ranking. The list for the minimum is left without a selection, so min_anzerg
             // is -1 + 1 = 0.
             f.ComboBoxMklEErg.Items = {"--Alle Klassen--", "A", "B"};
             f.ComboBoxMklEErg.ItemIndex = 2;
             f.RadioGroup2.ItemIndex = 0;
             f.ComboBoxDgnr.Items = {"1", "2", "3"};
             f.ComboBoxDgnr.ItemIndex = 2;
         },
         {.kampfindex = 2, .zehntelflag = 1, .mklnr = 2, .min_anzerg = 0, .endwertung = 1}},
        {"Einzelergebnisse vor dem letzten Durchgang",
         [](TForm1& f) {
             f.PageControl1.ActivePageIndex = 2;
             f.ComboBoxMklEErg.Items = {"--Alle Klassen--", "A", "B"};
             f.ComboBoxMklEErg.ItemIndex = 2;
             f.ComboBoxDgnr.Items = {"1", "2", "3"};
             // One round earlier than the case above, which is enough to leave endwertung at 0.
             f.ComboBoxDgnr.ItemIndex = 1;
         },
         {.kampfindex = 1, .zehntelflag = 1, .mklnr = 2, .min_anzerg = 0}},
        {"Klassenergebnisse",
         [](TForm1& f) {
             f.PageControl1.ActivePageIndex = 3;
             // Again a list without an entry for all classes, so index 0 is class 1. The minimum
             // of 4 comes from the fixture's settings, and endwertung stays 0 even in the last
             // round.
             f.ComboBoxMklKlerg.Items = {"A", "B"};
             f.ComboBoxMklKlerg.ItemIndex = 0;
             f.RadioGroupKlergSortart.ItemIndex = 1;
             f.ComboBoxDgnrKlerg.Items = {"1", "2", "3", "4"};
             f.ComboBoxDgnrKlerg.ItemIndex = 3;
         },
         {.kampfindex = 3, .zehntelflag = 1, .mklnr = 1, .min_anzerg = 4, .anzeige = 1}},
        {"Vereinsergebnisse",
         [](TForm1& f) {
             f.PageControl1.ActivePageIndex = 4;
             // The club number is read from the front of the entry, not derived from its index:
             // index 1 gives 5. The round is the 7 from the settings.
             f.ComboBoxVrVereine.Items = {"       1  SV Tell", "       5  SG Au"};
             f.ComboBoxVrVereine.ItemIndex = 1;
             f.RadioButtonVErgAktive.Checked = false;
         },
         {.kampfindex = 7, .zehntelflag = 1, .vrnr = 5}},
        {"Vereinsergebnisse nur mit Ergebnis",
         [](TForm1& f) {
             // RadioButtonVErgAktive is not touched here. It is checked in a fresh window, which
             // gives nur_mit_erg 1.
             f.PageControl1.ActivePageIndex = 4;
             f.ComboBoxVrVereine.Items = {"       1  SV Tell"};
             f.ComboBoxVrVereine.ItemIndex = 0;
         },
         {.nur_mit_erg = 1, .kampfindex = 7, .zehntelflag = 1, .vrnr = 1}},
    };
    for (const auto& fall : faelle) {
        // A fresh window for each case, otherwise the selections of the case before would leak
        // into the next job.
        f() = HauptfensterAnlegen(800);
        fall.waehlen(f());
        EXPECT_EQ(DruckauftragFuellen(t.z), fall.erwartet) << fall.name;
    }
}

TEST_F(DruckenBefehl, DrucktDieTabellenDesGezeigtenDurchgangs) {
    FormShow(t.z);
    f().ComboBoxSortart.ItemIndex = 1;
    ComboBoxSortartChange(t.z);
    t.aufzeichnung.druckantworten().push_back(true);
    DruckenF61Click(t.z);
    EXPECT_EQ(drucker().titel(), "Mannschaftstabellen Luftgewehr");
    EXPECT_TRUE(Gedruckt("Mannschaftstabellen nach Durchgang Nr. 2"));
    EXPECT_TRUE(Gedruckt("2 : 2"));
    EXPECT_TRUE(Gedruckt("301.0"));
}

TEST_F(DruckenBefehl, DrucktDieEinzelergebnisseDerGewaehltenKlasseAlsEndwertung) {
    FormShow(t.z);
    f().PageControl1.ActivePageIndex = 2;
    PageControl1Change(t.z);
    f().RadioGroup2.ItemIndex = 1;
    RadioGroup2Click(t.z);
    f().ComboBoxMklEErg.ItemIndex = 2;
    ComboBoxMklEErgChange(t.z);
    // Round 3 is the last of class B, which turns the heading into a final ranking. In class A,
    // with five rounds, it would not be.
    f().ComboBoxDgnr.ItemIndex = 2;
    ComboBoxDgnrChange(t.z);
    // Index 1 asks for at least two results. Anna has exactly two, in rounds 1 and 3, and so just
    // stays in the list.
    f().ComboBoxMinErgAnz.ItemIndex = 1;
    ComboBoxMinErgAnzChange(t.z);
    t.aufzeichnung.druckantworten().push_back(true);
    DruckenF61Click(t.z);
    EXPECT_EQ(drucker().titel(), "Einzelringschnitte Luftgewehr nach DG 3");
    EXPECT_TRUE(Gedruckt("Endwertung Klasse B, Mindestanzahl Ergebnisse: 2"));
    EXPECT_TRUE(Gedruckt("Anna"));
    EXPECT_TRUE(Gedruckt("91.50"));
    EXPECT_FALSE(Gedruckt("Bert")); // class A
}

TEST_F(DruckenBefehl, DrucktDieAufstellungenDerGewaehltenKlasse) {
    FormShow(t.z);
    f().PageControl1.ActivePageIndex = 1;
    PageControl1Change(t.z);
    f().RadioGroupMschErgSortart.ItemIndex = 2;
    RadioGroupMschErgSortartClick(t.z);
    f().ComboBoxMklRingErg.ItemIndex = 0;
    ComboBoxMklRingErgChange(t.z);
    t.aufzeichnung.druckantworten().push_back(true);
    DruckenF61Click(t.z);
    EXPECT_EQ(drucker().titel(), "Mannschaftsaufstellungen Luftgewehr");
    EXPECT_TRUE(Gedruckt("Klasse A"));
    EXPECT_TRUE(Gedruckt("SG Au I"));
    // Bert's number 102; the leading blanks that pad it are part of the text looked for.
    EXPECT_TRUE(Gedruckt("      102"));
}

TEST_F(DruckenBefehl, DrucktDieEinzelergebnisseDesDurchgangsWieDieKlassenansichtSieListet) {
    FormShow(t.z);
    f().PageControl1.ActivePageIndex = 3;
    PageControl1Change(t.z);
    f().ComboBoxMklKlerg.ItemIndex = 1;
    ComboBoxMklKlergChange(t.z);
    f().ComboBoxDgnrKlerg.ItemIndex = 0;
    ComboBoxDgnrKlergChange(t.z);
    t.aufzeichnung.druckantworten().push_back(true);
    DruckenF61Click(t.z);
    EXPECT_EQ(drucker().titel(), "Klassenergebnisse Luftgewehr");
    EXPECT_TRUE(Gedruckt("Klasse B"));
    // The season sets no date for this round, so the expectation ends after "am ".
    EXPECT_TRUE(Gedruckt("Durchgang Nr. 1 am "));
    // The view lists the shooter with the name of the team he shot for.
    EXPECT_TRUE(Gedruckt("Anna"));
    EXPECT_TRUE(Gedruckt("SG Au II"));
    EXPECT_TRUE(Gedruckt("  91.0 "));
}

TEST_F(DruckenBefehl, DrucktDenGewaehltenVerein) {
    FormShow(t.z);
    f().PageControl1.ActivePageIndex = 4;
    PageControl1Change(t.z);
    // Index 1 is SG Au, the club Bert shoots for.
    f().ComboBoxVrVereine.ItemIndex = 1;
    ComboBoxVrVereineChange(t.z);
    t.aufzeichnung.druckantworten().push_back(true);
    DruckenF61Click(t.z);
    EXPECT_EQ(drucker().titel(), "Einzelergebnisse Luftgewehr SG Au");
    EXPECT_EQ(drucker().ausrichtung(), Druckausrichtung::Querformat);
    EXPECT_TRUE(Gedruckt("Bert"));
}

} // namespace
} // namespace zsf
