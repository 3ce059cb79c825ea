/*
 * Runs the print job of the team results: `anzeige` becomes a mode, and the mode picks the job
 * title, the page grid and the routine that fills the page. The job must begin first, because the
 * layout it returns places everything else. The title block then gives the y at which the content
 * starts.
 */
#include "print/msch_ergebnisse_drucken.h"

#include "print/msch_ergebnisse_druckteile.h"
#include "print/seitenelemente.h"
#include "views/einzel_ergebnisse_formate.h"

namespace zsf {
namespace {

enum class Modus { Begegnungen, Ringschnitte, Aufstellungen, Keiner };

// Negative values count as 0, and values above 2 give `Keiner`, which prints a page with title
// block and footer but no content.
Modus ModusVon(int anzeige) {
    if (anzeige <= 0)
        return Modus::Begegnungen;
    if (anzeige == 1)
        return Modus::Ringschnitte;
    return anzeige == 2 ? Modus::Aufstellungen : Modus::Keiner;
}

// Title and footer always stand where 70 lines per page would put them.
Seitenvorgabe Vorgabe(Modus modus) {
    Seitenvorgabe v{.rand_zeilen_pro_hoehe = 70};
    if (modus == Modus::Ringschnitte) {
        v.zeilen_pro_hoehe = 62;
        v.links_einheiten = 13;
        v.zeilen_pro_seite = 50;
    } else if (modus == Modus::Aufstellungen) {
        v.zeilen_pro_hoehe = 60;
    }
    return v;
}

// `Keiner` falls under the default and so shares the title of the matches.
std::string Jobtitel(Modus modus) {
    switch (modus) {
    case Modus::Ringschnitte:
        return "Mannschaftsringschnitte ";
    case Modus::Aufstellungen:
        return "Mannschaftsaufstellungen ";
    default:
        return "Mannschaftsbegegnungen ";
    }
}

} // namespace

std::string MschRingtext(const _druckauftrag& a, int zehntel) {
    return Ringtext(a.zehntelflag, zehntel, "%6.1f", "%5d");
}

// `z` is not const because the ring averages recalculate their list in it.
void MschErgebnisseDrucken(Programmzustand& z, Druckflaeche& d, _druckauftrag a) {
    const auto modus = ModusVon(a.anzeige);
    const auto l =
        DruckjobBeginnen(d, Jobtitel(modus) + Disziplinname(z, a.disznr), Vorgabe(modus));
    const int oben = Versetzt(TitelblockDrucken(z, d, l, a.disznr), 3, l.zeilenhoehe);
    d.FontSize(14);
    switch (modus) {
    case Modus::Begegnungen:
        BegegnungenDrucken(z, d, l, a, oben);
        break;
    case Modus::Ringschnitte:
        MschRingschnitteDrucken(z, d, l, a, oben);
        break;
    case Modus::Aufstellungen:
        AufstellungenDrucken(z, d, l, a, oben);
        break;
    case Modus::Keiner:
        break;
    }
    // This closes the last page; the ring averages print the footers of their earlier pages
    // themselves.
    FusszeileDrucken(z, d, l, a.disznr);
    d.EndDoc();
}

} // namespace zsf
