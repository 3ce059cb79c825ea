/*
 * Builds the card of a shooter from the test database, puts it in its window without a main
 * window, and compares labels, tables and charts with fixed values. One shooter has results in two
 * disciplines and so gets one block for each; the other is inactive and has none, which leaves the
 * head and a note. Labels that repeat share an object name, so the helpers collect them into lists
 * whose order is checked too.
 */
#include "auswertung/schuetzenkarte.h"
#include "qt/diagrammansicht.h"
#include "qt/schuetzenkarte_fenster.h"
#include "support/testzustand.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace zsf {
namespace {

// Hans Müller shoots two rounds of air rifle (whole rings; the second one outside the team's
// count) and one of air pistol (rings with tenths) for another team of his club; Grete Muller is
// no longer active and has no result.
void Saison(test::Saisonbauer& s) {
    test::ZweiVereineSaison(s);
    // Names go in as Windows-1252, where \xFC is the ü that the window shows. Results are stored
    // in tenths: 375 means 37.5 rings.
    s.Schuetze(12, 1, "M\xFCller, Hans")
        .Schuetze(22, 2, "Muller, Grete", "0")
        .Schuetzenergebnis(0, 12, 1, 375, 1, 1, 1)
        .Schuetzenergebnis(0, 12, 2, 368, 1, 1, 1, 0);
    // This discipline shows tenths, so the 3605 below appears as 360.5; air rifle drops them and
    // shows 375 as 37.
    s.Disziplin(1, "Luftpistole", "2026/27", 0, 1)
        .Klasse(1, 1, "Bezirksliga", 1)
        .Termin(1, 1, 1, "05.11.2026")
        .Mannschaft(1, 1, 1, 1, 2)
        .Schuetzenergebnis(1, 12, 1, 3605, 1, 1, 2);
}

class Kartenfenster : public ::testing::Test {
protected:
    void SetUp() override { t.Saison(Saison); }

    std::unique_ptr<SchuetzenkarteFenster> Oeffnen(long long passnr, long long vrnr) {
        auto anfrage = SchuetzenkarteErstellen(t.z.db, passnr, vrnr);
        EXPECT_TRUE(anfrage.karte) << anfrage.fehler;
        return std::make_unique<SchuetzenkarteFenster>(t.z, std::move(*anfrage.karte));
    }

    // Gives an empty list when no label has that name, which is how the tests check that a part is
    // absent.
    static QStringList Texte(const QWidget& fenster, const char* name) {
        QStringList texte;
        for (const auto* zeile : fenster.findChildren<QLabel*>(name))
            texte << zeile->text();
        return texte;
    }

    // One string per row, so a whole table compares in one step and a failure shows the row. Each
    // cell must hold an item, because item() gives null for an unset one.
    static QStringList Zeilen(const QTableWidget& tabelle) {
        QStringList zeilen;
        for (int r = 0; r < tabelle.rowCount(); ++r) {
            QStringList zellen;
            for (int s = 0; s < tabelle.columnCount(); ++s)
                zellen << tabelle.item(r, s)->text();
            zeilen << zellen.join('|');
        }
        return zeilen;
    }

    test::TestZustand t;
};

TEST_F(Kartenfenster, ZeigtJeDisziplinMannschaftenErgebnisseUndZusammenfassung) {
    const auto fenster = Oeffnen(12, 1);
    EXPECT_EQ(fenster->windowTitle(), QString("Schützenkarte – Müller, Hans"));
    EXPECT_EQ(Texte(*fenster, "Name"), QStringList({"Müller, Hans"}));
    EXPECT_EQ(Texte(*fenster, "Verein"), QStringList({"Verein: SV Tell"}));
    EXPECT_EQ(Texte(*fenster, "Passnummer"), QStringList({"Passnummer: 12"}));
    EXPECT_TRUE(Texte(*fenster, "NichtAktiv").isEmpty());
    EXPECT_EQ(Texte(*fenster, "Disziplin"), QStringList({"Luftgewehr", "Luftpistole"}));
    EXPECT_EQ(
        Texte(*fenster, "Mannschaften"),
        QStringList({"Mannschaft: SV Tell I (Kreisliga)", "Mannschaft: SV Tell II (Bezirksliga)"}));
    // The average uses the stored tenths, not the whole rings shown: (375 + 368) / 2 = 371.5, so
    // 37.15. The round outside the team's count goes into it too.
    EXPECT_EQ(Texte(*fenster, "Zusammenfassung"),
              QStringList({"Bestes: 37  Schlechtestes: 36  Schnitt: 37.15 (2 Ergebnisse)",
                           "Bestes: 360.5  Schlechtestes: 360.5  Schnitt: 360.50 (1 Ergebnis)"}));

    const auto tabellen = fenster->findChildren<QTableWidget*>("Ergebnisse");
    ASSERT_EQ(tabellen.size(), 2);
    QStringList koepfe;
    for (int s = 0; s < tabellen[0]->columnCount(); ++s)
        koepfe << tabellen[0]->horizontalHeaderItem(s)->text();
    EXPECT_EQ(koepfe, QStringList({"DG", "Datum", "Mannschaft", "Klasse", "Ringe", "Wertung",
                                   "Schnitt", "Platz gesamt", "Platz Klasse"}));
    // Schnitt runs along with the rounds: 37.50 after the first, 37.15 after both.
    EXPECT_EQ(Zeilen(*tabellen[0]),
              QStringList({"1|01.10.2026|SV Tell I|Kreisliga|37|ja|37.50|2|2",
                           "2|15.10.2026|SV Tell I|Kreisliga|36|nein|37.15|2|2"}));
    EXPECT_EQ(Zeilen(*tabellen[1]),
              QStringList({"1|05.11.2026|SV Tell II|Bezirksliga|360.5|ja|360.50|1|1"}));
    for (const auto* tabelle : tabellen) {
        EXPECT_EQ(tabelle->editTriggers(), QAbstractItemView::NoEditTriggers);
        // Every row and column in sight: the window scrolls, not the table.
        EXPECT_GE(tabelle->height(), tabelle->horizontalHeader()->sizeHint().height() +
                                         tabelle->verticalHeader()->length());
        EXPECT_GE(tabelle->width(), tabelle->horizontalHeader()->length());
    }
    // Each discipline's course below its table.
    const auto verlaeufe = fenster->findChildren<DiagrammAnsicht*>("Schuetzenverlauf");
    ASSERT_EQ(verlaeufe.size(), 2);
    // The chart title keeps the Windows-1252 bytes, \x96 being the dash, while the labels above
    // are compared as Unicode.
    EXPECT_EQ(verlaeufe[1]->diagramm().titel, "M\xFCller, Hans \x96 Luftpistole");
    // One point per round shot, the uncounted one included.
    EXPECT_EQ(verlaeufe[0]->diagramm().reihen.at(0).punkte.size(), 2u);
}

TEST_F(Kartenfenster, InaktiverSchuetzeOhneErgebnisse) {
    const auto fenster = Oeffnen(22, 2);
    EXPECT_EQ(Texte(*fenster, "NichtAktiv"), QStringList({"nicht aktiv"}));
    EXPECT_EQ(Texte(*fenster, "Zusammenfassung"), QStringList({"Keine Ergebnisse."}));
    // Searched by type alone, so a table or chart under any other name would be noticed as well.
    EXPECT_TRUE(fenster->findChildren<QTableWidget*>().isEmpty());
    EXPECT_TRUE(fenster->findChildren<DiagrammAnsicht*>().isEmpty());
    EXPECT_TRUE(Texte(*fenster, "Disziplin").isEmpty());
}

} // namespace
} // namespace zsf
