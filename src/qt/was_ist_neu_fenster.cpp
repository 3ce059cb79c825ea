/*
 * Turns a comparison into a heading and a tree of changes. Zeigen() keeps the comparison, and
 * copying and printing make their text from this copy rather than from the tree. The tree is built
 * in one pass that opens a new node whenever the discipline or class number changes, so the
 * changes must arrive already grouped.
 */
#include "qt/was_ist_neu_fenster.h"

#include "auswertung/textausdruck.h"
#include "auswertung/vergleich_text.h"
#include "qt/farbschema.h"
#include "qt/fehlerabfang.h"
#include "qt/kopieren_drucken_knoepfe.h"
#include "qt/qtext.h"
#include "storage/feldtext.h"
#include "zustand/programmzustand.h"

#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace zsf {
namespace {

constexpr const char* kTitel = "Was ist neu?";

// Passing the parent to the constructor inserts the node as its last child, so the order of calls
// is the order on screen, and the parent owns it.
QTreeWidgetItem* Knoten(QTreeWidgetItem* eltern, const QString& text, bool fett) {
    auto* knoten = new QTreeWidgetItem(eltern, {text});
    QFont schrift = knoten->font(0);
    schrift.setBold(fett);
    knoten->setFont(0, schrift);
    return knoten;
}

} // namespace

WasIstNeuFenster::WasIstNeuFenster(const Programmzustand& z, QWidget* eltern)
    : QWidget(eltern, Qt::Window), z_(z) {
    setObjectName("WasIstNeuFenster");
    // The window frees itself on closing; whoever holds a pointer to it must not use it after
    // that.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(kTitel);

    auto* spalte = new QVBoxLayout(this);
    ueberschrift_ = UeberschriftMitKnoepfenAnlegen(
        this, spalte, [this] { Kopieren(); }, [this] { Drucken(); });

    aenderungen_ = new QTreeWidget;
    aenderungen_->setObjectName("Aenderungen");
    aenderungen_->setColumnCount(1);
    aenderungen_->header()->hide();
    aenderungen_->setSelectionMode(QAbstractItemView::SingleSelection);
    spalte->addWidget(aenderungen_, 1);
    resize(640, 480);
}

void WasIstNeuFenster::Zeigen(Vergleich neu) {
    vergleich_ = std::move(neu);
    aenderungen_->clear();
    const auto& v = vergleich_;
    // The tree is hidden both on an error and when nothing changed, leaving only the heading. It
    // was cleared before, so no earlier changes remain in it.
    aenderungen_->setVisible(v.fehler.empty() && !v.aenderungen.empty());
    if (!v.fehler.empty()) {
        ueberschrift_->setText(QText(v.fehler));
        return;
    }
    QString ueberschrift = QString("Datenstand %1, verglichen mit %2")
                               .arg(QText(v.datenstand_neu), QText(v.datenstand_alt));
    if (v.aenderungen.empty())
        ueberschrift += QString::fromUtf8("\n\nKeine Änderungen.");
    ueberschrift_->setText(ueberschrift);

    const QColor warnung = FarbschemaFuer(palette()).warnung;
    QTreeWidgetItem *disziplin = nullptr, *klasse = nullptr;
    // Start values for "no group yet"; the null check on disziplin opens the first group whatever
    // its number.
    int disznr = -2, mklnr = -1;
    for (const auto& a : v.aenderungen) {
        if (disziplin == nullptr || a.disznr != disznr) {
            disznr = a.disznr;
            disziplin = Knoten(aenderungen_->invisibleRootItem(),
                               QString::fromStdString(DisziplinUeberschrift(v, disznr)), true);
            // Until a class node opens, changes hang directly under the discipline. Resetting
            // mklnr matters when two disciplines share a class number: for discipline 1 class 3
            // followed by discipline 2 class 3, the second would otherwise get no class heading.
            klasse = disziplin;
            mklnr = -1;
        }
        // Changes with a negative discipline number get no class level, and neither do those with
        // class -1 that come first in their discipline.
        if (disznr >= 0 && a.mklnr != mklnr) {
            mklnr = a.mklnr;
            klasse = Knoten(disziplin,
                            QString::fromStdString(KlassenUeberschrift(v, disznr, mklnr)), true);
        }
        const bool korrektur = a.art == Aenderungsart::Korrektur;
        auto* zeile = Knoten(klasse, QString::fromStdString(AenderungZeile(a)), korrektur);
        if (korrektur)
            zeile->setForeground(0, warnung);
    }
    aenderungen_->expandAll();
}

void WasIstNeuFenster::Kopieren() {
    // The text comes from the stored comparison, so it also works when the tree is hidden.
    FehlerAbfangen(z_.plattform.meldungen, [&] {
        z_.plattform.zwischenablage.TextSetzen(
            VergleichText(vergleich_, FeldLesen(z_.stammdaten.gauname), false));
    });
}

void WasIstNeuFenster::Drucken() {
    FehlerAbfangen(z_.plattform.meldungen, [&] {
        // Nothing is printed when the dialog returns null.
        if (auto* d = z_.plattform.druckdialog.Zeigen())
            TextDrucken(z_, *d, kTitel, z_.stammdaten.disznr,
                        VergleichText(vergleich_, FeldLesen(z_.stammdaten.gauname), false));
    });
}

} // namespace zsf
