#include "export/csv_export.h"
#include "qt/fehlerabfang.h"
#include "qt/hauptfenster.h"
#include "qt/qtext.h"
#include "views/zugriffstasten.h"
#include "zustand/programmzustand.h"

#include <QAction>
#include <QMenu>

namespace zsf {

void Hauptfenster::ExportierenAnlegen(QMenu* datei, const std::string& beschriftung) {
    datei->addSeparator();
    auto* menue = datei->addMenu(QText(beschriftung));
    menue->setObjectName("Exportieren");
    tabelleExportieren_ = menue->addAction(QText(MitZugriffstasten({"Tabelle (CSV)..."})[0]));
    tabelleExportieren_->setObjectName("TabelleExportieren");
    connect(tabelleExportieren_, &QAction::triggered, this, [this] {
        FehlerAbfangen(z_.plattform.meldungen, [&] {
            TabelleExportieren(z_.Form1, z_.plattform.dateidialoge, z_.plattform.meldungen);
        });
    });
}

} // namespace zsf
