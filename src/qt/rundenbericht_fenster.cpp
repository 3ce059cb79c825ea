/*
 * Shows the report of one round of a discipline and lets it be copied or printed. Choosing a
 * discipline refills the list of rounds and then rebuilds the report; choosing a round just
 * rebuilds the report. The text built last stays in text_, and Kopieren and Drucken both pass that
 * on instead of building it again.
 */
#include "qt/rundenbericht_fenster.h"

#include "auswertung/rundenbericht.h"
#include "auswertung/textausdruck.h"
#include "qt/disziplinauswahl.h"
#include "qt/fehlerabfang.h"
#include "qt/kopieren_drucken_knoepfe.h"
#include "qt/qtext.h"
#include "standings/anzahl_durchgaenge.h"
#include "storage/feldtext.h"
#include "zustand/programmzustand.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

namespace zsf {
namespace {

constexpr const char* kTitel = "Rundenbericht";

} // namespace

RundenberichtFenster::RundenberichtFenster(Programmzustand& z, int disznr, QWidget* eltern)
    : QWidget(eltern, Qt::Window), z_(z) {
    setObjectName("RundenberichtFenster");
    // The window deletes itself on closing, so it must be created with new and not be used after
    // that.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(kTitel);

    disziplin_ = DisziplinauswahlAnlegen(z_.db, disznr);
    durchgang_ = new QComboBox;
    durchgang_->setObjectName("Durchgang");

    auto* kopf = new QHBoxLayout;
    auto* auswahl = new QFormLayout;
    auswahl->addRow("Disziplin:", disziplin_);
    auswahl->addRow("Durchgang:", durchgang_);
    kopf->addLayout(auswahl);
    kopf->addStretch(1);
    kopf->addLayout(KopierenUndDruckenAnlegen(
        this, [this] { Kopieren(); }, [this] { Drucken(); }));

    bericht_ = new QPlainTextEdit;
    bericht_->setObjectName("Bericht");
    bericht_->setReadOnly(true);
    bericht_->setLineWrapMode(QPlainTextEdit::NoWrap);

    auto* spalte = new QVBoxLayout(this);
    spalte->addLayout(kopf);
    spalte->addWidget(bericht_, 1);
    resize(640, 560);

    connect(disziplin_, &QComboBox::currentIndexChanged, this, [this] {
        FehlerAbfangen(z_.plattform.meldungen, [&] {
            DurchgaengeAnbieten();
            BerichtZeigen();
        });
    });
    connect(durchgang_, &QComboBox::currentIndexChanged, this,
            [this] { FehlerAbfangen(z_.plattform.meldungen, [&] { BerichtZeigen(); }); });
    // The discipline list was filled before its signal was connected, so the first fill has to be
    // started here.
    DurchgaengeAnbieten();
    BerichtZeigen();
}

int RundenberichtFenster::Disziplin() const {
    return disziplin_->currentData().toInt();
}

void RundenberichtFenster::DurchgaengeAnbieten() {
    // clear and addItem would otherwise emit currentIndexChanged and build reports from a
    // half-filled list. As the signal is silenced, callers must run BerichtZeigen afterwards.
    const QSignalBlocker still(durchgang_);
    durchgang_->clear();
    // At least one round is offered, which also keeps the clamp below valid: its upper bound must
    // not lie under 1.
    const int anzahl = std::max(1, AnzahlDurchgaenge(z_, Disziplin()));
    for (int runde = 1; runde <= anzahl; ++runde)
        durchgang_->addItem(QString::number(runde), runde);
    const int letzter = LetzterDurchgang(z_.db, Disziplin());
    // Rounds count from 1, indexes from 0. With 8 rounds, 5 gives index 4, 0 gives index 0 and 12
    // gives index 7.
    durchgang_->setCurrentIndex(std::clamp(letzter, 1, anzahl) - 1);
}

void RundenberichtFenster::BerichtZeigen() {
    // With no discipline to choose from, the report is empty rather than built for number 0.
    text_ = disziplin_->count() == 0
                ? std::string()
                : Rundenbericht(z_.db, FeldLesen(z_.stammdaten.gauname), Disziplin(),
                                durchgang_->currentData().toInt());
    // Carriage returns are dropped for the display only; text_ keeps its line ends for the
    // clipboard and the printer.
    bericht_->setPlainText(QText(text_).remove('\r'));
}

void RundenberichtFenster::Kopieren() {
    FehlerAbfangen(z_.plattform.meldungen, [&] { z_.plattform.zwischenablage.TextSetzen(text_); });
}

void RundenberichtFenster::Drucken() {
    FehlerAbfangen(z_.plattform.meldungen, [&] {
        // A null result from the print dialog means there is nothing to print on, and the call
        // ends quietly.
        if (auto* d = z_.plattform.druckdialog.Zeigen())
            TextDrucken(z_, *d, kTitel, Disziplin(), text_);
    });
}

} // namespace zsf
