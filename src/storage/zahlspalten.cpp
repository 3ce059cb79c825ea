/*
 * Decides from the declared column types whether a column compares as a number, and reads whole
 * numbers out of cells that may hold integers or reals. The type check follows SQLite's rule that
 * a declared type containing "INT" gives integer affinity, so BIGINT passes as well.
 */
#include "storage/zahlspalten.h"

#include <cctype>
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
    // Each row of table_info describes one column: field 1 is its name, field 2 its declared type.
    const auto info = db.Abfragen(std::string("PRAGMA table_info(") + tabelle + ");");
    for (const char* spalte : spalten) {
        // Stays false for a column the table does not have, so a missing column makes the whole
        // answer false.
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
    case Zellart::Kommazahl:
        return GanzerWert(zeile.Kommazahl(spalte));
    default:
        return std::nullopt;
    }
}

} // namespace zsf
