/*
 * Runs one whole print job: the title block's return value sets where the chart begins, the chart
 * fills the height down to one line above the lower edge, and the footer goes on before the job
 * ends.
 */
#include "auswertung/diagramm_drucken.h"

#include "auswertung/diagramm_zeichnen.h"
#include "print/seitenelemente.h"

namespace zsf {

void DiagrammDrucken(const Programmzustand& z, Druckflaeche& d, const std::string& titel,
                     int disznr, const Diagramm& diagramm) {
    const auto l = DruckjobBeginnen(d, titel, {.ausrichtung = Druckausrichtung::Querformat});
    const int oben = TitelblockDrucken(z, d, l, disznr) + l.zeilenhoehe;
    DiagrammZeichnen(d.Zeichnen(), diagramm,
                     {l.links, oben, l.rechts - l.links, l.unten - l.zeilenhoehe - oben},
                     HelleDiagrammfarben(), 10);
    FusszeileDrucken(z, d, l, disznr);
    d.EndDoc();
}

} // namespace zsf
