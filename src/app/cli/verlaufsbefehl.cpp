#include "app/cli/verlaufsbefehl.h"

#include "app/cli/steuerzeichen.h"
#include "auswertung/klassenverlauf.h"
#include "platform/kopflose_plattform.h"
#include "storage/cp1252.h"
#include "storage/sprintf.h"
#include "zustand/programmstart.h"
#include "zustand/programmzustand.h"

#include <ostream>

namespace zsf {

int VerlaufBefehl(const Aufruf& aufruf, const Ausgabe& ausgabe) {
    constexpr const char* kGebrauch = "Aufruf: zsf verlauf [--disziplin N] --klasse NAME --text";
    for (const auto& [option, wert] : aufruf.optionen)
        if (option != "--disziplin" && option != "--klasse" && option != "--text" &&
            option != "--ringschnitt")
            return ausgabe.Fehler(
                Cp1252("Die Option " + option + " gibt es für den Befehl verlauf nicht."));
    const auto klasse = aufruf.optionen.find("--klasse");
    if (!aufruf.argumente.empty() || klasse == aufruf.optionen.end() ||
        aufruf.optionen.count("--text") == 0)
        return ausgabe.Fehler(kGebrauch);
    KopflosePlattform kopflos(ausgabe.aus, ausgabe.fehler);
    Programmzustand z(kopflos.plattform());
    ProgrammNurLesendStarten(z, aufruf.verzeichnis);
    if (!z.db.Offen())
        return ausgabe.Fehler(Cp1252("Im Arbeitsverzeichnis sind keine Daten eingelesen."));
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
    auto text = KlassenverlaufText(*verlauf);
    // A terminal would take the data's control characters for its own commands.
    if (ausgabe.terminal)
        text = SteuerzeichenErsetzen(text, "\t\r\n");
    ausgabe.aus << (ausgabe.cp1252 ? text : Utf8(text));
    ausgabe.aus.flush();
    return 0;
}

} // namespace zsf
