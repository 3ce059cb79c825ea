#include "app/cli/verlaufsbefehl.h"

#include "auswertung/klassenverlauf.h"
#include "platform/kopflose_plattform.h"
#include "storage/cp1252.h"
#include "storage/sprintf.h"
#include "zustand/programmzustand.h"

namespace zsf {

int VerlaufBefehl(const Aufruf& aufruf, const Ausgabe& ausgabe) {
    constexpr const char* kGebrauch = "Aufruf: zsf verlauf [--disziplin N] --klasse NAME --text";
    if (const int status =
            NurOptionen(aufruf, ausgabe, {"--disziplin", "--klasse", "--text", "--ringschnitt"}))
        return status;
    const auto klasse = aufruf.optionen.find("--klasse");
    if (!aufruf.argumente.empty() || klasse == aufruf.optionen.end() ||
        aufruf.optionen.count("--text") == 0)
        return ausgabe.Fehler(kGebrauch);
    KopflosePlattform kopflos(ausgabe.aus, ausgabe.fehler);
    Programmzustand z(kopflos.plattform());
    if (!ArbeitsdatenLesen(aufruf, ausgabe, z))
        return 1;
    std::string meldung;
    const auto disziplin = ZahlOption(aufruf, "--disziplin", z.stammdaten.disznr, meldung);
    if (!disziplin)
        return ausgabe.Fehler(meldung);
    const auto verlauf =
        *disziplin < 0 || *disziplin > 2147483647
            ? std::nullopt
            : KlassenverlaufBerechnen(z.db, static_cast<int>(*disziplin), Cp1252(klasse->second));
    if (!verlauf)
        return ausgabe.Fehler(Cp1252("Die Klasse " + klasse->second + " gibt es in der Disziplin " +
                                     std::to_string(*disziplin) + " nicht."));
    ausgabe.Text(KlassenverlaufText(*verlauf));
    return 0;
}

} // namespace zsf
