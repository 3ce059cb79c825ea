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
        const auto kopf = OhneRand(liste.Columns[spalten[i]].Caption);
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

// The first columns of a table name their layout in the classes of the table's box, "r3" for
// column 3 aligned right, "z" centred, "n" hidden on a phone, "q" numbers that never wrap, which
// the rules of SpaltenCss apply to the column's cells; further columns, of which there are
// rarely any, carry it in every cell.
constexpr int kSpaltenMitRegeln = 40;

std::string Spaltenklassen(Ausrichtung a, bool neben, bool zahl, int nr) {
    std::string klassen;
    const std::string_view ausrichtung = Ausrichtungsklasse(a);
    for (const auto& [gilt, art] :
         {std::pair{!ausrichtung.empty(), ausrichtung}, std::pair{neben, std::string_view("n")},
          std::pair{zahl, std::string_view("q")}})
        if (gilt)
            klassen += " " + std::string(art) + std::to_string(nr);
    return klassen;
}

std::string Liste(const std::vector<std::pair<std::string, std::string>>& punkte) {
    std::string html;
    for (const auto& [ziel, text] : punkte)
        html += "<li>" + HtmlVerweis(ziel, text) + "</li>";
    return html;
}

// What search engines show under the page's title: the title, the season and the data date.
std::string Beschreibung(const Seitenrahmen& r) {
    std::string text = r.titel;
    if (!r.kopfzeile.empty() && r.kopfzeile != r.titel)
        text += Cp1252(" – ") + r.kopfzeile;
    if (!r.datenstand.empty())
        text += ", " + r.datenstand;
    return text;
}

} // namespace

std::string_view OhneRand(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    text.remove_suffix(text.size() - (text.find_last_not_of(' ') + 1));
    return text;
}

std::string HtmlText(std::string_view cp1252) {
    // Most texts of a site are plain: digits, letters and spaces, which stand as they are.
    if (std::all_of(cp1252.begin(), cp1252.end(), [](char c) {
            return c >= ' ' && c < '\x7F' && c != '&' && c != '<' && c != '>' && c != '"' &&
                   c != '\'';
        }))
        return std::string(cp1252);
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
    std::string kopf, spaltenklassen;
    std::vector<std::string> zellklassen;
    for (std::size_t i = 0; i < spalten.size(); ++i) {
        const auto& spalte = liste.Columns[spalten[i]];
        const bool zahl = Zahlenspalte(liste, spalten[i]);
        const int nr = static_cast<int>(i) + 1;
        // A column without a caption has no header: an empty header cell names nothing.
        const bool benannt = spalte.Caption.find_first_not_of(' ') != std::string::npos;
        std::string klassen;
        if (nr <= kSpaltenMitRegeln) {
            spaltenklassen += Spaltenklassen(spalte.Alignment, neben[i], zahl, nr);
            zellklassen.emplace_back("<td>");
        } else {
            klassen = Klassen(spalte.Alignment, neben[i], false);
            zellklassen.push_back("<td" + Klassen(spalte.Alignment, neben[i], zahl) + ">");
        }
        kopf += (benannt ? "<th scope=\"col\"" : "<td") + klassen + ">" + HtmlText(spalte.Caption) +
                (benannt ? "</th>" : "</td>");
    }
    std::string html = std::string("<div class=\"tabelle") +
                       (hauptspalten.empty() ? "" : " passend") + spaltenklassen +
                       // The box can scroll, so it takes the keyboard's focus for the arrow keys.
                       "\" tabindex=\"0\"><table>\n<thead><tr>" + kopf + "</tr></thead>\n<tbody>\n";
    for (const auto& zeile : liste.Items) {
        html += zeile.Fett ? "<tr class=\"fett\">" : "<tr>";
        for (std::size_t i = 0; i < spalten.size(); ++i) {
            const auto text = Zelltext(zeile, spalten[i]);
            const auto ziel = verweis && !text.empty() ? verweis(zeile, spalten[i]) : std::string();
            html += zellklassen[i];
            html += ziel.empty() ? HtmlText(text) : HtmlVerweis(ziel, text);
            html += "</td>";
        }
        html += "</tr>\n";
    }
    html += "</tbody>\n</table></div>\n";
    return html;
}

std::string SpaltenCss() {
    std::string rechts, mitte, zahl, neben;
    for (int nr = 1; nr <= kSpaltenMitRegeln; ++nr) {
        const auto n = std::to_string(nr);
        const auto zellen = " tr>:nth-child(" + n + ")";
        const auto trenner = nr == 1 ? "" : ",";
        rechts += trenner + (".r" + n) + zellen;
        mitte += trenner + (".z" + n) + zellen;
        neben += trenner + (".n" + n) + zellen;
        zahl += trenner + (".q" + n) + " td:nth-child(" + n + ")";
    }
    // After the rules of the page, whose wide screens give every cell but those of numbers room.
    return rechts + "{text-align:right}" + mitte + "{text-align:center}" + zahl +
           "{white-space:nowrap;min-width:0}@media screen and (max-width:47.99em){" + neben +
           "{display:none}}";
}

std::string HtmlKopf(const std::string& titel, const std::string& beschreibung,
                     const std::string& wurzel) {
    return "<!DOCTYPE html>\n<html lang=\"de\" xmlns=\"http://www.w3.org/1999/xhtml\">\n<head>\n"
           "<meta charset=\"utf-8\" />\n"
           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\" />\n"
           "<meta name=\"description\" content=\"" +
           HtmlText(beschreibung) +
           "\" />\n"
           // No icon of its own: without this the browser asks the server for one that is not
           // there.
           "<link rel=\"icon\" href=\"data:,\" />\n<title>" +
           HtmlText(titel) + "</title>\n<link rel=\"stylesheet\" href=\"" + wurzel + kStildatei +
           "\" />\n";
}

std::string HtmlSeite(const Seitenrahmen& r, const std::string& inhalt) {
    std::string html = HtmlKopf(r.titel, Beschreibung(r), r.wurzel) + "<script src=\"" + r.wurzel +
                       kSuchskript + "\" defer=\"defer\"></script>\n" + r.kopfverweise +
                       "</head>\n<body>\n<header class=\"kopf\">\n";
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

// Only the text is escaped. The target goes into the quoted attribute unchanged, so it must hold
// no character that needs escaping there.
std::string HtmlVerweis(const std::string& ziel, const std::string& text) {
    return "<a href=\"" + ziel + "\">" + HtmlText(text) + "</a>";
}

} // namespace zsf
