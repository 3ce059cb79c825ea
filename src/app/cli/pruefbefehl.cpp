/*
 * Runs the plausibility check on a results file or on the working database and prints the
 * findings. PruefenBefehl picks the source by the number of arguments, and both ways end in
 * Zeigen, which prints and sets the exit status. Status 1 for the working database means its data
 * could not be read.
 */
#include "app/cli/pruefbefehl.h"

#include "app/cli/ausgepackte_datei.h"
#include "auswertung/plausibilitaet.h"
#include "auswertung/plausibilitaet_text.h"
#include "platform/kopflose_plattform.h"
#include "storage/cp1252.h"
#include "storage/steuerzeichen.h"
#include "zustand/programmzustand.h"

#include <memory>

namespace zsf {
namespace {

// The status that tells a script the file holds errors.
constexpr int kMitFehlern = 3;

int Zeigen(Datenbank& db, const Ausgabe& ausgabe) {
    const auto befunde = PlausibilitaetPruefen(db);
    // Each text from the file keeps to its column.
    for (const auto& b : befunde)
        ausgabe.Zeile(SteuerzeichenErsetzen(BefundZeile(b), "\t"));
    if (befunde.empty())
        ausgabe.Zeile("Keine Unstimmigkeiten.");
    // Findings that are not errors are printed but still give 0.
    return AnzahlFehler(befunde) > 0 ? kMitFehlern : 0;
}

} // namespace

int PruefenBefehl(const Aufruf& aufruf, const Ausgabe& ausgabe) {
    if (!aufruf.optionen.empty() || aufruf.argumente.size() > 1)
        return ausgabe.Fehler("Aufruf: zsf pruefen [DATEI.zsf]");
    if (aufruf.argumente.size() == 1) {
        AusgepackteDatei datei(aufruf.argumente[0]);
        // A reason that is not empty ends the command before db() is used.
        if (!datei.grund().empty())
            return ausgabe.Fehler(Cp1252(aufruf.argumente[0] + ": ") + datei.grund());
        return Zeigen(datei.db(), ausgabe);
    }
    KopflosePlattform kopflos(ausgabe.aus, ausgabe.fehler);
    Programmzustand z(kopflos.plattform());
    if (!ArbeitsdatenLesen(aufruf, ausgabe, z))
        return 1;
    return Zeigen(z.db, ausgabe);
}

} // namespace zsf
