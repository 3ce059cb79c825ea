/*
 * Shows the findings of a check as a heading and a table, and gives them out as text to the
 * clipboard or the printer. Zeigen keeps the findings in befunde_, and Kopieren and Drucken build
 * their text from there and not from the table, so they match what was last shown. The program
 * state is held by reference and must outlive the window.
 */
#include "qt/plausibilitaet_fenster.h"

#include "auswertung/plausibilitaet_text.h"
#include "auswertung/textausdruck.h"
#include "qt/farbschema.h"
#include "qt/fehlerabfang.h"
#include "qt/kopieren_drucken_knoepfe.h"
#include "qt/qtext.h"
#include "storage/cp1252.h"
#include "storage/feldtext.h"
#include "zustand/programmzustand.h"

#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace zsf {
namespace {

// Treated as UTF-8: the window title decodes it with fromUtf8, and the print job gets it converted
// to Cp1252.
const char* const kTitel = "Plausibilität";

// The cells of a finding's row, empty where it names no round or shooter.
QStringList Zellen(const Befund& b) {
    // The nine cells stand in the order of the header labels set in the constructor; a new column
    // has to be added in both places.
    return {b.schwere == Schwere::Fehler ? "Fehler" : "Hinweis",
            QText(b.art),
            QText(b.disziplin),
            QText(b.klasse),
            b.durchgang != 0 ? QString::number(b.durchgang) : QString(),
            QText(b.mannschaft),
            b.passnr != 0 ? QString::number(b.passnr) : QString(),
            QText(b.name),
            QText(b.satz)};
}

} // namespace

PlausibilitaetFenster::PlausibilitaetFenster(const Programmzustand& z, QWidget* eltern)
    : QWidget(eltern, Qt::Window), z_(z) {
    setObjectName("PlausibilitaetFenster");
    // Closing destroys the window, so it must be created with new, and a plain pointer to it is
    // invalid afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString::fromUtf8(kTitel));

    auto* spalte = new QVBoxLayout(this);
    ueberschrift_ = UeberschriftMitKnoepfenAnlegen(
        this, spalte, [this] { Kopieren(); }, [this] { Drucken(); });

    tabelle_ = new QTreeWidget;
    tabelle_->setObjectName("Befunde");
    tabelle_->setHeaderLabels({"Schwere", "Art", "Disziplin", "Klasse", "Durchgang", "Mannschaft",
                               "Passnr", "Name", "Befund"});
    tabelle_->setRootIsDecorated(false);
    tabelle_->setItemsExpandable(false);
    tabelle_->setSelectionMode(QAbstractItemView::SingleSelection);
    tabelle_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    spalte->addWidget(tabelle_, 1);
    resize(900, 480);
}

void PlausibilitaetFenster::Zeigen(std::vector<Befund> neu) {
    befunde_ = std::move(neu);
    tabelle_->clear();
    const int fehler = AnzahlFehler(befunde_);
    // Whatever is not an error counts as a hint: five findings with two errors give "2 Fehler, 3
    // Hinweise".
    QString ueberschrift = QString("%1 Fehler, %2 Hinweise")
                               .arg(fehler)
                               .arg(static_cast<int>(befunde_.size()) - fehler);
    if (befunde_.empty())
        ueberschrift += "\n\nKeine Unstimmigkeiten.";
    ueberschrift_->setText(ueberschrift);
    // Also brings the table back when a check with findings follows one without.
    tabelle_->setVisible(!befunde_.empty());

    // Taken from the palette at each call; rows already shown keep their colour until the next
    // Zeigen.
    const QColor warnung = FarbschemaFuer(palette()).warnung;
    for (const auto& b : befunde_) {
        // Creating the item with the table as parent appends it, which keeps the order of
        // befunde_, and makes the table its owner, so clear() deletes it.
        auto* zeile = new QTreeWidgetItem(tabelle_, Zellen(b));
        if (b.schwere != Schwere::Fehler)
            continue;
        // A tree item holds font and colour per column, so marking a whole row means setting them
        // for each cell.
        for (int spalte = 0; spalte < tabelle_->columnCount(); ++spalte) {
            QFont schrift = zeile->font(spalte);
            schrift.setBold(true);
            zeile->setFont(spalte, schrift);
            zeile->setForeground(spalte, warnung);
        }
    }
    // Leaves out the last column, which the header stretches over the remaining width by default:
    // of nine columns, 0 to 7 are fitted.
    for (int spalte = 0; spalte + 1 < tabelle_->columnCount(); ++spalte)
        tabelle_->resizeColumnToContents(spalte);
}

void PlausibilitaetFenster::Kopieren() {
    FehlerAbfangen(z_.plattform.meldungen, [&] {
        z_.plattform.zwischenablage.TextSetzen(
            PlausibilitaetText(befunde_, FeldLesen(z_.stammdaten.gauname)));
    });
}

void PlausibilitaetFenster::Drucken() {
    FehlerAbfangen(z_.plattform.meldungen, [&] {
        // A null result means the dialog was not accepted, and nothing is printed.
        if (auto* d = z_.plattform.druckdialog.Zeigen())
            TextDrucken(z_, *d, Cp1252(kTitel), z_.stammdaten.disznr,
                        PlausibilitaetText(befunde_, FeldLesen(z_.stammdaten.gauname)));
    });
}

} // namespace zsf
