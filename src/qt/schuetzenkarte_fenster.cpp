/*
 * Lays out one card in a window, once, in the constructor: a fixed head over a scroll area holding
 * a section per discipline. Nothing is refreshed later, since the card is constant. Kopieren and
 * Drucken do not read the widgets but build their output from the same card, so what is shown,
 * copied and printed has one source. Both reach the platform through the program state, which the
 * window holds only by reference and which must therefore outlive it.
 */
#include "qt/schuetzenkarte_fenster.h"

#include "auswertung/schuetzenkarte_drucken.h"
#include "auswertung/schuetzenkarte_text.h"
#include "auswertung/verlaufsdiagramme.h"
#include "qt/diagrammansicht.h"
#include "qt/fehlerabfang.h"
#include "qt/kopieren_drucken_knoepfe.h"
#include "qt/qt_ausrichtung.h"
#include "qt/qtext.h"
#include "zustand/programmzustand.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>

#include <iterator>

namespace zsf {
namespace {

// The label has no parent yet; the layout that takes it hands it to its widget. `groesser`
// multiplies the default point size: 1.4 turns 10 points into 14. Object names may repeat, as each
// discipline has a "Zusammenfassung" of its own.
QLabel* Zeile(const QString& text, const char* name, bool fett = false, double groesser = 1.0) {
    auto* zeile = new QLabel(text);
    zeile->setObjectName(name);
    zeile->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont schrift = zeile->font();
    schrift.setBold(fett);
    schrift.setPointSizeF(schrift.pointSizeF() * groesser);
    zeile->setFont(schrift);
    return zeile;
}

// The results of one discipline as a read-only table just the size of its rows and columns.
QTableWidget* Ergebnistabelle(const Kartendisziplin& d) {
    const int spaltenzahl = static_cast<int>(kKartenspalten.size());
    auto* tabelle = new QTableWidget(static_cast<int>(d.ergebnisse.size()), spaltenzahl);
    tabelle->setObjectName("Ergebnisse");
    QStringList koepfe;
    for (const auto& spalte : kKartenspalten)
        koepfe << spalte.kopf;
    tabelle->setHorizontalHeaderLabels(koepfe);
    tabelle->verticalHeader()->hide();
    tabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabelle->setSelectionBehavior(QAbstractItemView::SelectRows);
    // With no scroll bars of its own, the table relies on the fixed size below to show every row;
    // the window's scroll area does the scrolling.
    tabelle->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tabelle->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int zeile = 0; zeile < tabelle->rowCount(); ++zeile) {
        const auto zellen = KartenZellen(d.ergebnisse[static_cast<std::size_t>(zeile)], d.zehntel);
        for (int spalte = 0; spalte < spaltenzahl; ++spalte) {
            // One index serves cell text and alignment, so KartenZellen must deliver its texts in
            // the order of kKartenspalten, at least one per column.
            const auto s = static_cast<std::size_t>(spalte);
            auto* zelle = new QTableWidgetItem(QText(zellen[s]));
            zelle->setTextAlignment(QtAusrichtung(kKartenspalten[s].ausrichtung));
            tabelle->setItem(zeile, spalte, zelle);
        }
    }
    // Must come after the cells are filled and before the size is fixed, because the header
    // lengths read below result from it.
    tabelle->resizeColumnsToContents();
    tabelle->resizeRowsToContents();
    // The frame lies on both sides, so a frame 1 pixel wide adds 2 to width and height. The
    // header's height is taken from its size hint, as the table has not been laid out yet.
    const int rahmen = 2 * tabelle->frameWidth();
    tabelle->setFixedSize(tabelle->horizontalHeader()->length() + rahmen,
                          tabelle->horizontalHeader()->sizeHint().height() +
                              tabelle->verticalHeader()->length() + rahmen);
    return tabelle;
}

} // namespace

