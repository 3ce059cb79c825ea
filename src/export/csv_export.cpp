/*
 * Takes the CSV export from the save dialog to the finished file: the title of the active tab
 * becomes the proposed name, and the lists it shows become the text. The lists are turned into CSV
 * only after the user has chosen a file, so a cancelled dialog costs nothing and shows no message.
 * A failed write shows a box and returns its own result.
 */
#include "export/csv_export.h"

#include "export/csv.h"
#include "platform/dateidialoge.h"
#include "platform/meldungen.h"
#include "storage/cp1252.h"
#include "storage/dateibefehle.h"
#include "storage/intdat.h"
#include "storage/sichere_datei.h"
#include "views/gezeigte_listen.h"
#include "views/tform1.h"

namespace zsf {

bool CsvDateiSchreiben(const std::filesystem::path& ziel, const std::string& csv) {
    return DateiSicherSchreiben(
        ziel, [&](std::FILE* datei) { return AllesSchreiben(datei, csv.data(), csv.size()); });
}

std::string NichtSchreibbarText(const std::filesystem::path& datei) {
    return Cp1252("Die Datei ") + PfadText(datei) + Cp1252(" lässt sich nicht schreiben.");
}

Befehlsausgang TabelleExportieren(const TForm1& f, Dateidialoge& dialoge, Meldungen& meldungen) {
    const auto& reiter = f.PageControl1;
    Dateidialog dialog;
    dialog.titel = "Tabelle als CSV exportieren";
    // A negative index is ruled out before the cast, which would turn it into a huge position.
    // Without a matching tab the dialog simply gets no proposed name from here.
    if (reiter.ActivePageIndex >= 0 &&
        reiter.ActivePageIndex < static_cast<int>(reiter.Tabs.size()))
        dialog.dateiname = reiter.Tabs[static_cast<std::size_t>(reiter.ActivePageIndex)] + ".csv";
    dialog.filter = "CSV-Dateien (*.csv)|*.csv";
    dialog.standarderweiterung = "csv";
    dialog.ueberschreibenFragen = true;
    const auto pfad = dialoge.Speichern(dialog);
    if (!pfad)
        return Befehlsausgang::Abgebrochen;
    if (!CsvDateiSchreiben(*pfad, CsvTabelle(GezeigteListen(f)))) {
        meldungen.Zeigen(NichtSchreibbarText(*pfad), "Fehler", Meldungssymbol::Fehler,
                         Meldungsknoepfe::Ok);
        return Befehlsausgang::Fehler;
    }
    return Befehlsausgang::Erfolg;
}

} // namespace zsf
