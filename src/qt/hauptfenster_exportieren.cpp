/*
 * Builds the export submenu and runs its two commands. The table export goes straight to the core,
 * while the website export first collects the user's choices in a dialog and then reports to a
 * progress dialog. Both run their export inside FehlerAbfangen, so an error ends the command and
 * not the program.
 */
#include "export/csv_export.h"
#include "export/webseite.h"
#include "qt/fehlerabfang.h"
#include "qt/hauptfenster.h"
#include "qt/qtext.h"
#include "qt/veroeffentlichung_dialog.h"
#include "views/zugriffstasten.h"
#include "zustand/programmzustand.h"

#include <QAction>
#include <QMenu>
#include <QProgressDialog>

namespace zsf {

void Hauptfenster::ExportierenAnlegen(QMenu* datei, const std::string& beschriftung) {
    datei->addSeparator();
    auto* menue = datei->addMenu(QText(beschriftung));
    menue->setObjectName("Exportieren");
    const auto punkte = MitZugriffstasten({"Webseite...", "Tabelle (CSV)..."});
    webseiteExportieren_ = menue->addAction(QText(punkte[0]));
    webseiteExportieren_->setObjectName("WebseiteExportieren");
    connect(webseiteExportieren_, &QAction::triggered, this,
            [this] { WebseiteExportierenAusfuehren(); });
    tabelleExportieren_ = menue->addAction(QText(punkte[1]));
    tabelleExportieren_->setObjectName("TabelleExportieren");
    connect(tabelleExportieren_, &QAction::triggered, this, [this] {
        FehlerAbfangen(z_.plattform.meldungen, [&] {
            TabelleExportieren(z_.Form1, z_.plattform.dateidialoge, z_.plattform.meldungen);
        });
    });
}

void Hauptfenster::WebseiteExportierenAusfuehren() {
    Veroeffentlichungswahl wahl;
    VeroeffentlichungDialog dialog(wahl, z_.plattform.dateidialoge, this);
    // Closing the dialog without accepting ends the command before anything is exported.
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The range 0 to 1 only holds until the first progress call sets the real total.
    QProgressDialog fortschritt(QText("Webseite wird geschrieben..."), QText("Abbrechen"), 0, 1,
                                this);
    fortschritt.setObjectName("WebseiteFortschritt");
    fortschritt.setWindowTitle(QText("Webseite exportieren"));
    fortschritt.setWindowModality(Qt::WindowModal);
    fortschritt.setMinimumDuration(300);
    fortschritt.reset(); // hidden until the folder is chosen and the first page is on its way
    FehlerAbfangen(z_.plattform.meldungen, [&] {
        WebseiteExportieren(
            z_, z_.plattform.dateidialoge, z_.plattform.meldungen,
            [&](int fertig, int gesamt) {
                // The maximum comes first, so that the value lies within the range.
                fortschritt.setMaximum(gesamt);
                // For a window-modal dialog setValue also processes events, which lets a click on
                // "Abbrechen" arrive before wasCanceled is read.
                fortschritt.setValue(fertig);
                return !fortschritt.wasCanceled();
            },
            wahl);
    });
    // Also reached after a caught error or a cancelled run, so the progress dialog never stays
    // open.
    fortschritt.reset();
}

} // namespace zsf
