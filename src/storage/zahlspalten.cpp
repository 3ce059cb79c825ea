#include "storage/zahlspalten.h"

#include "storage/sprintf.h"

#include <cctype>
#include <cmath>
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
                       const std::vector<const char*>& spalten) {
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

std::optional<long long> Zahlwert(const Abfragezeile& zeile, int spalte) {
    switch (zeile.Art(spalte)) {
    case Zellart::Ganzzahl:
        return zeile.Ganzzahl(spalte);
    case Zellart::Kommazahl: {
        const double wert = zeile.Kommazahl(spalte);
        if (std::floor(wert) == wert && std::fabs(wert) < 9.0e18)
            return static_cast<long long>(wert);
        return std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

namespace {

std::string Bytes(long long zahl) {
    return std::string(reinterpret_cast<const char*>(&zahl), sizeof zahl);
}

std::string Vergleichswert(const Abfragezeile& zeile, int spalte) {
    if (const auto zahl = Zahlwert(zeile, spalte))
        return 'n' + Bytes(*zahl);
    switch (zeile.Art(spalte)) {
    case Zellart::Kommazahl:
        return Sprintf("r%a", zeile.Kommazahl(spalte));
    case Zellart::Null:
        return "-";
    default: {
        const char art = zeile.Art(spalte) == Zellart::Blob ? 'b' : 't';
        const auto text = zeile.Text(spalte);
        return Sprintf("%c%zu:", art, text.size()) + std::string(text);
    }
    }
}

} // namespace

std::string Unterscheidungsschluessel(const Abfragezeile& zeile, const std::vector<int>& spalten) {
    std::string schluessel;
    for (const int spalte : spalten)
        schluessel += Vergleichswert(zeile, spalte) + "|";
    return schluessel;
}

} // namespace zsf
