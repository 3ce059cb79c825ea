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

namespace {

// The values of the chart as a table that opens on demand: a row per line, a column per x value;
// none without values.
std::string Wertetabelle(const Diagramm& d) {
    std::vector<double> xwerte;
    for (const auto& r : d.reihen)
        for (const auto& p : r.punkte)
            if (std::find(xwerte.begin(), xwerte.end(), p.x) == xwerte.end())
                xwerte.push_back(p.x);
    if (xwerte.empty())
        return {};
    std::sort(xwerte.begin(), xwerte.end());
    std::string html = "<details><summary>Werte: " + HtmlText(d.y.titel) + " je " +
                       HtmlText(d.x.titel) +
                       "</summary><div class=\"tabelle\"><table class=\"werte\"><thead><tr><th "
                       "scope=\"col\">" +
                       HtmlText(d.x.titel) + "</th>";
    for (const double x : xwerte)
        html += Sprintf("<th scope=\"col\">%g</th>", x);
    html += "</tr></thead><tbody>";
    for (const auto& r : d.reihen) {
        html += "<tr><th scope=\"row\">" + HtmlText(r.name) + "</th>";
        std::size_t p = 0;
        for (const double x : xwerte) {
            while (p < r.punkte.size() && r.punkte[p].x < x)
                ++p;
            html += p < r.punkte.size() && r.punkte[p].x == x
                        ? Sprintf("<td>%.*f</td>", d.y.nachkommastellen, r.punkte[p].y)
                        : std::string("<td></td>");
        }
        html += "</tr>";
    }
    return html + "</tbody></table></div></details>";
}

} // namespace

std::string DiagrammHtml(const Diagramm& d, const std::string& werte) {
    // Laid out for the width of a phone and shown at that size everywhere, so that its texts
    // stay as large as the page's small print; names at the lines' ends need a line each.
    constexpr int kBreite = 340;
    const int hoehe = d.beschriftung == Beschriftung::Linienende ? 300 : 240;
    std::vector<Farbe> benannte;
    for (const auto& [hell, dunkel] : Farbpaare())
        benannte.push_back(hell);
    SvgZeichenflaeche svg(kBreite, hoehe, std::move(benannte));
    DiagrammZeichnen(svg, d, {0, 0, kBreite, hoehe}, HelleDiagrammfarben(), 9);
    if (!werte.empty())
        return "<div class=\"diagramm\">" +
               svg.Svg(d.titel, " aria-describedby=\"" + werte + "\"") + "</div>\n";
    return "<div class=\"diagramm\">" + svg.Svg(d.titel) + Wertetabelle(d) + "</div>\n";
}

std::string DiagrammCss() {
    return SvgKlassenCss(".diagramm", Farbpaare().size());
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
    // Side by side where the screen has room.
    std::string html = "<h2>Tabellenverlauf</h2>\n<div class=\"diagramme\">\n";
    for (const bool ringschnitt : {false, true})
        html += DiagrammHtml(TabellenverlaufDiagramm(v, ringschnitt));
    return html + "</div>\n";
}

std::string AenderungenHtml(const Vergleich& v, const std::string& gauname) {
    std::string html = "<pre>";
    // The line break is added after the conversion, because HtmlText would turn one inside the
    // text into "¤"; the pre element then keeps it.
    for (const auto& zeile : TextZeilen(VergleichText(v, gauname, false)))
        html += HtmlText(zeile) + "\n";
    return html + "</pre>\n";
}

} // namespace zsf
