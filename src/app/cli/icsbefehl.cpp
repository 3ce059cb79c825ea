/*
 * Runs the `ics` command: reads the calendar of one discipline, narrows it to a class or a club if
 * asked, and writes it as one file. The choice is held in two variables that change together, the
 * calendar's name and the predicate that picks the dates. Both start with the whole discipline and
 * are replaced only after the database has confirmed the class or club.
 */
#include "app/cli/icsbefehl.h"

#include "app/cli/aufruf.h"
#include "app/cli/befehle.h"
#include "export/csv_export.h"
#include "export/kalender.h"
#include "platform/kopflose_plattform.h"
#include "storage/cp1252.h"
#include "storage/dateibefehle.h"
#include "storage/datenbank.h"
#include "storage/sichere_datei.h"
#include "storage/sprintf.h"
#include "zustand/programmzustand.h"

#include <algorithm>

namespace zsf {

int IcsBefehl(const Aufruf& aufruf, const Ausgabe& ausgabe) {
    constexpr const char* kGebrauch =
        "Aufruf: zsf ics ZIELDATEI [--disziplin N] [--klasse NAME | --verein NR]";
    if (const int status = NurOptionen(aufruf, ausgabe, {"--disziplin", "--klasse", "--verein"}))
        return status;
    const auto klasse = aufruf.optionen.find("--klasse");
    const bool mitVerein = aufruf.optionen.count("--verein") > 0;
    // A class and a club exclude each other, since the calendar takes a single name and a single
    // predicate.
    if (aufruf.argumente.size() != 1 || (klasse != aufruf.optionen.end() && mitVerein))
        return ausgabe.Fehler(kGebrauch);
    KopflosePlattform kopflos(ausgabe.aus, ausgabe.fehler);
    Programmzustand z(kopflos.plattform());
    if (!ArbeitsdatenLesen(aufruf, ausgabe, z))
        return 1;
    std::string meldung;
    const auto verein = ZahlOption(aufruf, "--verein", 0, meldung);
    if (!verein)
        return ausgabe.Fehler(meldung);
    const auto disziplin = DisziplinDerOption(aufruf, ausgabe, z);
    if (!disziplin)
        return 1;
    const int disznr = *disziplin;
    const auto kalender = KalenderLesen(z, disznr);
    std::string name = kalender.disziplin;
    Terminauswahl auswahl = [](const Kalendertermin&) { return true; };
    if (klasse != aufruf.optionen.end()) {
        const auto klname = Cp1252(klasse->second);
        // Without this query a mistyped class would give a calendar without dates instead of a
        // message. The name is compared in its Windows-1252 form, while the message starts from
        // the text as it was typed.
        if (z.db.Abfragen("SELECT 1 FROM Mschklassen WHERE Disznr=? AND Klname=? LIMIT 1;",
                          {std::to_string(disznr), klname})
                .Leer())
            return ausgabe.Fehler(Cp1252("Die Klasse " + klasse->second +
                                         " gibt es in der Disziplin " + std::to_string(disznr) +
                                         " nicht."));
        name = klname + " (" + kalender.disziplin + ")";
        auswahl = TermineDerKlasse(klname);
    } else if (mitVerein) {
        // The club must exist and also be entered in a class of this discipline; otherwise the
        // same message appears. If several rows carry the number, the first by rowid gives the
        // name.
        const auto vereinsname = z.db.Abfragen(
            "SELECT Name FROM Vereine_gau WHERE Nummer=? AND Nummer IN (SELECT Vrnr FROM "
            "Msch_in_klassen WHERE Disznr=?) ORDER BY rowid;",
            Zahlparameter(*verein, disznr));
        if (vereinsname.Leer())
            return ausgabe.Fehler(
                Sprintf("Den Verein %lld gibt es in der Disziplin %d nicht.", *verein, disznr));
        name = vereinsname.Text(0, 0) + " (" + kalender.disziplin + ")";
        auswahl = TermineDesVereins(*verein);
    }
    const auto pfad = std::filesystem::absolute(aufruf.argumente.front());
    // The text is complete before the file is written, so the writing step only has to copy bytes.
    const auto ics = IcsText(kalender, name, auswahl);
    if (!DateiSicherSchreiben(
            pfad, [&](std::FILE* datei) { return AllesSchreiben(datei, ics.data(), ics.size()); }))
        return ausgabe.Fehler(NichtSchreibbarText(pfad));
    // Counted with the predicate that was given to the calendar text, so the number reported
    // follows the same choice.
    const auto termine = std::count_if(kalender.termine.begin(), kalender.termine.end(), auswahl);
    ausgabe.Zeile(Sprintf("Der Kalender mit %td Terminen steht in der Datei ", termine) +
                  PfadText(pfad) + ".");
    return 0;
}

} // namespace zsf
