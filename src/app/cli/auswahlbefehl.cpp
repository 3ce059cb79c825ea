/*
 * Checks a call, starts the program read-only and makes the selection in up to two attempts: the
 * direct way first and, if that asks for it, a full replay on a reset state. Wrong arguments,
 * unknown options and malformed values are refused before the program starts.
 */
#include "app/cli/auswahlbefehl.h"

#include "app/cli/auswahl.h"
#include "app/cli/befehle.h"
#include "storage/cp1252.h"
#include "zustand/programmstart.h"
#include "zustand/programmzustand.h"

namespace zsf {

int AuswahlBefehlStarten(const Aufruf& aufruf, const Ausgabe& ausgabe,
                         const std::set<std::string>& weitereOptionen, Programmzustand& z) {
    if (!aufruf.argumente.empty())
        return ausgabe.Fehler(
            Cp1252("Der Befehl " + aufruf.befehl + " nimmt keine weiteren Argumente."));
    for (const auto& [option, wert] : aufruf.optionen)
        if (!IstAuswahloption(option) && weitereOptionen.count(option) == 0)
            return ausgabe.Fehler(Cp1252("Die Option " + option + " gibt es für den Befehl " +
                                         aufruf.befehl + " nicht."));
    std::string meldung;
    const auto auswahl = AuswahlLesen(aufruf, meldung);
    if (!auswahl)
        return ausgabe.Fehler(meldung);
    ProgrammNurLesendStarten(z, aufruf.verzeichnis);
    if (!z.db.Offen())
        return ausgabe.Fehler(Cp1252("Im Arbeitsverzeichnis sind keine Daten eingelesen."));
    switch (AuswahlDirektTreffen(z, *auswahl, meldung)) {
    case Auswahlausgang::Getroffen:
        return 0;
    case Auswahlausgang::Fehler:
        return ausgabe.Fehler(meldung);
    case Auswahlausgang::Nachspielen:
        break;
    }
    // The direct attempt has already changed `z`, and a replay needs a fresh start. Without the
    // reset it would go on from the choices made so far.
    z.Zuruecksetzen();
    ProgrammNurLesendStarten(z, aufruf.verzeichnis);
    if (!AuswahlTreffen(z, *auswahl, meldung))
        return ausgabe.Fehler(meldung);
    return 0;
}

} // namespace zsf
