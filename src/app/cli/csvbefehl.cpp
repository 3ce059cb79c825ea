/*
 * Makes the selection, turns the lists shown on the main form into one CSV text and writes it to
 * standard output or to the file given with --datei. Both ways get the same bytes.
 */
#include "app/cli/csvbefehl.h"

#include "app/cli/auswahlbefehl.h"
#include "app/cli/befehle.h"
#include "platform/kopflose_plattform.h"
#include "export/csv.h"
#include "export/csv_export.h"
#include "views/gezeigte_listen.h"
#include "zustand/programmzustand.h"

#include <ostream>

namespace zsf {

int CsvBefehl(const Aufruf& aufruf, const Ausgabe& ausgabe) {
    KopflosePlattform kopflos(ausgabe.aus, ausgabe.fehler);
    Programmzustand z(kopflos.plattform());
    // --datei must be named here, or the option check would refuse it as not part of a selection.
    if (const int status = AuswahlBefehlStarten(aufruf, ausgabe, {"--datei"}, z); status != 0)
        return status;
    const std::string csv = CsvTabelle(GezeigteListen(z.Form1));
    const auto datei = aufruf.optionen.find("--datei");
    if (datei == aufruf.optionen.end()) {
        // UTF-8 whatever --cp1252 says: the byte order mark announces it.
        ausgabe.aus.write(csv.data(), static_cast<std::streamsize>(csv.size()));
        ausgabe.aus.flush();
        return 0;
    }
    const auto pfad = std::filesystem::absolute(datei->second);
    if (!CsvDateiSchreiben(pfad, csv))
        return ausgabe.Fehler(NichtSchreibbarText(pfad));
    return 0;
}

} // namespace zsf
