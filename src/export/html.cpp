#include "export/html.h"

#include "export/webseite_diagramme.h"
#include "storage/cp1252.h"
#include "storage/steuerzeichen.h"
#include "views/gezeigte_listen.h"

namespace zsf {
namespace {

const char* Ausrichtungsklasse(Ausrichtung a) {
    switch (a) {
    case Ausrichtung::Zentriert:
        return " class=\"z\"";
    case Ausrichtung::Rechts:
        return " class=\"r\"";
    case Ausrichtung::Links:
        break;
    }
    return "";
}

constexpr const char* kStil =
    ":root{color-scheme:light dark}"
    "body{font-family:\"Liberation Serif\",\"Times New Roman\",serif;margin:1em;"
    "background:#fff;color:#111}"
    "header p{margin:.2em 0}"
    "nav{margin:.5em 0 1em}nav a{margin-right:1em}"
    "h1{font-size:1.4em}h2{font-size:1.15em}"
    ".tabelle{overflow-x:auto;margin:0 0 1.5em}"
    "table{border-collapse:collapse;white-space:nowrap}"
    "th,td{border:1px solid #999;padding:.15em .5em;text-align:left}"
    "th{background:#ccc}"
    "tbody tr:nth-child(odd){background:#e0e0e0}"
    "tbody tr:nth-child(even){background:#f0f0f0}"
    "tr.fett{font-weight:bold}"
    ".z{text-align:center}.r{text-align:right}"
    "footer{margin-top:1em;font-size:.9em}"
    ".diagramm{margin:0 0 1.5em}.diagramm svg{max-width:100%;height:auto}"
    "@media (prefers-color-scheme:dark){body{background:#121212;color:#eee}a{color:#8cf}"
    "th{background:#333}th,td{border-color:#555}"
    "tbody tr:nth-child(odd){background:#1e1e1e}tbody tr:nth-child(even){background:#282828}}"
    "@media print{nav{display:none}body{margin:0;background:#fff;color:#000}"
    ".tabelle{overflow:visible}tbody tr:nth-child(n){background:none}th{background:none}}";

// The style sheet with the charts' colours: light, dark on dark pages, light when printed.
const std::string& Stil() {
    static const std::string stil = std::string(kStil) + ":root{" + DiagrammfarbenCss(false) +
                                    "}@media (prefers-color-scheme:dark){:root{" +
                                    DiagrammfarbenCss(true) + "}}@media print{:root{" +
                                    DiagrammfarbenCss(false) + "}}";
    return stil;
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

std::string HtmlTabelle(const ListView& liste) {
    const auto spalten = GezeigteSpalten(liste);
    std::string html = "<div class=\"tabelle\"><table>\n<thead><tr>";
    for (const auto s : spalten)
        html += std::string("<th scope=\"col\"") + Ausrichtungsklasse(liste.Columns[s].Alignment) +
                ">" + HtmlText(liste.Columns[s].Caption) + "</th>";
    html += "</tr></thead>\n<tbody>\n";
    for (const auto& zeile : liste.Items) {
        html += zeile.Fett ? "<tr class=\"fett\">" : "<tr>";
        for (const auto s : spalten)
            html += std::string("<td") + Ausrichtungsklasse(liste.Columns[s].Alignment) + ">" +
                    HtmlText(Zelltext(zeile, s)) + "</td>";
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
        HtmlText(r.titel) + "</title>\n<style>" + Stil() + "</style>\n</head>\n<body>\n<header>\n";
    if (!r.kopfzeile.empty())
        html += "<p><strong>" + HtmlText(r.kopfzeile) + "</strong></p>\n";
    if (!r.leiterzeile.empty())
        html += "<p>" + HtmlText(r.leiterzeile) + "</p>\n";
    html += "</header>\n<nav>" + HtmlVerweis(r.startseite, Cp1252("Übersicht"));
    if (!r.disziplinseite.empty())
        html += HtmlVerweis(r.disziplinseite, r.disziplinname);
    html += "</nav>\n<main>\n<h1>" + HtmlText(r.titel) + "</h1>\n" + inhalt +
            "</main>\n<footer><p>" + HtmlText(r.datenstand) + "</p></footer>\n</body>\n</html>\n";
    return html;
}

std::string HtmlVerweis(const std::string& ziel, const std::string& text) {
    return "<a href=\"" + ziel + "\">" + HtmlText(text) + "</a>";
}

} // namespace zsf
