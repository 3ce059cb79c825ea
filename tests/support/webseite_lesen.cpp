#include "support/webseite_lesen.h"

#include <algorithm>

namespace zsf::test {
namespace {

std::string Aufloesen(std::string text) {
    const std::pair<const char*, const char*> referenzen[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#39;", "'"}, {"&amp;", "&"}};
    for (const auto& [referenz, zeichen] : referenzen)
        for (auto pos = text.find(referenz); pos != std::string::npos;
             pos = text.find(referenz, pos + 1))
            text.replace(pos, std::string(referenz).size(), zeichen);
    return text;
}

} // namespace

std::vector<Seitentabelle> SeitentabellenLesen(const std::string& html) {
    std::vector<Seitentabelle> tabellen;
    for (auto pos = html.find("<table>"); pos != std::string::npos;
         pos = html.find("<table>", pos + 1)) {
        const auto ende = html.find("</table>", pos);
        Seitentabelle tabelle;
        for (auto zeile = html.find("<tr", pos); zeile < ende;
             zeile = html.find("<tr", zeile + 1)) {
            const auto zeilenende = html.find("</tr>", zeile);
            std::vector<std::string> zellen;
            for (auto zelle = html.find("<t", zeile + 1); zelle < zeilenende;
                 zelle = html.find("<t", zelle + 1)) {
                const auto inhalt = html.find('>', zelle) + 1;
                const auto zellende = html.find("</t", inhalt);
                zellen.push_back(Aufloesen(html.substr(inhalt, zellende - inhalt)));
                zelle = zellende;
            }
            if (tabelle.kopf.empty() && tabelle.zeilen.empty() &&
                html.compare(zeile, 3, "<tr") == 0 && html.find("<th", zeile) < zeilenende)
                tabelle.kopf = std::move(zellen);
            else
                tabelle.zeilen.push_back(std::move(zellen));
            zeile = zeilenende;
        }
        tabellen.push_back(std::move(tabelle));
    }
    return tabellen;
}

std::string ElementText(const std::string& html, const std::string& tag) {
    const auto anfang = html.find("<" + tag + ">");
    if (anfang == std::string::npos)
        return {};
    const auto inhalt = anfang + tag.size() + 2;
    return Aufloesen(html.substr(inhalt, html.find("</" + tag + ">", inhalt) - inhalt));
}

std::vector<std::string> Verweise(const std::string& html) {
    std::vector<std::string> verweise;
    for (auto pos = html.find("href=\""); pos != std::string::npos;
         pos = html.find("href=\"", pos + 1)) {
        const auto anfang = pos + 6;
        auto verweis = html.substr(anfang, html.find('"', anfang) - anfang);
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
    std::sort(dateien.begin(), dateien.end());
    return dateien;
}

} // namespace zsf::test
