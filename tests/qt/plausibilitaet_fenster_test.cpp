/*
 * Checks the window that lists contradictions in the stored results, as table rows with marked
 * errors and as text for clipboard and printer. It is fed with a consistent season and with the
 * same season after SQL has put two contradictions into it. The fixture opens the main window on
 * one of them and triggers the menu action; its accessors then look up the check window among the
 * main window's children at each call. Since that window stays open beside the main one, the tests
 * can trigger the action again or read in another file and see how it follows.
 */
#include "auswertung/plausibilitaet.h"
#include "auswertung/plausibilitaet_text.h"
#include "qt/farbschema.h"
#include "qt/hauptfenster.h"
#include "qt/plausibilitaet_fenster.h"
#include "storage/feldtext.h"
#include "support/testzustand.h"
#include "views/tform1.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace zsf {
namespace {

// Two teams of three in one round, the best three counting: every result fits.
void Saison(test::Saisonbauer& s) {
    s.Disziplin(0, "Luftgewehr", "2026/27")
        .Verein(1, "SV Tell")
        .Verein(2, "SG Nord")
        .Klasse(0, 1, "Kreisliga", 1)
        .Mannschaft(0, 1, 1, 1, 1)
        .Mannschaft(0, 1, 2, 2, 1)
        .Paarung(0, 1, 1, 1, 1, 2, 1)
        .Mschergebnis(0, 1, 1, 1, 1, 11100, 2, 0)
        .Mschergebnis(0, 1, 2, 1, 1, 10950, 0, 2);
    // Each row adds up to the team result above: 3800 + 3700 + 3600 = 11100 and 3750 + 3650 + 3550
    // = 10950. Results are stored as ten times the value shown, so 11100 appears as 1110 in a
    // finding. A change to one of these numbers needs its sum changed too.
    const int ringe[2][3] = {{3800, 3700, 3600}, {3750, 3650, 3550}};
    for (int verein = 1; verein <= 2; ++verein)
        for (int i = 0; i < 3; ++i) {
            // Gives 11 to 13 for the first club and 21 to 23 for the second.
            const int passnr = verein * 10 + 1 + i;
            s.Schuetze(passnr, verein, "Sch" + std::to_string(passnr))
                .Schuetzenergebnis(0, passnr, 1, ringe[verein - 1][i], 1, verein, 1);
        }
}

// The team result of SV Tell off its shooters' sum (an error) and one shooter row twice (a hint).
void SaisonMitUnstimmigkeiten(test::Saisonbauer& s) {
    Saison(s);
    // 11200 against the sum 11100 is the error. The inserted row repeats the result of shooter 11
    // exactly; it must not count twice, or the best three would be 3800 + 3800 + 3700 and the
    // finding would say 1130 instead of 1110.
    s.Sql("UPDATE Mscherg SET Ringerg=11200 WHERE Vrnr=1;"
          "INSERT INTO Schuetzenerg VALUES (11, 0, 3800, 1, 1, 1, 1, 1);");
}

class Plausibilitaetsfenster : public ::testing::Test {
protected:
    // An ASSERT leaves only the function it stands in, so callers wrap this one in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    void Oeffnen(const std::function<void(test::Saisonbauer&)>& saison) {
        t.Saison(saison);
        FeldSchreiben(t.z.stammdaten.gauname, "Kreis");
        t.z.Form1 = HauptfensterAnlegen(1000);
        fenster = std::make_unique<Hauptfenster>(t.z);
        fenster->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster.get()));
        fenster->findChild<QAction*>("Plausibilitaet")->trigger();
        ASSERT_NE(Pruefung(), nullptr);
    }
    void TearDown() override {
        // Also runs when Oeffnen() failed before the window was created.
        if (fenster)
            fenster->close();
    }

    PlausibilitaetFenster* Pruefung() const {
        const auto offen = fenster->findChildren<PlausibilitaetFenster*>();
        // Checked at every lookup, so a second check window opened by mistake is noticed wherever
        // a test uses an accessor.
        EXPECT_LE(offen.size(), 1);
        return offen.isEmpty() ? nullptr : offen.front();
    }
    QString Ueberschrift() const { return Pruefung()->findChild<QLabel*>("Ueberschrift")->text(); }
    QTreeWidget* Tabelle() const { return Pruefung()->findChild<QTreeWidget*>("Befunde"); }
    std::vector<QStringList> Zeilen() const {
        std::vector<QStringList> zeilen;
        for (int r = 0; r < Tabelle()->topLevelItemCount(); ++r) {
            QStringList zellen;
            for (int s = 0; s < Tabelle()->columnCount(); ++s)
                zellen << Tabelle()->topLevelItem(r)->text(s);
            zeilen.push_back(zellen);
        }
        return zeilen;
    }

    test::TestZustand t;
    // Created in Oeffnen() because the season has to be stored first, and declared after the state
    // so that it is destroyed before it.
    std::unique_ptr<Hauptfenster> fenster;
};

