/*
 * Checks ZwischenspeicherF41Click, which builds the text for the active tab and puts it on the
 * clipboard. The tests set the controls of Form1 in the state t.z, call the handler and then read
 * the text kept in the state. What went to the clipboard and how the mouse pointer changed is read
 * from the recording t.aufzeichnung. The controls hold list indexes and entry texts, which have to
 * be turned into rounds, classes and clubs on the way.
 */
#include "clipboard/textfixture.h"
#include "clipboard/zwischenspeicher.h"

#include <functional>

namespace zsf {
namespace {

using test::kTextfuss;
using test::kTextkopf;

void Saison(test::Saisonbauer& s) {
    test::Textgrunddaten(s);
    s.Verein(1, "SV Tell").Verein(22, "SG M\xFChlbach");
    // "Kreisliga" exists twice, with 3 rounds in discipline 0 and with 5 in discipline 1. The
    // quotes in the second name show that a name is looked up just as it stands.
    s.Klasse(0, 1, "Kreisliga", 3).Klasse(0, 2, "Liga \"Nord\"", 4).Klasse(1, 3, "Kreisliga", 5);
    s.Termin(0, 2, 2, "16.10.2026");
}

class Zwischenspeicher : public test::Textfixture {
protected:
    void SetUp() override { t.Saison(Saison); }
    // Refers to the window inside the state, so after a test has replaced t.z.Form1 a new call
    // gives the new window.
    TForm1& f() { return t.z.Form1; }
    void Reiter(int index) { f().PageControl1.ActivePageIndex = index; }
};

// Each tab's text takes its choices from the tab's controls; class names are looked up in the
// selected discipline, whatever characters they hold.
TEST_F(Zwischenspeicher, WerteDesAktivenReitersAusSeinenSteuerelementen) {
    // Indexes count from 0: index 2 is round 3, and index 1 is a minimum of 2 results. On tab 2
    // the class list starts with an entry for all classes, so index 1 is "Kreisliga" there but
    // "Liga "Nord"" on tabs 1 and 3. Round 3 is the last one of "Kreisliga" in discipline 0 and
    // gives "Endwertung"; with the 5 rounds of its namesake it would not. The club's number 22
    // stands in the list entry and differs from its index 1.
    const struct {
        const char* fall;
        std::function<void(TForm1&)> waehlen;
        std::string erwartet;
    } faelle[] = {
        {"Starttabellen",
         [](TForm1& f) {
             f.PageControl1.ActivePageIndex = 0;
             f.RadioGroup1.ItemIndex = 0;
         },
         "\r\nStarttabellen:\r\n"},
        {"Tabellenstand",
         [](TForm1& f) {
             f.PageControl1.ActivePageIndex = 0;
             f.RadioGroup1.ItemIndex = 1;
             f.ComboBoxSortart.ItemIndex = 2;
         },
         "\r\nTabellenstand nach Durchgang Nr. 3\r\n"},
        {"Aufstellungen",
         [](TForm1& f) {
             f.PageControl1.ActivePageIndex = 1;
             f.RadioGroupMschErgSortart.ItemIndex = 2;
             f.ComboBoxDurchgangnr.ItemIndex = 1;
             f.ComboBoxMklRingErg.Items = {"Kreisliga", "Liga \"Nord\""};
             f.ComboBoxMklRingErg.ItemIndex = 1;
         },
         "\r\nMannschaftsaufstellungen Klasse Liga \"Nord\", Durchgang Nr. 2 am 16.10.2026\r\n"},
        {"Endwertung im letzten Durchgang der Klasse",
         [](TForm1& f) {
             f.PageControl1.ActivePageIndex = 2;
             f.RadioGroup2.ItemIndex = 1;
             f.ComboBoxMklEErg.Items = {"--Alle Klassen--", "Kreisliga", "Liga \"Nord\""};
             f.ComboBoxMklEErg.ItemIndex = 1;
             f.ComboBoxDgnr.ItemIndex = 2;
             f.ComboBoxMinErgAnz.ItemIndex = 1;
         },
         "\r\nRingschnitte Einzelwertung nach Durchgang 3\r\n"
         "Endwertung Klasse Kreisliga, Mindestanzahl Ergebnisse 2\r\n"},
        {"Klasse vor ihrem letzten Durchgang",
         [](TForm1& f) {
             f.PageControl1.ActivePageIndex = 2;
             f.RadioGroup2.ItemIndex = 0;
             f.ComboBoxMklEErg.Items = {"--Alle Klassen--", "Kreisliga", "Liga \"Nord\""};
             f.ComboBoxMklEErg.ItemIndex = 2;
             f.ComboBoxDgnr.ItemIndex = 2;
             f.ComboBoxMinErgAnz.ItemIndex = 0;
         },
         "\r\nEinzelergebnisse Durchgang 3\r\nKlasse: Liga \"Nord\", Mindestanzahl Ergebnisse "
         "1\r\n"},
        {"alle Klassen",
         [](TForm1& f) {
             f.PageControl1.ActivePageIndex = 2;
             f.ComboBoxMklEErg.Items = {"--Alle Klassen--", "Kreisliga"};
             f.ComboBoxMklEErg.ItemIndex = 0;
             f.ComboBoxDgnr.ItemIndex = 0;
         },
         "\r\nEinzelergebnisse Durchgang 1\r\nAlle Klassen\r\n"},
        {"Klassenstand",
         [](TForm1& f) {
             f.PageControl1.ActivePageIndex = 3;
             f.RadioGroupKlergSortart.ItemIndex = 1;
             f.ComboBoxMklKlerg.Items = {"Kreisliga", "Liga \"Nord\""};
             f.ComboBoxMklKlerg.ItemIndex = 1;
             f.ComboBoxDgnrKlerg.ItemIndex = 1;
             f.ComboBoxMinErgAnzKl.ItemIndex = 2;
         },
         "\r\nKlassenergebnisse nach Durchgang 2 am 16.10.2026\r\nKlasse: Liga \"Nord\"\r\n"
         "\r\nMannschaftstabelle:\r\n\r\n\r\n\r\n"
         "Ringschnitte Einzelwertung, Mindestanzahl Ergebnisse: 3\r\n"},
        {"Verein",
         [](TForm1& f) {
             f.PageControl1.ActivePageIndex = 4;
             f.ComboBoxVrVereine.Items = {"       1  SV Tell", "      22  SG M\xFChlbach"};
             f.ComboBoxVrVereine.ItemIndex = 1;
         },
         "Einzelergebnisse SG M\xFChlbach\r\n"},
    };
    for (const auto& fall : faelle) {
        // A new window for each case, so a control that a case leaves alone, such as RadioGroup2
        // for all classes, has its initial value and not the one from the case before.
        t.z.Form1 = HauptfensterAnlegen(0);
        fall.waehlen(f());
        ZwischenspeicherF41Click(t.z);
        // Searches for the part that depends on the controls; the header and footer are compared
        // in full in the next test.
        EXPECT_NE(text().find(fall.erwartet), std::string::npos) << fall.fall << "\n" << text();
    }
}

TEST_F(Zwischenspeicher, ErsetztDenInhaltDerZwischenablage) {
    // The recording keeps the texts in the order in which they were put on the clipboard, so two
    // clicks give two entries.
    auto& ablage = t.aufzeichnung.zwischenablage();
    Reiter(0);
    f().RadioGroup1.ItemIndex = 0;
    ZwischenspeicherF41Click(t.z);
    // No club is chosen on this tab, so the second text has no title line. It must hold nothing of
    // the first one.
    Reiter(4);
    ZwischenspeicherF41Click(t.z);
    ASSERT_EQ(ablage.size(), 2u);
    EXPECT_EQ(ablage[0], kTextkopf + "\r\nStarttabellen:\r\n\r\n" + "Kreisliga\t1\t\r\n" +
                             "Liga \"Nord\"\t1\t\r\n" + "\r\n" + kTextfuss);
    EXPECT_EQ(ablage[1], kTextkopf + "   Name\tErgebnisse\r\n\r\n\r\n" + kTextfuss);
    EXPECT_EQ(text(), ablage[1]);
}

TEST_F(Zwischenspeicher, SanduhrNurFuerDieReiterNullBisDrei) {
    for (int reiter = 0; reiter < 5; ++reiter) {
        // Cleared for each tab, so that the comparison sees the pointer changes of one click. On
        // tabs 0 to 3 the hourglass must come first and the normal pointer last; tab 4 must not
        // touch the pointer.
        t.aufzeichnung.zeigerverlauf().clear();
        Reiter(reiter);
        ZwischenspeicherF41Click(t.z);
        const auto erwartet = reiter < 4
                                  ? std::vector<Zeigerform>{Zeigerform::Sanduhr, Zeigerform::Normal}
                                  : std::vector<Zeigerform>{};
        EXPECT_EQ(t.aufzeichnung.zeigerverlauf(), erwartet) << reiter;
    }
}

TEST_F(Zwischenspeicher, OhneTextWirdDerLeereTextAbgelegt) {
    // No text belongs to tab 7. The click still puts something on the clipboard: the recording has
    // one entry, an empty string, and is not itself empty.
    Reiter(7);
    ZwischenspeicherF41Click(t.z);
    EXPECT_EQ(t.aufzeichnung.zwischenablage(), std::vector<std::string>{""});
}

} // namespace
} // namespace zsf
