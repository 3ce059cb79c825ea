#include "app/cli/text.h"

#include "app/cli/auswahlbefehl.h"
#include "app/cli/befehle.h"
#include "app/cli/steuerzeichen.h"
#include "clipboard/zwischenspeicher.h"
#include "platform/kopflose_plattform.h"
#include "storage/cp1252.h"
#include "zustand/programmzustand.h"

#include <ostream>

namespace zsf {

int TextBefehl(const Aufruf& aufruf, const Ausgabe& ausgabe) {
    KopflosePlattform kopflos(ausgabe.aus, ausgabe.fehler);
    Programmzustand z(kopflos.plattform());
    if (const int status = AuswahlBefehlStarten(aufruf, ausgabe, {}, z); status != 0)
        return status;
    ZwischenspeicherF41Click(z);
    // A terminal would take the data's control characters for its own commands; the text's tabs
    // and line ends are all it needs.
    const auto text = ausgabe.terminal
                          ? SteuerzeichenErsetzen(kopflos.Zwischenablagetext(), "\t\r\n")
                          : kopflos.Zwischenablagetext();
    ausgabe.aus << (ausgabe.cp1252 ? text : Utf8(text));
    ausgabe.aus.flush();
    return 0;
}

} // namespace zsf
