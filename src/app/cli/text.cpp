/*
 * Prints what the window's copy command puts on the clipboard: the selection is made on a headless
 * program state, ZwischenspeicherF41Click fills the clipboard of the headless platform, and the
 * text is read back from there.
 */
#include "app/cli/text.h"

#include "app/cli/auswahlbefehl.h"
#include "app/cli/befehle.h"
#include "clipboard/zwischenspeicher.h"
#include "platform/kopflose_plattform.h"
#include "storage/cp1252.h"
#include "zustand/programmzustand.h"

namespace zsf {

int TextBefehl(const Aufruf& aufruf, const Ausgabe& ausgabe) {
    KopflosePlattform kopflos(ausgabe.aus, ausgabe.fehler);
    Programmzustand z(kopflos.plattform());
    if (const int status = AuswahlBefehlStarten(aufruf, ausgabe, {}, z); status != 0)
        return status;
    ZwischenspeicherF41Click(z);
    ausgabe.Text(kopflos.Zwischenablagetext());
    return 0;
}

} // namespace zsf
