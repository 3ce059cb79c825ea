/*
 * Writes the web pages of the season into a folder from a read-only start, for the whole season or
 * a single club. The writer's own message goes to standard output on success and to the error
 * stream otherwise.
 */
#include "app/cli/htmlbefehl.h"

#include "app/cli/aufruf.h"
#include "app/cli/befehle.h"
#include "export/webseite.h"
#include "platform/kopflose_plattform.h"
#include "storage/cp1252.h"
#include "zustand/programmstart.h"
#include "zustand/programmzustand.h"

namespace zsf {

int HtmlBefehl(const Aufruf& aufruf, const Ausgabe& ausgabe) {
    for (const auto& [option, wert] : aufruf.optionen)
        if (option != "--verein")
            return ausgabe.Fehler(
                Cp1252("Die Option " + option + " gibt es für den Befehl html nicht."));
    if (aufruf.argumente.size() != 1)
        return ausgabe.Fehler("Aufruf: zsf html ZIELORDNER [--verein NR]");
    std::string meldung;
    // The default 0 only keeps a call without --verein valid. Whether the option was given is
    // asked again below, so `--verein 0` is passed on as club 0 and not as the whole season.
    const auto verein = ZahlOption(aufruf, "--verein", 0, meldung);
    if (!verein)
        return ausgabe.Fehler(meldung);
    KopflosePlattform kopflos(ausgabe.aus, ausgabe.fehler);
    Programmzustand z(kopflos.plattform());
    ProgrammNurLesendStarten(z, aufruf.verzeichnis);
    if (!z.db.Offen())
        return ausgabe.Fehler(Cp1252("Im Arbeitsverzeichnis sind keine Daten eingelesen."));
    const auto ergebnis = WebseiteSchreiben(
        z, std::filesystem::absolute(aufruf.argumente.front()),
        aufruf.optionen.count("--verein") > 0 ? std::optional<long long>(*verein) : std::nullopt,
        {});
    if (ergebnis.ausgang != Webseitenergebnis::Ausgang::Geschrieben)
        return ausgabe.Fehler(ergebnis.meldung);
    ausgabe.Zeile(ergebnis.meldung);
    return 0;
}

} // namespace zsf
