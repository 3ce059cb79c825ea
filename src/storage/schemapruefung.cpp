/*
 * Runs a fixed list of counting queries over the schema of an opened database and turns the first
 * hit into the reason for refusal. A null result means that every query ran and counted zero.
 */
#include "storage/schemapruefung.h"

#include "storage/datenbank.h"

namespace zsf {
namespace {

constexpr const char* kUnzulaessigeTabellen =
    "Datenbank der Ergebnisdatei enthält unzulässige Tabellen";
constexpr const char* kUnzulaessigeIndizes =
    "Datenbank der Ergebnisdatei enthält unzulässige Indizes";

// Each query counts what it finds.
struct Schemapruefung {
    const char* sql;
    const char* grund;
};
// The order decides the reason given: a view would also match the third query, so the second one
// names it first. There, hidden 2 and 3 mark generated columns, and cid -2 marks an index on an
// expression.
constexpr Schemapruefung kSchemapruefungen[] = {
    {"SELECT count(*) FROM sqlite_master WHERE type='trigger';",
     "Datenbank der Ergebnisdatei enthält Trigger"},
    {"SELECT count(*) FROM pragma_table_list WHERE schema='main' AND type='view';",
     "Datenbank der Ergebnisdatei enthält Sichten"},
    {"SELECT count(*) FROM pragma_table_list WHERE schema='main' AND type<>'table';",
     kUnzulaessigeTabellen},
    {"SELECT count(*) FROM pragma_table_list AS t, pragma_table_xinfo(t.name) AS s WHERE "
     "t.schema='main' AND s.hidden IN (2, 3);",
     kUnzulaessigeTabellen},
    {"SELECT count(*) FROM pragma_table_list AS t, pragma_index_list(t.name) AS i WHERE "
     "t.schema='main' AND i.partial;",
     kUnzulaessigeIndizes},
    {"SELECT count(*) FROM pragma_table_list AS t, pragma_index_list(t.name) AS i, "
     "pragma_index_xinfo(i.name) AS s WHERE t.schema='main' AND s.cid=-2;",
     kUnzulaessigeIndizes},
};

} // namespace

const char* SchemaPruefen(const Datenbank& db) {
    for (const auto& pruefung : kSchemapruefungen) {
        const auto gefunden = db.Abfragen(pruefung.sql);
        // A count yields exactly one row even when it finds nothing, so any other number means the
        // query itself failed.
        if (gefunden.Zeilen() != 1)
            return kErgebnisdatenbankBeschaedigt;
        if (gefunden.Zahl(0, 0) != 0)
            return pruefung.grund;
    }
    return nullptr;
}

} // namespace zsf
