#include "export/webseite_diagramme.h"

#include "auswertung/diagramm_zeichnen.h"
#include "auswertung/klassenverlauf.h"
#include "auswertung/textausdruck.h"
#include "auswertung/vergleich_text.h"
#include "auswertung/verlaufsdiagramme.h"
#include "export/html.h"
#include "export/svg_zeichenflaeche.h"
#include "storage/sprintf.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace zsf {
namespace {

// The colours of the light charts, each once, with their counterparts on dark pages.
std::vector<std::pair<Farbe, Farbe>> Farbpaare() {
    const auto hell = HelleDiagrammfarben(), dunkel = DunkleDiagrammfarben();
    std::vector<std::pair<Farbe, Farbe>> alle = {{hell.hintergrund, dunkel.hintergrund},
                                                 {hell.text, dunkel.text},
                                                 {hell.gitter, dunkel.gitter}};
    for (std::size_t i = 0; i < hell.reihen.size(); ++i)
        alle.emplace_back(hell.reihen[i], dunkel.reihen[i]);
    std::vector<std::pair<Farbe, Farbe>> paare;
    for (const auto& paar : alle)
        if (std::none_of(paare.begin(), paare.end(),
                         [&paar](const auto& p) { return p.first == paar.first; }))
            paare.push_back(paar);
    return paare;
}

} // namespace

std::string DiagrammHtml(const Diagramm& d) {
    constexpr int kBreite = 900, kHoehe = 520;
    std::vector<Farbe> benannte;
    for (const auto& [hell, dunkel] : Farbpaare())
        benannte.push_back(hell);
    SvgZeichenflaeche svg(kBreite, kHoehe, std::move(benannte));
    DiagrammZeichnen(svg, d, {0, 0, kBreite, kHoehe}, HelleDiagrammfarben(), 10);
    return "<div class=\"diagramm\">" + svg.Svg(d.titel) + "</div>\n";
}

std::string DiagrammfarbenCss(bool dunkel) {
    std::string css;
    const auto paare = Farbpaare();
    for (std::size_t i = 0; i < paare.size(); ++i) {
        const auto f = dunkel ? paare[i].second : paare[i].first;
        css += Sprintf("--f%zu:#%02x%02x%02x;", i, f.rot, f.gruen, f.blau);
    }
    return css;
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
