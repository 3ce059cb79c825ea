/*
 * Turns an argument list into the run of one command and its exit status. The arguments are parsed
 * first, then version, help and a missing command are dealt with, and last the command's name is
 * looked up in a table of functions with one common signature. Commands that can draw are wrapped
 * to fit that signature: the wrapper either passes the graphics writers on or starts the print
 * program with the unchanged arguments.
 */
#include "app/cli/kommandozeile.h"

#include "app/cli/ansicht.h"
#include "app/cli/befehle.h"
#include "app/cli/berichtbefehl.h"
#include "app/cli/csvbefehl.h"
#include "app/cli/downloadbefehl.h"
#include "app/cli/drucken.h"
#include "app/cli/htmlbefehl.h"
#include "app/cli/icsbefehl.h"
#include "app/cli/pruefbefehl.h"
#include "app/cli/schuetzenkarte_befehl.h"
#include "app/cli/suchbefehl.h"
#include "app/cli/text.h"
#include "app/cli/vergleichsbefehl.h"
#include "app/cli/verlaufsbefehl.h"
#include "storage/cp1252.h"

#include <map>
#include <ostream>

namespace zsf {
namespace {

const char* const kGebrauch =
    "Aufruf: zsf [-C VERZEICHNIS] [--cp1252] BEFEHL ...\n"
    "  beispiel [--groesse N] [--seed S] DATEI.zsf   Beispielsaison als Ergebnisdatei schreiben\n"
    "  einlesen DATEI.zsf                            Ergebnisdatei einlesen\n"
    "  speichern DATEI.zsf                           Daten als Ergebnisdatei speichern\n"
    "  download [URL]                                Ergebnisdatei herunterladen und einlesen\n"
    "  info                                          Titel, Wettkampfleiter, Disziplinen, "
    "Datenstand\n"
    "  ansicht [Auswahl]                             Listen des Reiters, tabulatorgetrennt\n"
    "  text [Auswahl]                                Zwischenspeichertext des Reiters\n"
    "  drucken [Auswahl] --pdf DATEI.pdf             Ausdruck des Reiters als PDF\n"
    "  csv [Auswahl] [--datei DATEI.csv]             Listen des Reiters als Tabelle (CSV)\n"
    "  html ZIELORDNER [--verein NR] [--namen kurz] [--auslassen DATEI]\n"
    "       [--nicht-indizieren]                     Webseite der Saison in einen Ordner "
    "schreiben\n"
    "                                                (Vornamen abgekürzt, Schützen der "
    "Passnummern\n"
    "                                                in DATEI ausgelassen, nicht indizieren)\n"
    "  ics ZIELDATEI [--disziplin N] [--klasse NAME | --verein NR]\n"
    "                                                Termine als Kalender (iCalendar)\n"
    "  suche BEGRIFF                                 Schützen nach Name, Passnummer oder "
    "Verein\n"
    "  schuetze PASSNR [--verein NR] [--disziplin N] [--pdf DATEI.pdf | --svg DATEI.svg]\n"
    "                                                Schützenkarte als Text oder PDF, "
    "Verlauf als SVG\n"
    "  vergleich [ALT.zsf NEU.zsf]                   Was ist neu? (sonst gegenüber der "
    "letzten Einlesung)\n"
    "  bericht [--disziplin N] [--durchgang R]       Rundenbericht (sonst des letzten "
    "Durchgangs)\n"
    "  pruefen [DATEI.zsf]                           Plausibilitätsprüfung (Status 3 bei "
    "Fehlern)\n"
    "  verlauf [--disziplin N] --klasse NAME [--ringschnitt]\n"
    "          (--pdf DATEI.pdf | --svg DATEI.svg | --text)\n"
    "                                                Tabellenverlauf einer Klasse\n"
    "Auswahl: --disziplin N  --tab 0..4  --anzeige M  --durchgang R  --klasse NAME\n"
    "         --verein NR  --filter F  --min-erg N  --min-ringe N\n"
    "Optionen: -C VERZEICHNIS  Arbeitsverzeichnis (sonst das aktuelle)\n"
    "          --cp1252        Ausgabe in Windows-1252 statt UTF-8\n"
    "          --help          diese Hilfe;  --version  die Version\n";

} // namespace

// Version and help give status 0, a missing or unknown command gives 2, and otherwise the status
// is the one the command or the error output returns. `argumente` is kept beside the parsed call
// because the print program is given the arguments in their original form.
int KommandozeileAusfuehren(const std::vector<std::string>& argumente, std::ostream& aus,
                            std::ostream& fehler, bool terminal, Grafikschreiber grafik) {
    std::string meldung;
    const auto aufruf = AufrufLesen(argumente, meldung);
    // Built before the result of parsing is checked, because a parsing error is itself reported
    // through it. In that case there is no parsed call to ask, and the short-circuit leaves the
    // Windows-1252 flag false.
    const Ausgabe ausgabe{aus, fehler, aufruf && aufruf->cp1252, terminal};
    if (!aufruf)
        return ausgabe.Fehler(meldung);
    // Version and help come before the check for a missing command, so both work without one. If
    // both are given, the version wins.
    if (aufruf->version) {
        // ZSF_VERSION must be a string literal: it is joined with its neighbours at compile time.
        aus << "zsf " ZSF_VERSION "\n";
        return 0;
    }
    if (aufruf->hilfe) {
        aus << kGebrauch;
        return 0;
    }
    // Here the usage text is an error message, so it goes to the error stream, unlike the
    // requested help above, which is normal output.
    if (aufruf->befehl.empty()) {
        fehler << kGebrauch;
        return 2;
    }
    // Without Qt's writers the print program writes PDF and SVG files, with the same arguments.
    const auto grafisch = [&](auto befehl) {
        // The inner function outlives the call that makes it, so it holds its own copy of
        // `befehl`; captured by reference, that parameter would be gone when the command runs.
        // `grafik` and `argumente` may stay references, since they belong to the surrounding
        // function, which lasts longer than the table.
        return [&, befehl](const Aufruf& a, const Ausgabe& o) {
            // Only the PDF writer is tested, and it stands for both, so a caller has to supply the
            // two writers together or neither. The options are tested too: `schuetze` or `verlauf`
            // with text output stays in this process and needs no print program.
            if (!grafik.pdf && (a.optionen.count("--pdf") > 0 || a.optionen.count("--svg") > 0))
                return DruckprogrammStarten(argumente, o);
            return befehl(a, o, grafik);
        };
    };
    // A command added below leaves the lines above as they are.
    const std::map<std::string, Befehl> befehle = {{"beispiel", BeispielBefehl},
                                                   {"einlesen", EinlesenBefehl},
                                                   {"speichern", SpeichernBefehl},
                                                   {"download", DownloadBefehl},
                                                   {"info", InfoBefehl},
                                                   {"ansicht", AnsichtBefehl},
                                                   {"text", TextBefehl},
                                                   {"drucken", grafisch(DruckenBefehl)},
                                                   {"suche", SucheBefehl},
                                                   {"schuetze", grafisch(SchuetzeBefehl)},
                                                   {"vergleich", VergleichBefehl},
                                                   {"bericht", BerichtBefehl},
                                                   {"pruefen", PruefenBefehl},
                                                   {"verlauf", grafisch(VerlaufBefehl)},
                                                   {"csv", CsvBefehl},
                                                   {"html", HtmlBefehl},
                                                   {"ics", IcsBefehl}};
    // The lookup is exact: a command's name has to be written in full and in lower case, as in the
    // table.
    const auto befehl = befehle.find(aufruf->befehl);
    if (befehl == befehle.end()) {
        // The message names the unknown command and the usage text follows it. The status of the
        // message is dropped in favour of 2, the same as for a missing command.
        ausgabe.Fehler(Cp1252("Unbekannter Befehl: " + aufruf->befehl));
        fehler << kGebrauch;
        return 2;
    }
    // A standard exception thrown by a command, such as a file system error, ends here as a
    // message and an exit status instead of terminating the process. Parsing and the table lookup
    // lie outside this block.
    try {
        return befehl->second(*aufruf, ausgabe);
    } catch (const std::exception& e) {
        return ausgabe.Fehler(Cp1252(std::string("Interner Fehler: ") + e.what()));
    }
}

} // namespace zsf