TEST_F(Plausibilitaetsfenster, ZeigtDieBefundeMitMarkiertenFehlern) {
    ASSERT_NO_FATAL_FAILURE(Oeffnen(SaisonMitUnstimmigkeiten));
    auto* pruefung = Pruefung();
    EXPECT_EQ(pruefung->windowTitle(), "Plausibilität");
    EXPECT_FALSE(pruefung->isModal());
    EXPECT_EQ(Ueberschrift(), "1 Fehler, 1 Hinweise");
    ASSERT_TRUE(Tabelle()->isVisible());
    QStringList kopf;
    for (int s = 0; s < Tabelle()->columnCount(); ++s)
        kopf << Tabelle()->headerItem()->text(s);
    EXPECT_EQ(kopf, QStringList({"Schwere", "Art", "Disziplin", "Klasse", "Durchgang", "Mannschaft",
                                 "Passnr", "Name", "Befund"}));
    const auto zeilen = Zeilen();
    ASSERT_EQ(zeilen.size(), 2u);
    // The first eight cells identify the place, the ninth holds the sentence. Passnr and Name are
    // empty because this finding concerns a team, not a shooter.
    EXPECT_EQ(zeilen[0].mid(0, 8), QStringList({"Fehler", "Mannschaftssumme", "Luftgewehr",
                                                "Kreisliga", "1", "SV Tell I", "", ""}));
    EXPECT_EQ(zeilen[0][8], "Das Mannschaftsergebnis 1120 weicht von der Summe der besten 3 "
                            "Einzelergebnisse 1110 ab.");
    EXPECT_EQ(zeilen[1].mid(0, 8), QStringList({"Hinweis", "Doppelte Zeile", "Luftgewehr",
                                                "Kreisliga", "1", "SV Tell", "11", "Sch11"}));

    // The error is marked in every cell, the hint in none.
    const QColor warnung = FarbschemaFuer(pruefung->palette()).warnung;
    for (int s = 0; s < Tabelle()->columnCount(); ++s) {
        const auto* fehler = Tabelle()->topLevelItem(0);
        const auto* hinweis = Tabelle()->topLevelItem(1);
        EXPECT_TRUE(fehler->font(s).bold()) << s;
        EXPECT_EQ(fehler->foreground(s).color(), warnung) << s;
        EXPECT_FALSE(hinweis->font(s).bold()) << s;
        EXPECT_NE(hinweis->foreground(s).color(), warnung) << s;
    }

    // F4 and F6 take the text of the findings.
    const auto text = PlausibilitaetText(PlausibilitaetPruefen(t.z.db), "Kreis");
    // Shortcuts react only in the active window, so the keys would be lost without this wait.
    ASSERT_TRUE(QTest::qWaitFor([&] { return pruefung->isActiveWindow(); }));
    QTest::keyClick(pruefung, Qt::Key_F4);
    EXPECT_EQ(t.aufzeichnung.zwischenablage(), std::vector<std::string>({text}));
    // The answer has to be queued before F6, as the print job is already counted right after the
    // key click.
    t.aufzeichnung.druckantworten().push_back(true);
    QTest::keyClick(pruefung, Qt::Key_F6);
    EXPECT_EQ(t.aufzeichnung.druckflaeche().auftraege(), 1);
    EXPECT_EQ(t.aufzeichnung.druckflaeche().titel(), "Plausibilit\xE4t");
    bool befundGedruckt = false;
    for (const auto& gedruckt : t.aufzeichnung.druckflaeche().texte())
        befundGedruckt |= gedruckt.text.find("Mannschaftssumme") != std::string::npos;
    EXPECT_TRUE(befundGedruckt);
    EXPECT_TRUE(t.aufzeichnung.boxen().empty());

    // Chosen again, the menu item brings back the same window.
    fenster->findChild<QAction*>("Plausibilitaet")->trigger();
    EXPECT_EQ(Pruefung(), pruefung);
}

TEST_F(Plausibilitaetsfenster, EineEinlesungPrueftDieNeuenDaten) {
    ASSERT_NO_FATAL_FAILURE(Oeffnen(SaisonMitUnstimmigkeiten));
    auto* pruefung = Pruefung();
    // The file holds the consistent season, so both findings must vanish from the open window
    // without the menu item being chosen again.
    test::ErgebnisdateiBauen(t.verzeichnis / "neu.zsf", Saison, "Kreis");
    fenster->DateiOeffnen(t.verzeichnis / "neu.zsf");
    ASSERT_FALSE(t.aufzeichnung.boxen().empty());
    EXPECT_EQ(Pruefung(), pruefung);
    EXPECT_EQ(Ueberschrift(), "0 Fehler, 0 Hinweise\n\nKeine Unstimmigkeiten.");
    EXPECT_FALSE(Tabelle()->isVisible());
    EXPECT_EQ(Tabelle()->topLevelItemCount(), 0);

    pruefung->Kopieren();
    // The clipboard text has CRLF line ends where the heading has plain LF. The expected literal
    // is split after \xFC because the f of "fung" would otherwise be read as another hex digit.
    ASSERT_EQ(t.aufzeichnung.zwischenablage().size(), 1u);
    EXPECT_EQ(t.aufzeichnung.zwischenablage()[0],
              "Kreis\r\nPlausibilit\xE4tspr\xFC"
              "fung: 0 Fehler, 0 Hinweise\r\n\r\nKeine Unstimmigkeiten.\r\n");
}

} // namespace
} // namespace zsf
