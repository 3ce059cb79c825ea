#include "export/webseite_diagramme.h"

#include "auswertung/diagramm_zeichnen.h"
#include "auswertung/klassenverlauf.h"
#include "auswertung/textausdruck.h"
#include "auswertung/vergleich_text.h"
#include "auswertung/verlaufsdiagramme.h"
#include "export/html.h"
#include "export/svg_zeichenflaeche.h"

namespace zsf {
namespace {

std::string Bild(const Diagramm& d, const Diagrammfarben& farben, const char* art) {
    constexpr int kBreite = 900, kHoehe = 520;
    SvgZeichenflaeche svg(kBreite, kHoehe);
    DiagrammZeichnen(svg, d, {0, 0, kBreite, kHoehe}, farben, 10);
    return std::string("<div class=\"diagramm ") + art + "\">" + svg.Svg(d.titel) + "</div>\n";
}

} // namespace

std::string DiagrammHtml(const Diagramm& d) {
    return Bild(d, HelleDiagrammfarben(), "hell") + Bild(d, DunkleDiagrammfarben(), "dunkel");
}

std::string VerlaufsdiagrammeHtml(const Klassenverlauf& v) {
    std::string html = "<h2>Tabellenverlauf</h2>\n";
    for (const bool ringschnitt : {false, true})
        html += DiagrammHtml(TabellenverlaufDiagramm(v, ringschnitt));
    return html;
}

std::string AenderungenHtml(const Vergleich& v, const std::string& gauname) {
    std::string html = "<pre>";
    for (const auto& zeile : TextZeilen(VergleichText(v, gauname, false)))
        html += HtmlText(zeile) + "\n";
    return html + "</pre>\n";
}

} // namespace zsf
