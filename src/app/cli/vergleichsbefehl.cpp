/*
 * Runs the `vergleich` command: compares either two results files or the working database with its
 * comparison base, and prints the differences as text. Both ways end in the same output function,
 * which also reports a failed comparison. The working data may be replaced by an import during the
 * run, so that way is tried several times, each time with a newly opened state.
 */
#include "app/cli/vergleichsbefehl.h"

#include "app/cli/ausgepackte_datei.h"
#include "auswertung/vergleich.h"
#include "auswertung/vergleich_text.h"
#include "platform/kopflose_plattform.h"
#include "storage/cp1252.h"
#include "storage/feldtext.h"
#include "storage/steuerzeichen.h"
#include "zustand/programmzustand.h"

#include <ostream>

namespace zsf {
namespace {

int Zeigen(const Vergleich& v, const std::string& gauname, const Ausgabe& ausgabe) {
    if (!v.fehler.empty())
        return ausgabe.Fehler(v.fehler);
    // The text is asked for in UTF-8 unless the output is Windows-1252, and the replacement of
    // control characters below has to match that choice.
    auto text = VergleichText(v, gauname, !ausgabe.cp1252);
    // A terminal would take the data's control characters for its own commands.
    if (ausgabe.terminal)
        text = ausgabe.cp1252 ? SteuerzeichenErsetzen(text, "\t\r\n")
                              : Utf8SteuerzeichenErsetzen(text, "\t\r\n");
    ausgabe.aus << text;
    ausgabe.aus.flush();
    return 0;
}

} // namespace

int VergleichBefehl(const Aufruf& aufruf, const Ausgabe& ausgabe) {
    // Only no argument or exactly two make sense; a single file would have nothing to be compared
    // with.
    if (!aufruf.optionen.empty() || aufruf.argumente.size() == 1 || aufruf.argumente.size() > 2)
        return ausgabe.Fehler("Aufruf: zsf vergleich [ALT.zsf NEU.zsf]");
    if (aufruf.argumente.size() == 2) {
        AusgepackteDatei alt(aufruf.argumente[0]), neu(aufruf.argumente[1]);
        // The old file is checked first, so if neither can be used, the message names the old one.
        for (const auto* datei : {&alt, &neu})
            if (!datei->grund().empty())
                return ausgabe.Fehler(Cp1252(aufruf.argumente[datei == &alt ? 0 : 1] + ": ") +
                                      datei->grund());
        return Zeigen(DatenbankenVergleichen(alt.db(), neu.db()), neu.gauname(), ausgabe);
    }
    // An import that replaces the data while they are being opened gives a new pair to compare.
    constexpr int kVersuche = 5;
    KopflosePlattform kopflos(ausgabe.aus, ausgabe.fehler);
    for (int versuch = 1;; ++versuch) {
        Programmzustand z(kopflos.plattform());
        if (!ArbeitsdatenLesen(aufruf, ausgabe, z))
            return 1;
        const auto v = MitVergleichsbasisVergleichen(z.db, z.zsfl_intdat.dbpfad);
        // A further try is made only if the comparison failed, the data were replaced meanwhile
        // and tries remain. After the fifth the error is shown as it is.
        if (v.fehler.empty() || !z.db.Ersetzt() || versuch == kVersuche)
            return Zeigen(v, FeldLesen(z.stammdaten.gauname), ausgabe);
    }
}

} // namespace zsf
