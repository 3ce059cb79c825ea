#include "app/cli/berichtbefehl.h"

#include "app/cli/steuerzeichen.h"
#include "auswertung/rundenbericht.h"
#include "platform/kopflose_plattform.h"
#include "storage/cp1252.h"
#include "storage/feldtext.h"
#include "storage/sprintf.h"
#include "zustand/programmstart.h"
#include "zustand/programmzustand.h"

#include <ostream>

namespace zsf {

int BerichtBefehl(const Aufruf& aufruf, const Ausgabe& ausgabe) {
    if (!aufruf.argumente.empty())
        return ausgabe.Fehler("Aufruf: zsf bericht [--disziplin N] [--durchgang R]");
    for (const auto& [option, wert] : aufruf.optionen)
        if (option != "--disziplin" && option != "--durchgang")
            return ausgabe.Fehler(
                Cp1252("Die Option " + option + " gibt es für den Befehl bericht nicht."));
    KopflosePlattform kopflos(ausgabe.aus, ausgabe.fehler);
    Programmzustand z(kopflos.plattform());
    ProgrammNurLesendStarten(z, aufruf.verzeichnis);
    if (!z.db.Offen())
        return ausgabe.Fehler(Cp1252("Im Arbeitsverzeichnis sind keine Daten eingelesen."));
    std::string meldung;
    const auto disziplin = ZahlOption(aufruf, "--disziplin", z.stammdaten.disznr, meldung);
    if (!disziplin)
        return ausgabe.Fehler(meldung);
    if (*disziplin < 0 || *disziplin > 2147483647 ||
        z.db.Abfragen("SELECT 1 FROM Disznamen WHERE Nr=? ;", Zahlparameter(*disziplin)).Leer())
        return ausgabe.Fehler(Sprintf("Die Disziplin %lld gibt es nicht.", *disziplin));
    const int disznr = static_cast<int>(*disziplin);
    const auto durchgang =
        ZahlOption(aufruf, "--durchgang", LetzterDurchgang(z.db, disznr), meldung);
    if (!durchgang)
        return ausgabe.Fehler(meldung);
    if (*durchgang < 1 || *durchgang > 2147483647)
        return ausgabe.Fehler(aufruf.optionen.count("--durchgang") > 0
                                  ? Sprintf("Den Durchgang %lld gibt es nicht.", *durchgang)
                                  : Cp1252("In der Disziplin gibt es noch keine Ergebnisse."));
    auto text =
        Rundenbericht(z.db, FeldLesen(z.stammdaten.gauname), disznr, static_cast<int>(*durchgang));
    // A terminal would take the data's control characters for its own commands.
    if (ausgabe.terminal)
        text = SteuerzeichenErsetzen(text, "\t\r\n");
    ausgabe.aus << (ausgabe.cp1252 ? text : Utf8(text));
    ausgabe.aus.flush();
    return 0;
}

} // namespace zsf