// `karte` is moved from in the initialiser list; the body must use karte_.
SchuetzenkarteFenster::SchuetzenkarteFenster(const Programmzustand& z, Schuetzenkarte karte,
                                             QWidget* eltern)
    : QWidget(eltern, Qt::Window), z_(z), karte_(std::move(karte)) {
    setObjectName("SchuetzenkarteFenster");
    // Closing destroys the window, so it has to be created with new, and a plain pointer kept to
    // it dangles afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString::fromUtf8("Schützenkarte – ") + QText(karte_.name));

    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(KopfAnlegen());
    auto* rollbereich = new QScrollArea;
    rollbereich->setWidgetResizable(true);
    rollbereich->setFrameShape(QFrame::NoFrame);
    auto* inhalt = InhaltAnlegen();
    rollbereich->setWidget(inhalt);
    spalte->addWidget(rollbereich, 1);

    // The limits apply in order, the minimum last, so it wins on a tiny screen. With 1920 x 1040
    // pixels available, content of 700 x 1500 asks for 748 x 1620 and gets 748 x 936.
    QSize groesse = inhalt->sizeHint() + QSize(48, 120);
    if (const QScreen* bildschirm = screen())
        groesse = groesse.boundedTo(bildschirm->availableGeometry().size() * 0.9);
    resize(groesse.expandedTo(QSize(480, 320)));
}

QWidget* SchuetzenkarteFenster::KopfAnlegen() {
    auto* kopf = new QWidget;
    auto* zeile = new QHBoxLayout(kopf);
    zeile->setContentsMargins(0, 0, 0, 0);
    auto* angaben = new QVBoxLayout;
    angaben->addWidget(Zeile(QText(karte_.name), "Name", true, 1.4));
    angaben->addWidget(Zeile("Verein: " + QText(karte_.verein), "Verein"));
    angaben->addWidget(Zeile("Passnummer: " + QString::number(karte_.passnr), "Passnummer"));
    if (!karte_.aktiv)
        angaben->addWidget(Zeile("nicht aktiv", "NichtAktiv", true));
    zeile->addLayout(angaben, 1);

    zeile->addLayout(KopierenUndDruckenAnlegen(
        this, [this] { Kopieren(); }, [this] { Drucken(); }));
    return kopf;
}

QWidget* SchuetzenkarteFenster::InhaltAnlegen() {
    auto* inhalt = new QWidget;
    auto* spalte = new QVBoxLayout(inhalt);
    // A card without disciplines gets this one line; the loop then adds nothing.
    if (karte_.disziplinen.empty())
        spalte->addWidget(Zeile("Keine Ergebnisse.", "Zusammenfassung"));
    for (const auto& d : karte_.disziplinen) {
        spalte->addSpacing(8);
        spalte->addWidget(Zeile(QText(d.bezeichnung), "Disziplin", true, 1.2));
        // All teams share one label, one line each; without teams there is no label and no gap.
        QStringList mannschaften;
        for (const auto& mannschaft : d.mannschaften)
            mannschaften << "Mannschaft: " + QText(mannschaft);
        if (!mannschaften.isEmpty())
            spalte->addWidget(Zeile(mannschaften.join('\n'), "Mannschaften"));
        spalte->addWidget(Ergebnistabelle(d));
        spalte->addWidget(Zeile(QText(KartenZusammenfassung(d)), "Zusammenfassung"));
        // The chart depends on `anzahl`, not on the number of table rows; table and summary appear
        // either way.
        if (d.anzahl > 0) {
            auto* verlauf = new DiagrammAnsicht;
            verlauf->setObjectName("Schuetzenverlauf");
            verlauf->setFixedHeight(280);
            verlauf->Zeigen(SchuetzenverlaufDiagramm(d, karte_.name));
            spalte->addWidget(verlauf);
        }
    }
    // The scroll area stretches the content to its own height; this takes up the surplus and keeps
    // the sections together at the top.
    spalte->addStretch(1);
    return inhalt;
}

void SchuetzenkarteFenster::Kopieren() {
    FehlerAbfangen(z_.plattform.meldungen,
                   [&] { z_.plattform.zwischenablage.TextSetzen(SchuetzenkarteText(z_, karte_)); });
}

void SchuetzenkarteFenster::Drucken() {
    FehlerAbfangen(z_.plattform.meldungen, [&] {
        // A null surface from the dialog means that nothing is printed.
        if (auto* d = z_.plattform.druckdialog.Zeigen())
            SchuetzenkarteDrucken(z_, *d, karte_);
    });
}

} // namespace zsf
