#pragma once

#include <array>
#include <string>

namespace zsf {

class Datenbank;

struct Tabellenvorlage {
    const char* name;
    const char* spalten; // "Nr INTEGER, Bezeichnung STRING, ..."
};

// The sixteen tables of the working database, in the order in which they are recreated.
extern const std::array<Tabellenvorlage, 16> kTabellen;

// "CREATE TABLE <name>(<spalten>)"
std::string CreateTableAnweisung(const Tabellenvorlage& tabelle);

// Drops and recreates all sixteen tables, leaving them empty. Reports nothing.
void TabellenNeuAnlegen(Datenbank& db);

} // namespace zsf
