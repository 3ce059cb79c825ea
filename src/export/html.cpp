#include "export/html.h"

#include "export/webseite_suche.h"
#include "export/webseitenstil.h"
#include "storage/cp1252.h"
#include "storage/steuerzeichen.h"
#include "views/gezeigte_listen.h"

#include <algorithm>

namespace zsf {
namespace {

const char* Ausrichtungsklasse(Ausrichtung a) {
    switch (a) {
    case Ausrichtung::Zentriert:
        return "z";
    case Ausrichtung::Rechts:
        return "r";
    case Ausrichtung::Links:
        break;
    }
    return "";
}

// Which of the shown columns a phone hides: those that `hauptspalten` does not name, none when
// it names none.
std::vector<bool> Nebenspalten(const ListView& liste, const std::vector<std::size_t>& spalten,
                               const std::vector<std::string_view>& hauptspalten) {
    std::vector<bool> neben(spalten.size(), !hauptspalten.empty());
    for (std::size_t i = 0; i < spalten.size(); ++i) {
        std::string_view kopf = liste.Columns[spalten[i]].Caption;
        kopf.remove_prefix(std::min(kopf.find_first_not_of(' '), kopf.size()));
        kopf.remove_suffix(kopf.size() - (kopf.find_last_not_of(' ') + 1));
        if (std::find(hauptspalten.begin(), hauptspalten.end(), kopf) != hauptspalten.end())
            neben[i] = false;
    }
    return neben;
}

// A column of numbers, points and results only, which never wraps; names wrap.
bool Zahlenspalte(const ListView& liste, std::size_t spalte) {
    return std::all_of(liste.Items.begin(), liste.Items.end(), [&](const ListItem& zeile) {
        return Zelltext(zeile, spalte).find_first_not_of("0123456789 .,:-+") == std::string::npos;
    });
}

std::string Klassen(Ausrichtung a, bool neben, bool zahl) {
    std::string klassen = Ausrichtungsklasse(a);
    for (const auto& [gilt, klasse] : {std::pair{neben, "n"}, std::pair{zahl, "zahl"}})
        if (gilt)
            klassen += (klassen.empty() ? "" : " ") + std::string(klasse);
    return klassen.empty() ? klassen : " class=\"" + klassen + "\"";
}

std::string Liste(const std::vector<std::pair<std::string, std::string>>& punkte) {
    std::string html;
    for (const auto& [ziel, text] : punkte)
        html += "<li>" + HtmlVerweis(ziel, text) + "</li>";
    return html;
}

} // namespace

std::string HtmlText(std::string_view cp1252) {
    std::string html;
    html.reserve(cp1252.size());
    for (const char zeichen : cp1252) {
        switch (zeichen) {
        case '&':
            html += "&amp;";
            break;
        case '<':
            html += "&lt;";
            break;
        case '>':
            html += "&gt;";
            break;
        case '"':
            html += "&quot;";
            break;
        case '\'':
            html += "&#39;";
            break;
        default:
            html += zeichen;
        }
    }
    return Utf8SteuerzeichenErsetzen(Utf8(html));
}

std::string HtmlTabelle(const ListView& liste, const std::vector<std::string_view>& hauptspalten,
                        const Zellverweis& verweis) {
    const auto spalten = GezeigteSpalten(liste);
    const auto neben = Nebenspalten(liste, spalten, hauptspalten);
    std::string html = hauptspalten.empty() ? "<div class=\"tabelle\"><table>\n<thead><tr>"
                                            : "<div class=\"tabelle passend\"><table>\n<thead><tr>";
    std::vector<std::string> zellklassen;
    for (std::size_t i = 0; i < spalten.size(); ++i) {
        const auto& spalte = liste.Columns[spalten[i]];
        html += "<th scope=\"col\"" + Klassen(spalte.Alignment, neben[i], false) + ">" +
                HtmlText(spalte.Caption) + "</th>";
        zellklassen.push_back(
            "<td" + Klassen(spalte.Alignment, neben[i], Zahlenspalte(liste, spalten[i])) + ">");
    }
    html += "</tr></thead>\n<tbody>\n";
    for (const auto& zeile : liste.Items) {
        html += zeile.Fett ? "<tr class=\"fett\">" : "<tr>";
        for (std::size_t i = 0; i < spalten.size(); ++i) {
            const auto text = Zelltext(zeile, spalten[i]);
            const auto ziel = verweis && !text.empty() ? verweis(zeile, spalten[i]) : std::string();
            html += zellklassen[i] + (ziel.empty() ? HtmlText(text) : HtmlVerweis(ziel, text)) +
                    "</td>";
        }
        html += "</tr>\n";
    }
    html += "</tbody>\n</table></div>\n";
    return html;
}

std::string HtmlSeite(const Seitenrahmen& r, const std::string& inhalt) {
    std::string html =
        "<!DOCTYPE html>\n<html lang=\"de\" xmlns=\"http://www.w3.org/1999/xhtml\">\n<head>\n"
        "<meta charset=\"utf-8\" />\n"
        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\" />\n"
        "<title>" +
        HtmlText(r.titel) + "</title>\n<link rel=\"stylesheet\" href=\"" + r.wurzel + kStildatei +
        "\" />\n<script src=\"" + r.wurzel + kSuchindex +
        "\" defer=\"defer\"></script>\n<script src=\"" + r.wurzel + kSuchskript +
        "\" defer=\"defer\"></script>\n</head>\n<body>\n<header class=\"kopf\">\n";
    if (!r.kopfzeile.empty())
        html += "<p class=\"saison\">" + HtmlText(r.kopfzeile) + "</p>\n";
    if (!r.leiterzeile.empty())
        html += "<p class=\"leiter\">" + HtmlText(r.leiterzeile) + "</p>\n";
    html += "<p class=\"stand\">" + HtmlText(r.datenstand) + "</p>\n";
    if (!r.disziplinen.empty()) {
        html += "<nav class=\"disziplinen\" aria-label=\"Disziplinen\"><ul>";
        for (const auto& [ziel, name] : r.disziplinen)
            html += std::string("<li><a href=\"") + r.wurzel + ziel + "\"" +
                    (ziel == r.disziplin ? " aria-current=\"true\"" : "") + ">" + HtmlText(name) +
                    "</a></li>";
        html += "</ul></nav>\n";
    }
    html += Suchfeld(r.wurzel) +
            "</header>\n<nav class=\"pfad\" aria-label=\"Navigationspfad\"><ol>" + Liste(r.pfad) +
            "<li aria-current=\"page\">" +
            HtmlText(r.pfad.empty() ? Cp1252("Übersicht") : r.titel) +
            "</li></ol></nav>\n<main>\n<h1>" + HtmlText(r.titel) + "</h1>\n" + inhalt +
            "</main>\n<footer><p>" + HtmlText(r.datenstand) + "</p></footer>\n</body>\n</html>\n";
    return html;
}

std::string HtmlVerweis(const std::string& ziel, const std::string& text) {
    return "<a href=\"" + ziel + "\">" + HtmlText(text) + "</a>";
}

} // namespace zsf
