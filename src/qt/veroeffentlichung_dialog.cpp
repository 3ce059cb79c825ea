/*
 * Edits the options of the web page export and hands them back only when the user confirms. The
 * controls start from the caller's choice; the path of the omission list is kept apart in liste_,
 * because the field merely displays it. Each change of liste_ is followed by ListeZeigen, which
 * keeps the two in step. Confirming writes all options to the caller's object at once, cancelling
 * leaves it as it was; that object must outlive the dialog.
 */
#include "qt/veroeffentlichung_dialog.h"

#include "export/veroeffentlichung.h"
#include "platform/dateidialoge.h"
#include "qt/qtext.h"
#include "storage/cp1252.h"
#include "storage/intdat.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zsf {

VeroeffentlichungDialog::VeroeffentlichungDialog(Veroeffentlichungswahl& wahl,
                                                 Dateidialoge& dialoge, QWidget* besitzer)
    : QDialog(besitzer), wahl_(wahl), dialoge_(dialoge), liste_(wahl.auslassliste) {
    setObjectName("VeroeffentlichungDialog");
    setWindowTitle(QString::fromUtf8("Webseite exportieren"));
    auto* spalte = new QVBoxLayout(this);
    kurzeVornamen_ = new QCheckBox(QString::fromUtf8("&Vornamen abkürzen (Müller, F.)"), this);
    kurzeVornamen_->setObjectName("KurzeVornamen");
    kurzeVornamen_->setChecked(wahl.kurzeVornamen);
    spalte->addWidget(kurzeVornamen_);

    auto* beschriftung =
        new QLabel(QString::fromUtf8("Schützen dieser Passnummern auslassen (eine je Zeile):"));
    spalte->addWidget(beschriftung);
    auto* zeile = new QHBoxLayout;
    listenfeld_ = new QLineEdit(this);
    listenfeld_->setObjectName("Auslassliste");
    // Typed text would never reach liste_, so the path changes only through the two buttons.
    listenfeld_->setReadOnly(true);
    listenfeld_->setMinimumWidth(320);
    beschriftung->setBuddy(listenfeld_);
    zeile->addWidget(listenfeld_, 1);
    auto* waehlen = new QPushButton(QString::fromUtf8("&Liste wählen..."), this);
    waehlen->setObjectName("ListeWaehlen");
    // Push buttons in a dialog are auto-default: with the focus here, Enter would open the file
    // dialog instead of confirming.
    waehlen->setAutoDefault(false);
    zeile->addWidget(waehlen);
    auto* keine = new QPushButton(QString::fromUtf8("&Keine"), this);
    keine->setObjectName("ListeEntfernen");
    keine->setAutoDefault(false);
    zeile->addWidget(keine);
    spalte->addLayout(zeile);

    nichtIndizieren_ =
        new QCheckBox(QString::fromUtf8("&Nicht von Suchmaschinen indizieren lassen"), this);
    nichtIndizieren_->setObjectName("NichtIndizieren");
    nichtIndizieren_->setChecked(wahl.nichtIndizieren);
    spalte->addWidget(nichtIndizieren_);

    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    knoepfe->button(QDialogButtonBox::Ok)->setText(QString::fromUtf8("&Weiter..."));
    knoepfe->button(QDialogButtonBox::Ok)->setObjectName("ButtonOK");
    knoepfe->button(QDialogButtonBox::Cancel)->setText(QString::fromUtf8("&Abbrechen"));
    knoepfe->button(QDialogButtonBox::Cancel)->setObjectName("ButtonCancel");
    spalte->addWidget(knoepfe);
    // Needs listenfeld_ to exist; shows the list the caller passed in.
    ListeZeigen();

    connect(waehlen, &QPushButton::clicked, this, [this] {
        const auto datei = dialoge_.Oeffnen({.titel = Cp1252("Liste der ausgelassenen Passnummern"),
                                             .filter = "Alle Dateien (*)|*"});
        // Without a chosen file the former list stays; only the other button removes it.
        if (datei) {
            liste_ = datei;
            ListeZeigen();
        }
    });
    connect(keine, &QPushButton::clicked, this, [this] {
        liste_.reset();
        ListeZeigen();
    });
    connect(knoepfe, &QDialogButtonBox::accepted, this, [this] {
        // Replaces the whole struct before accept() ends the dialog, so the caller finds the new
        // values on return. A member not named here falls back to its default, so a new option has
        // to be added to this list.
        wahl_ = {.kurzeVornamen = kurzeVornamen_->isChecked(),
                 .auslassliste = liste_,
                 .nichtIndizieren = nichtIndizieren_->isChecked()};
        accept();
    });
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void VeroeffentlichungDialog::ListeZeigen() {
    // "(keine)" is display text only: whether there is a list is decided by liste_, never by what
    // the field holds.
    listenfeld_->setText(liste_ ? QText(PfadText(*liste_)) : QString::fromUtf8("(keine)"));
}

} // namespace zsf
