/*
 * Builds the HTML body of a shooter's card and the list of links to such cards. For each
 * discipline KarteHtml turns the results into a list and has one link function made for it, which
 * serves both the table and the team paragraphs above it. This works because row i of the list is
 * result i, an order that Ergebnisliste must keep.
 */
#include "export/kartenseite.h"

#include "auswertung/schuetzenkarte.h"
#include "auswertung/verlaufsdiagramme.h"
#include "export/html.h"
#include "export/webseite_diagramme.h"
#include "export/webseite_verweise.h"
#include "storage/sprintf.h"

#include <algorithm>

namespace zsf {
namespace {

// The columns of the results that a phone shows.
const std::vector<std::string_view> kSchmaleSpalten = {"DG", "Datum", "Ringe", "Schnitt",
                                                       "Platz Klasse"};

ListView Ergebnisliste(const Kartendisziplin& d) {
    ListView liste;
    for (const auto& spalte : kKartenspalten)
        liste.Columns.push_back({spalte.kopf, spalte.ausrichtung});
    for (const auto& e : d.ergebnisse) {
        const auto zellen = KartenZellen(e, d.zehntel);
        auto& zeile = liste.Add();
        // The first cell becomes the caption and the others the sub-items, so there must be at
        // least one cell.
        zeile.Caption = zellen.front();
        zeile.SubItems.assign(zellen.begin() + 1, zellen.end());
    }
    return liste;
}

std::string Absatz(const std::string& text) {
    return "<p>" + HtmlText(text) + "</p>\n";
}

// An unknown heading gives the number of columns, one past the last index.
std::size_t Kartenspalte(std::string_view kopf) {
    return static_cast<std::size_t>(
        std::find_if(kKartenspalten.begin(), kKartenspalten.end(),
                     [&](const auto& spalte) { return spalte.kopf == kopf; }) -
        kKartenspalten.begin());
}

// "Mannschaft: SV Tell II (Kreisliga)", the team and the class linking their pages as they do in
// the row of the team's first result, so that a phone, which hides those columns, has them too.
std::string MannschaftsAbsatz(const Kartendisziplin& d, const ListView& liste,
                              const Zellverweis& verweis, const std::string& mannschaft) {
    // Without a link function the loop does not start, and the paragraph at the end shows the
    // plain text.
    for (std::size_t i = 0; i < d.ergebnisse.size() && verweis; ++i) {
        const auto& e = d.ergebnisse[i];
        // The card gives team and class as one text, so the same text is put together from each
        // result to find a row whose cells can be asked for their links.
        if (e.mannschaft + " (" + e.klasse + ")" != mannschaft)
            continue;
        const auto text = [&](std::string_view kopf, const std::string& name) {
            const auto ziel = verweis(liste.Items[i], Kartenspalte(kopf));
            return ziel.empty() ? HtmlText(name) : HtmlVerweis(ziel, name);
        };
        return "<p>Mannschaft: " + text("Mannschaft", e.mannschaft) + " (" +
               text("Klasse", e.klasse) + ")</p>\n";
    }
    return Absatz("Mannschaft: " + mannschaft);
}

} // namespace

std::string KartenDatei(const Karteneintrag& e) {
    // The club is part of the name, so one pass number under two clubs gives two pages.
    return Sprintf("schuetzen/%lld-%lld.html", e.passnr, e.vrnr);
}

std::string KarteHtml(const Schuetzenkarte& karte, const Verweisziele* ziele) {
    std::string html;
    int nr = 0;
    for (const auto& d : karte.disziplinen) {
        html += "<h2>" + HtmlText(d.bezeichnung) + "</h2>\n";
        const auto liste = Ergebnisliste(d);
        // Without targets an empty function is passed on, which means no links.
        const auto verweis = ziele ? ziele->Fuer(liste, d.disznr, "../") : Zellverweis();
        for (const auto& mannschaft : d.mannschaften)
            html += MannschaftsAbsatz(d, liste, verweis, mannschaft);
        // The table holds the chart's values.
        const auto werte = Sprintf("werte-%d", ++nr);
        // The counter makes the id unique within the page: "werte-1", "werte-2". The chart
        // receives the same id, so both must use this one variable.
        html += "<div id=\"" + werte + "\">" + HtmlTabelle(liste, kSchmaleSpalten, verweis) +
                "</div>" + Absatz(KartenZusammenfassung(d)) +
                DiagrammHtml(SchuetzenverlaufDiagramm(d, karte.name), werte);
    }
    return karte.disziplinen.empty() ? Absatz("Keine Ergebnisse.") : html;
}

std::string KartenverweiseHtml(const std::vector<Karteneintrag>& eintraege) {
    std::string punkte;
    for (const auto& e : eintraege)
        punkte += "<li>" + HtmlVerweis("../" + KartenDatei(e), e.name) + "</li>\n";
    return punkte.empty() ? std::string() : "<h2>Schützenkarten</h2>\n<ul>\n" + punkte + "</ul>\n";
}

} // namespace zsf
