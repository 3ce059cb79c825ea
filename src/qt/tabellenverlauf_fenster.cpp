/*
 * Shows the course of one class as a chart and keeps the calculated course for copying. Each
 * change of a selector ends in VerlaufZeigen(), which recalculates from the current selection; a
 * change of discipline refills the class list first. Code that sets a selector itself blocks its
 * signals, so that a choice is calculated once and not from a half-changed selection. The
 * constructor calculates nothing: the chart is first filled by Waehlen() or by the user's choice.
 */
#include "qt/tabellenverlauf_fenster.h"

#include "auswertung/diagramm_drucken.h"
#include "auswertung/verlaufsdiagramme.h"
#include "qt/diagrammansicht.h"
#include "qt/disziplinauswahl.h"
#include "qt/fehlerabfang.h"
#include "qt/kopieren_drucken_knoepfe.h"
#include "qt/qtext.h"
#include "zustand/programmzustand.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

namespace zsf {

TabellenverlaufFenster::TabellenverlaufFenster(Programmzustand& z, QWidget* eltern)
    : QWidget(eltern, Qt::Window), z_(z) {
    setObjectName("TabellenverlaufFenster");
    // Closing deletes the window, so it must be created with new, and a plain pointer to it is
    // invalid afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Tabellenverlauf");

    disziplin_ = DisziplinauswahlAnlegen(z_.db, -1);
    klasse_ = new QComboBox;
    klasse_->setObjectName("Klasse");
    klasse_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    klasse_->setMaximumWidth(400);
    ringschnitt_ = new QCheckBox("Ringschnitt statt Platz");
    ringschnitt_->setObjectName("Ringschnitt");

    auto* kopf = new QHBoxLayout;
    auto* auswahl = new QFormLayout;
    auswahl->addRow("Disziplin:", disziplin_);
    auswahl->addRow("Klasse:", klasse_);
    auswahl->addRow(ringschnitt_);
    kopf->addLayout(auswahl);
    kopf->addStretch(1);
    kopf->addLayout(KopierenUndDruckenAnlegen(
        this, [this] { Kopieren(); }, [this] { Drucken(); }));

    diagramm_ = new DiagrammAnsicht;
    auto* spalte = new QVBoxLayout(this);
    spalte->addLayout(kopf);
    spalte->addWidget(diagramm_, 1);
    resize(900, 640);

    // The class name is read before the list is rebuilt, so the same class stays chosen if the new
    // discipline has it too.
    connect(disziplin_, &QComboBox::currentIndexChanged, this, [this] {
        FehlerAbfangen(z_.plattform.meldungen, [&] {
            KlassenAnbieten(klasse_->currentData().toByteArray().toStdString());
            VerlaufZeigen();
        });
    });
    connect(klasse_, &QComboBox::currentIndexChanged, this,
            [this] { FehlerAbfangen(z_.plattform.meldungen, [&] { VerlaufZeigen(); }); });
    connect(ringschnitt_, &QCheckBox::toggled, this,
            [this] { FehlerAbfangen(z_.plattform.meldungen, [&] { VerlaufZeigen(); }); });
}

void TabellenverlaufFenster::Waehlen(int disznr, const std::string& klasse) {
    {
        // Unblocked, the change would run the handler above with the old class and calculate a
        // chart that is replaced at once.
        const QSignalBlocker still(disziplin_);
        // findData() gives -1 for an unknown discipline, which max() turns into the first entry.
        disziplin_->setCurrentIndex(std::max(0, disziplin_->findData(disznr)));
    }
    KlassenAnbieten(klasse);
    VerlaufZeigen();
}

int TabellenverlaufFenster::Disziplin() const {
    return disziplin_->currentData().toInt();
}

// Refills the list without signals; the caller must call VerlaufZeigen() afterwards. With no
// classes the box stays empty at index -1.
void TabellenverlaufFenster::KlassenAnbieten(const std::string& klasse) {
    const QSignalBlocker still(klasse_);
    klasse_->clear();
    // The entry shows the converted name but carries the original bytes, which are what is
    // searched for and handed to the calculation.
    for (const auto& name : KlassennamenLesen(z_.db, Disziplin()))
        klasse_->addItem(QText(name), QByteArray::fromStdString(name));
    klasse_->setCurrentIndex(std::max(0, klasse_->findData(QByteArray::fromStdString(klasse))));
}

// Without a class there is nothing to calculate; verlauf_ is then empty, and an empty chart with
// only the title replaces the old one.
void TabellenverlaufFenster::VerlaufZeigen() {
    verlauf_ = klasse_->count() == 0
                   ? std::nullopt
                   : KlassenverlaufBerechnen(z_.db, Disziplin(),
                                             klasse_->currentData().toByteArray().toStdString());
    diagramm_->Zeigen(verlauf_ ? TabellenverlaufDiagramm(*verlauf_, ringschnitt_->isChecked())
                               : Diagramm{.titel = "Tabellenverlauf"});
}

void TabellenverlaufFenster::Kopieren() {
    FehlerAbfangen(z_.plattform.meldungen, [&] {
        z_.plattform.zwischenablage.TextSetzen(verlauf_ ? KlassenverlaufText(*verlauf_)
                                                        : "Noch keine Ergebnisse.\r\n");
    });
}

void TabellenverlaufFenster::Drucken() {
    FehlerAbfangen(z_.plattform.meldungen, [&] {
        // A null result from the dialog means nothing is printed. Otherwise the chart on display
        // is printed as it stands, without recalculating.
        if (auto* d = z_.plattform.druckdialog.Zeigen())
            DiagrammDrucken(z_, *d, diagramm_->diagramm().titel, Disziplin(),
                            diagramm_->diagramm());
    });
}

} // namespace zsf
