#include "download/downloadbefehl.h"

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
        TZsfDownloadBoxDlg dlg(z);
        p.fensterdialoge.DownloadZeigen(dlg);
        ergebnis = dlg.ergebnis;
        grund = dlg.fehlergrund;
    }
    if (ergebnis == kDownloadAbgebrochen)
        return Befehlsausgang::Abgebrochen;
    if (ergebnis == kDownloadFehlerhaft) {
        p.meldungen.Zeigen("Fehlerhafte Datei!", "Fehler", Meldungssymbol::Fehler,
                           Meldungsknoepfe::Ok, grund);
        return Befehlsausgang::Fehler;
    }
    p.meldungen.Zeigen(
        Cp1252("Download erfolgreich beendet !\nDie aktuellen Zielstaffel-Ergebnisse "
               "\nkönnen nun ohne Internet-Verbindung angezeigt, ausgedruckt\noder "
               "im Windows-Zwischenspeicher abgelegt werden.\n           "),
        "Meldung", Meldungssymbol::Information, Meldungsknoepfe::Ok);
    NullergebnisseLoeschen(z);
    return Befehlsausgang::Erfolg;
}

} // namespace zsf
