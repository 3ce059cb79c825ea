/*
 * Prints the report of one round. The order of the steps matters: the data must be open before the
 * discipline can be settled, and the discipline must be known before its latest round can serve as
 * the default.
 */
#include "app/cli/berichtbefehl.h"

#include "auswertung/rundenbericht.h"
#include "platform/kopflose_plattform.h"
#include "storage/cp1252.h"
#include "storage/feldtext.h"
#include "storage/sprintf.h"
#include "zustand/programmzustand.h"

namespace zsf {

int BerichtBefehl(const Aufruf& aufruf, const Ausgabe& ausgabe) {
    if (!aufruf.argumente.empty())
        return ausgabe.Fehler("Aufruf: zsf bericht [--disziplin N] [--durchgang R]");
    if (const int status = NurOptionen(aufruf, ausgabe, {"--disziplin", "--durchgang"}))
        return status;
    KopflosePlattform kopflos(ausgabe.aus, ausgabe.fehler);
    Programmzustand z(kopflos.plattform());
    if (!ArbeitsdatenLesen(aufruf, ausgabe, z))
        return 1;
    const auto disziplin = DisziplinDerOption(aufruf, ausgabe, z);
    if (!disziplin)
        return 1;
    const int disznr = *disziplin;
    std::string meldung;
    const auto durchgang =
        ZahlOption(aufruf, "--durchgang", LetzterDurchgang(z.db, disznr), meldung);
    if (!durchgang)
        return ausgabe.Fehler(meldung);
    // One test covers two cases, told apart by whether the option was given: "--durchgang 0" names
    // a round that does not exist, while a default below 1 means the discipline has no results.
    // The upper bound keeps the cast to int exact.
    if (*durchgang < 1 || *durchgang > 2147483647)
        return ausgabe.Fehler(aufruf.optionen.count("--durchgang") > 0
                                  ? Sprintf("Den Durchgang %lld gibt es nicht.", *durchgang)
                                  : Cp1252("In der Disziplin gibt es noch keine Ergebnisse."));
    auto text =
        Rundenbericht(z.db, FeldLesen(z.stammdaten.gauname), disznr, static_cast<int>(*durchgang));
    ausgabe.Text(text);
    return 0;
}

} // namespace zsf
