/*
 * Shows the download dialog and translates its result code into the command's outcome and, where
 * one is still needed, a message box.
 */
#include "download/downloadbefehl.h"

#include "auswertung/plausibilitaet.h"
#include "download/tzsfdownloadboxdlg.h"
#include "storage/cp1252.h"
#include "storage/ergebnisdatei.h"
#include "zustand/programmzustand.h"

namespace zsf {

Befehlsausgang DownloadF21Click(Programmzustand& z) {
    auto& p = z.plattform;
    std::int32_t ergebnis;
    std::string grund;
    {
        // The inner block ends the dialog before any box below appears, which detaches it from the
        // HTTP client and gives up its write lock. Result and reason are therefore copied out
        // first.
        TZsfDownloadBoxDlg dlg(z);
        p.fensterdialoge.DownloadZeigen(dlg);
        ergebnis = dlg.ergebnis;
        grund = dlg.fehlergrund;
    }
    // No box here: the user cancelled, or the dialog has already reported the failure itself.
    if (ergebnis == kDownloadAbgebrochen)
        return Befehlsausgang::Abgebrochen;
    if (ergebnis == kDownloadFehlerhaft) {
        p.meldungen.Zeigen("Fehlerhafte Datei!", "Fehler", Meldungssymbol::Fehler,
                           Meldungsknoepfe::Ok, grund);
        return Befehlsausgang::Fehler;
    }
    auto meldung = Cp1252("Download erfolgreich beendet !\nDie aktuellen Zielstaffel-Ergebnisse "
                          "\nkönnen nun ohne Internet-Verbindung angezeigt, ausgedruckt\noder "
                          "im Windows-Zwischenspeicher abgelegt werden.\n           ");
    // Checked before NullergebnisseLoeschen runs, so the remark describes the data as imported. An
    // empty line adds nothing to the message.
    if (const auto unstimmig = UnstimmigkeitenZeile(z.db); !unstimmig.empty())
        meldung += "\n" + unstimmig;
    p.meldungen.Zeigen(meldung, "Meldung", Meldungssymbol::Information, Meldungsknoepfe::Ok);
    NullergebnisseLoeschen(z);
    return Befehlsausgang::Erfolg;
}

} // namespace zsf
