/*
 * Cuts overlong texts inside the database by SQL built from column names, and keeps a side table
 * that records what was cut. A run drops the old record, then takes the tables in turn: one query
 * finds whether a table holds an overlong value, and only then is each of its columns noted and
 * updated. The record can afterwards be read back or dropped. Lengths are counted in bytes
 * throughout.
 */
#include "storage/textkuerzung.h"

#include "storage/datenbank.h"
#include "storage/tabellen.h"

namespace zsf {
namespace {

constexpr const char* kTabelle = "Zsfergebnisse_Gekuerzt";

// A column name of the file as an SQL identifier.
std::string Bezeichner(std::string_view name) {
    std::string bezeichner = "\"";
    for (const char c : name) {
        // A quote inside the name is doubled, so that it cannot end the identifier: a"b becomes
        // "a""b".
        if (c == '"')
            bezeichner += '"';
        bezeichner += c;
    }
    return bezeichner + '"';
}

// On a text, length() counts characters and stops at the first NUL; on a blob it counts all bytes.
std::string Bytelaenge(const std::string& spalte) {
    return "length(CAST(" + spalte + " AS BLOB))";
}

std::string ZuLang(const std::string& spalte) {
    return "(typeof(" + spalte + ") IN ('text','blob') AND " + Bytelaenge(spalte) + ">" +
           std::to_string(kLaengsterText) + ")";
}

// 199 bytes and the mark 85 make exactly 200, which ZuLang no longer matches, so a cut value is
// not cut again.
std::string Gekuerzt(const std::string& spalte) {
    return "substr(CAST(" + spalte + " AS BLOB),1," + std::to_string(kLaengsterText - 1) +
           ")||X'85'";
}

// The INSERT must come before the UPDATE: afterwards no row matches ZuLang and the original length
// is lost. The first failing statement ends the chain.
bool SpalteKuerzen(Datenbank& db, const std::string& tabelle, const std::string& spalte) {
    const std::string name = Bezeichner(spalte);
    return db.Ausfuehren(std::string("CREATE TABLE IF NOT EXISTS ") + kTabelle +
                         " (Tabelle TEXT, Spalte TEXT, Laenge INTEGER, Text TEXT);") &&
           db.Ausfuehren(std::string("INSERT INTO ") + kTabelle + " SELECT ?, ?, " +
                             Bytelaenge(name) + ", " + Gekuerzt(name) + " FROM " + tabelle +
                             " WHERE " + ZuLang(name) + ";",
                         nullptr, {tabelle, spalte}) &&
           db.Ausfuehren("UPDATE " + tabelle + " SET " + name + "=" + Gekuerzt(name) + " WHERE " +
                         ZuLang(name) + ";");
}

// Each table is read once to see whether it holds a longer text at all; only then column by
// column.
bool TabelleKuerzen(Datenbank& db, const std::string& tabelle) {
    std::vector<std::string> spalten;
    // Columns of numbers are read as numbers everywhere, whatever they hold; only the others
    // are looked at, which leaves out the large tables of results.
    if (!db.ZeilenDurchgehen("SELECT name FROM pragma_table_info(?) WHERE upper(type)<>'INTEGER';",
                             {tabelle},
                             [&](const Abfragezeile& z) { spalten.emplace_back(z.Text(0)); }))
        return false;
    // Without a column the WHERE clause below would be empty and the statement invalid.
    if (spalten.empty())
        return true;
    std::string irgendeine;
    for (const auto& spalte : spalten)
        irgendeine += (irgendeine.empty() ? "" : " OR ") + ZuLang(Bezeichner(spalte));
    bool gefunden = false;
    if (!db.ZeilenDurchgehen("SELECT 1 FROM " + tabelle + " WHERE " + irgendeine + " LIMIT 1;", {},
                             [&](const Abfragezeile&) { gefunden = true; }))
        return false;
    // Without a find the loop does not start, and the table of cuts is not created for this table.
    for (std::size_t i = 0; gefunden && i < spalten.size(); ++i)
        if (!SpalteKuerzen(db, tabelle, spalten[i]))
            return false;
    return true;
}

} // namespace

std::string TextBegrenzen(std::string text) {
    // A text of 200 bytes stays whole; one of 201 becomes 199 bytes and the mark.
    if (text.size() > kLaengsterText) {
        text.resize(kLaengsterText - 1);
        text += '\x85';
    }
    return text;
}

bool UeberlangeTexteKuerzen(Datenbank& db) {
    // The table of cuts exists only where there is one.
    if (!db.Ausfuehren(std::string("DROP TABLE IF EXISTS ") + kTabelle + ";"))
        return false;
    for (const auto& vorlage : kTabellen)
        if (!TabelleKuerzen(db, vorlage.name))
            return false;
    return true;
}

// Where nothing was cut the table is missing, the query fails and the list stays empty. The rowid
// gives the order in which the cuts were noted. Column names come from the file and may be
// overlong themselves, so they are bounded here too.
std::vector<GekuerzterText> GekuerzteTexte(const Datenbank& db) {
    std::vector<GekuerzterText> texte;
    db.ZeilenDurchgehen(
        std::string("SELECT Tabelle, substr(Spalte,1,") + std::to_string(kLaengsterText) +
            "), Laenge, substr(CAST(Text AS BLOB),1," + std::to_string(kLaengsterText) + ") FROM " +
            kTabelle + " ORDER BY rowid;",
        {}, [&](const Abfragezeile& z) {
            texte.push_back({std::string(z.Text(0)), std::string(z.Text(1)), z.Zahl(2),
                             std::string(z.Text(3))});
        });
    return texte;
}

void GekuerzteTexteVergessen(Datenbank& db) {
    SchreibenOhneMeldung(db, std::string("DROP TABLE IF EXISTS ") + kTabelle + ";");
}

} // namespace zsf
