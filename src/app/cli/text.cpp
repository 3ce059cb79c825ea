#include "app/cli/text.h"

#include "app/cli/auswahl.h"
#include "app/cli/befehle.h"
#include "clipboard/zwischenspeicher.h"
#include "platform/kopflose_plattform.h"
#include "storage/cp1252.h"
#include "zustand/programmstart.h"
#include "zustand/programmzustand.h"

#include <ostream>

namespace zsf {

int TextBefehl(const Aufruf& aufruf, const Ausgabe& ausgabe) {
    if (!aufruf.argumente.empty())
        return ausgabe.Fehler(Cp1252("Der Befehl text nimmt keine weiteren Argumente."));
    for (const auto& [option, wert] : aufruf.optionen)
        if (!IstAuswahloption(option))
            return ausgabe.Fehler(
                Cp1252("Die Option " + option + " gibt es für den Befehl text nicht."));
    std::string meldung;
    const auto auswahl = AuswahlLesen(aufruf, meldung);
    if (!auswahl)
        return ausgabe.Fehler(meldung);

    KopflosePlattform kopflos(ausgabe.aus, ausgabe.fehler);
    Programmzustand z(kopflos.plattform());
    ProgrammNurLesendStarten(z, aufruf.verzeichnis);
    if (!z.db.Offen())
        return ausgabe.Fehler(Cp1252("Im Arbeitsverzeichnis sind keine Daten eingelesen."));
    if (!AuswahlTreffen(z, *auswahl, meldung))
        return ausgabe.Fehler(meldung);
    ZwischenspeicherF41Click(z);
    const auto& text = kopflos.Zwischenablagetext();
    ausgabe.aus << (ausgabe.cp1252 ? text : Utf8(text));
    ausgabe.aus.flush();
    return 0;
}

} // namespace zsf
