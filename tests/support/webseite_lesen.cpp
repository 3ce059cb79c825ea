/*
 * Takes pages apart by plain text search rather than with an HTML parser, so it depends on how
 * they are written: tables open with a bare "<table>", links use double quotes, and rows and cells
 * have closing tags. TabellenLesen collects each cell as text and link; SeitentabellenLesen passes
 * on the texts and ZellverweiseLesen the links.
 */
#include "support/webseite_lesen.h"

#include <algorithm>

namespace zsf::test {
namespace {

std::string Aufloesen(std::string text) {
    const std::pair<const char*, const char*> referenzen[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#39;", "'"}, {"&amp;", "&"}};
    // "&amp;" has to come last: "&amp;lt;" then becomes "&lt;", while resolving it first would go
    // on to make "<" of it. Searching on from pos + 1 likewise keeps a new "&" from being resolved
    // again.
    for (const auto& [referenz, zeichen] : referenzen)
        for (auto pos = text.find(referenz); pos != std::string::npos;
             pos = text.find(referenz, pos + 1))
            text.replace(pos, std::string(referenz).size(), zeichen);
    return text;
}

// The cell's content: its text, and the target of the link that wraps it.
std::pair<std::string, std::string> Zellinhalt(std::string inhalt) {
    if (!inhalt.starts_with("<a href=\""))
        return {Aufloesen(inhalt), ""};
    const auto ende = inhalt.find("\">");
    // 9 is the length of the opening up to the quote. For <a href="a.html">SV Tell</a>, ende is
    // 15, the target is the 6 characters from 9, and the text starts at 17. The target keeps its
    // character references.
    auto ziel = inhalt.substr(9, ende - 9);
    inhalt = inhalt.substr(ende + 2, inhalt.rfind("</a>") - ende - 2);
    return {Aufloesen(inhalt), ziel};
}

// Rows of cells, each as its text and link.
using Zeilen = std::vector<std::vector<std::pair<std::string, std::string>>>;

// Every table of the page: whether it has a header, and its rows.
std::vector<std::pair<bool, Zeilen>> TabellenLesen(const std::string& html) {
    std::vector<std::pair<bool, Zeilen>> tabellen;
    for (auto pos = html.find("<table>"); pos != std::string::npos;
         pos = html.find("<table>", pos + 1)) {
        const auto ende = html.find("</table>", pos);
        auto& [kopf, zeilen] = tabellen.emplace_back();
        // When no further row is found, npos is not below ende and the loop stops.
        for (auto zeile = html.find("<tr", pos); zeile < ende;
             zeile = html.find("<tr", zeile + 1)) {
            const auto zeilenende = html.find("</tr>", zeile);
            // Only the first row can make a header, and a single <th in it is enough.
            if (zeilen.empty() && html.find("<th", zeile) < zeilenende)
                kopf = true;
            auto& zellen = zeilen.emplace_back();
            // Starting one past the row's own "<tr", the search for "<t" finds both td and th;
            // closing tags do not match because of their slash.
            for (auto z = html.find("<t", zeile + 1); z < zeilenende; z = html.find("<t", z + 1)) {
                const auto inhalt = html.find('>', z) + 1;
                const auto zellende = html.find("</t", inhalt);
                zellen.push_back(Zellinhalt(html.substr(inhalt, zellende - inhalt)));
                z = zellende;
            }
            zeile = zeilenende;
        }
    }
    return tabellen;
}

} // namespace

std::vector<std::vector<std::vector<std::string>>> ZellverweiseLesen(const std::string& html) {
    std::vector<std::vector<std::vector<std::string>>> verweise;
    for (const auto& [kopf, zeilen] : TabellenLesen(html)) {
        auto& tabelle = verweise.emplace_back();
        // The header row is left out, so the rows line up with Seitentabelle::zeilen; a cell
        // without a link gives an empty string and keeps its column.
        for (std::size_t z = kopf ? 1 : 0; z < zeilen.size(); ++z) {
            auto& zellen = tabelle.emplace_back();
            for (const auto& zelle : zeilen[z])
                zellen.push_back(zelle.second);
        }
    }
    return verweise;
}

std::vector<Seitentabelle> SeitentabellenLesen(const std::string& html) {
    std::vector<Seitentabelle> tabellen;
    for (const auto& [kopf, zeilen] : TabellenLesen(html)) {
        auto& tabelle = tabellen.emplace_back();
        for (std::size_t z = 0; z < zeilen.size(); ++z) {
            // Only the chosen branch is evaluated, so a header row adds no empty entry to zeilen.
            auto& zellen = z == 0 && kopf ? tabelle.kopf : tabelle.zeilen.emplace_back();
            for (const auto& zelle : zeilen[z])
                zellen.push_back(zelle.first);
        }
    }
    return tabellen;
}

std::string ElementText(const std::string& html, const std::string& tag) {
    const auto anfang = html.find("<" + tag + ">");
    if (anfang == std::string::npos)
        return {};
    // The 2 stands for the angle brackets, so the tag is found only without attributes.
    const auto inhalt = anfang + tag.size() + 2;
    return Aufloesen(html.substr(inhalt, html.find("</" + tag + ">", inhalt) - inhalt));
}

std::vector<std::string> Verweise(const std::string& html) {
    std::vector<std::string> verweise;
    for (auto pos = html.find("href=\""); pos != std::string::npos;
         pos = html.find("href=\"", pos + 1)) {
        const auto anfang = pos + 6;
        auto verweis = html.substr(anfang, html.find('"', anfang) - anfang);
        // Embedded data is no reference to another place; the others stay in page order,
        // duplicates included.
        if (!verweis.starts_with("data:"))
            verweise.push_back(std::move(verweis));
    }
    return verweise;
}

std::vector<std::string> Dateien(const std::filesystem::path& ordner) {
    std::vector<std::string> dateien;
    for (const auto& eintrag : std::filesystem::recursive_directory_iterator(ordner))
        if (!eintrag.is_directory())
            dateien.push_back(eintrag.path().lexically_relative(ordner).generic_string());
    // Directory iteration has no fixed order, so sorting makes the list comparable.
    std::sort(dateien.begin(), dateien.end());
    return dateien;
}

} // namespace zsf::test
