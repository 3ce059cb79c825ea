#pragma once

namespace zsf {

class Datenbank;

// The reason a results file's database is refused when SQLite cannot read it.
inline constexpr const char* kErgebnisdatenbankBeschaedigt =
    "Datenbank der Ergebnisdatei beschädigt";

// A results file holds plain tables, at most with indexes on their columns. Anything else in the
// schema would run code of the file on reading or on our writes: computed columns and module
// tables on every read, triggers, views, and indexes on expressions or on some of the rows on
// the purge. The reason to refuse the database's schema, or null; a schema that cannot be read
// is damaged.
const char* SchemaPruefen(const Datenbank& db);

} // namespace zsf
