/*
 * Runs the `html` command: checks the options and the target folder, turns the options into
 * publication rules, opens the working data read-only and hands both to the page writer. Each
 * failed check ends the command with a message, and the checks that need no data come before the
 * database is opened. So a wrong call or unreadable rules end the command before the page writer
 * is called.
 */
#include "app/cli/htmlbefehl.h"

#include "app/cli/aufruf.h"
#include "app/cli/befehle.h"
#include "export/veroeffentlichung.h"
#include "export/webseite.h"
#include "platform/kopflose_plattform.h"
#include "storage/cp1252.h"
#include "zustand/programmstart.h"
#include "zustand/programmzustand.h"

namespace zsf {
namespace {

constexpr const char* kGebrauch = "Aufruf: zsf html ZIELORDNER [--verein NR] [--namen kurz] "
                                  "[--auslassen DATEI] [--nicht-indizieren]";

// What the options allow the site to show of the shooters; nothing with a German message.
std::optional<Veroeffentlichungsregeln> OptionenLesen(const Aufruf& aufruf, std::string& fehler) {
    Veroeffentlichungswahl wahl;
    if (const auto namen = aufruf.optionen.find("--namen"); namen != aufruf.optionen.end()) {
        if (namen->second != "kurz" && namen->second != "voll") {
            fehler = "Die Option --namen kennt die Werte kurz und voll.";
            return std::nullopt;
        }
        // Both values set the flag explicitly; without the option the default of `wahl` stays.
        wahl.kurzeVornamen = namen->second == "kurz";
    }
    if (const auto liste = aufruf.optionen.find("--auslassen"); liste != aufruf.optionen.end())
        wahl.auslassliste = std::filesystem::absolute(liste->second);
    wahl.nichtIndizieren = aufruf.optionen.count("--nicht-indizieren") > 0;
    return RegelnLesen(wahl, fehler);
}

} // namespace

int HtmlBefehl(const Aufruf& aufruf, const Ausgabe& ausgabe) {
    // An unknown option stops the command instead of being ignored: a misspelt `--auslassen` would
    // otherwise publish shooters who were to be left out.
    for (const auto& [option, wert] : aufruf.optionen)
        if (option != "--verein" && option != "--namen" && option != "--auslassen" &&
            option != "--nicht-indizieren")
            return ausgabe.Fehler(
                Cp1252("Die Option " + option + " gibt es für den Befehl html nicht."));
    if (aufruf.argumente.size() != 1)
        return ausgabe.Fehler(kGebrauch);
    std::string meldung;
    // The number is there even without `--verein`, so the call of the page writer asks for the
    // presence of the option, not for its value, to decide whether the site is limited to one
    // club.
    const auto verein = ZahlOption(aufruf, "--verein", 0, meldung);
    if (!verein)
        return ausgabe.Fehler(meldung);
    const auto regeln = OptionenLesen(aufruf, meldung);
    if (!regeln)
        return ausgabe.Fehler(meldung);
    KopflosePlattform kopflos(ausgabe.aus, ausgabe.fehler);
    Programmzustand z(kopflos.plattform());
    ProgrammNurLesendStarten(z, aufruf.verzeichnis);
    if (!z.db.Offen())
        return ausgabe.Fehler(Cp1252("Im Arbeitsverzeichnis sind keine Daten eingelesen."));
    const auto ergebnis = WebseiteSchreiben(
        z, std::filesystem::absolute(aufruf.argumente.front()),
        aufruf.optionen.count("--verein") > 0 ? std::optional<long long>(*verein) : std::nullopt,
        {}, *regeln);
    if (ergebnis.ausgang != Webseitenergebnis::Ausgang::Geschrieben)
        return ausgabe.Fehler(ergebnis.meldung);
    ausgabe.Zeile(ergebnis.meldung);
    return 0;
}

} // namespace zsf
