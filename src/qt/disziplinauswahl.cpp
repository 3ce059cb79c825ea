/*
 * Fills a combo box from the discipline table; it has no parent, so the caller has to place or
 * delete it.
 */
#include "qt/disziplinauswahl.h"

#include "qt/qtext.h"
#include "storage/datenbank.h"

#include <QComboBox>

#include <algorithm>

namespace zsf {

QComboBox* DisziplinauswahlAnlegen(Datenbank& db, int disznr) {
    auto* auswahl = new QComboBox;
    auswahl->setObjectName("Disziplin");
    const auto disziplinen = db.Abfragen("SELECT Nr, Bezeichnung FROM Disznamen ;");
    for (int r = 0; r < disziplinen.Zeilen(); ++r)
        auswahl->addItem(QText(disziplinen.Text(r, 1)), disziplinen.Int(r, 0));
    // An unknown number gives -1, raised to 0 here; an empty box stays without a selection.
    auswahl->setCurrentIndex(std::max(0, auswahl->findData(disznr)));
    return auswahl;
}

} // namespace zsf
