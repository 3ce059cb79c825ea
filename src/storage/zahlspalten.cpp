#include "storage/zahlspalten.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>

namespace zsf {
namespace {

std::string Gross(std::string text) {
    for (auto& zeichen : text)
        zeichen = static_cast<char>(std::toupper(static_cast<unsigned char>(zeichen)));
    return text;
}

} // namespace

bool SpaltenGanzzahlig(const Datenbank& db, const char* tabelle,
                       std::initializer_list<const char*> spalten) {
    const auto info = db.Abfragen(std::string("PRAGMA table_info(") + tabelle + ");");
    for (const char* spalte : spalten) {
        bool ganzzahlig = false;
        for (int r = 0; r < info.Zeilen(); ++r)
            if (Gross(info.Text(r, 1)) == Gross(spalte))
                ganzzahlig = Gross(info.Text(r, 2)).find("INT") != std::string::npos;
        if (!ganzzahlig)
            return false;
    }
    return true;
}

std::optional<long long> Zahlwert(const Abfragezeile& zeile, int spalte, int typspalte) {
    const auto typ = zeile.Text(typspalte);
    if (typ == "integer")
        return zeile.Zahl(spalte);
    if (typ == "real") {
        const double wert = std::strtod(std::string(zeile.Text(spalte)).c_str(), nullptr);
        if (std::floor(wert) == wert && std::fabs(wert) < 9.0e18)
            return static_cast<long long>(wert);
    }
    return std::nullopt;
}

} // namespace zsf
