/*
 * Joins the listing, clipboard text and printout of the active tab into one string that tests can
 * compare. The printout is drawn on a recording surface, and each recorded call becomes a line
 * with its kind, position, value and text.
 */
#include "support/gezeigtes.h"

#include "app/cli/ansicht.h"
#include "clipboard/zwischenspeicher.h"
#include "platform/aufzeichnende_druckflaeche.h"
#include "platform/aufzeichnende_plattform.h"
#include "print/drucken_befehl.h"
#include "storage/sprintf.h"
#include "zustand/programmzustand.h"

namespace zsf::test {

std::string Gezeigtes(Programmzustand& z, AufzeichnendePlattform& aufzeichnung) {
    std::string s;
    for (const auto& zeile : AnsichtZeilen(z.Form1))
        s += zeile + "\n";
    ZwischenspeicherF41Click(z);
    // aufzeichnung must be the platform that z was built with, since back() takes the text the
    // click has just recorded there.
    s += aufzeichnung.zwischenablage().back() + "\n";
    AufzeichnendeDruckflaeche drucker(4960, 7016);
    AktivenReiterDrucken(z, drucker);
    for (const auto& aufruf : drucker.aufrufe())
        s +=
            Sprintf("%d %d %d %d ", static_cast<int>(aufruf.art), aufruf.x, aufruf.y, aufruf.wert) +
            aufruf.text + "\n";
    return s;
}

} // namespace zsf::test
