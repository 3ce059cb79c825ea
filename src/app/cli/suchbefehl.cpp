/*
 * Searches the working database for the words of the call and prints the hits; a search without
 * hits ends as an error.
 */
#include "app/cli/suchbefehl.h"

#include "auswertung/schuetzensuche.h"
#include "platform/kopflose_plattform.h"
#include "storage/cp1252.h"
#include "storage/sprintf.h"
#include "storage/steuerzeichen.h"
#include "zustand/programmzustand.h"

#include <limits>

namespace zsf {

int SucheBefehl(const Aufruf& aufruf, const Ausgabe& ausgabe) {
    std::string begriff;
    // The words arrive as separate arguments and are joined again with single blanks, so Meier and
    // Hans give "Meier Hans".
    for (const auto& wort : aufruf.argumente)
        begriff += (begriff.empty() ? "" : " ") + wort;
    KopflosePlattform kopflos(ausgabe.aus, ausgabe.fehler);
    Programmzustand z(kopflos.plattform());
    if (!ArbeitsdatenLesen(aufruf, ausgabe, z))
        return 1;
    const auto treffer =
        Schuetzenverzeichnis(z.db).Suchen(Cp1252(begriff), std::numeric_limits<std::size_t>::max());
    // A term of nothing but blanks, commas and tabs gets the usage hint instead of the message
    // that no shooter was found.
    if (treffer.empty())
        return ausgabe.Fehler(begriff.find_first_not_of(" ,\t") == std::string::npos
                                  ? "Bitte einen Suchbegriff angeben: zsf suche BEGRIFF"
                                  : Cp1252("Kein Schütze gefunden."));
    // Each text from the file keeps to its column.
    for (const auto& t : treffer)
        ausgabe.Zeile(Sprintf("%lld\t", t.passnr) + SteuerzeichenErsetzen(t.name) + "\t" +
                      SteuerzeichenErsetzen(t.verein));
    return 0;
}

} // namespace zsf
