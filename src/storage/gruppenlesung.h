#pragma once

#include "storage/datenbank.h"
#include "storage/schluesseltabelle.h"
#include "storage/zahlspalten.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace zsf {

// A query asked again and again for one group of rows: those whose key columns (INTEGER
// affinity) equal up to three numbers, maybe ordered by one column, maybe DISTINCT.
struct Gruppenabfrage {
    // Reads the rows of every group at once, in the order of the table: first the columns the
    // query of one group returns, then its key columns.
    std::string alle;
    std::vector<std::string> parameter;
    const char* tabelle;
    std::vector<const char*> schluesselspalten; // one to three
    int spalten;                                // columns the query of one group returns
    int sortierspalte; // among those, the one it orders by; -1: rows come in table order
    bool absteigend;
    bool unterschieden; // SELECT DISTINCT
};

// Hands out the rows of each group exactly as the query of that group returns them. While the
// database keeps lookups, every group is read at the first call and shared out by the
// comparisons of the group's query: a row DISTINCT takes for one before is left out, the rest
// are put in the order of the sort column, ties in the order of the table. Otherwise, or when
// the rows cannot be read so (a sort value that is no whole number among them), each group is
// asked for on its own.
class Gruppenlesung {
public:
    using Einzeln = std::function<Abfrageergebnis(const Gruppenschluessel&)>;
    Gruppenlesung(const Datenbank& db, Gruppenabfrage abfrage, Einzeln einzeln)
        : db_(db), abfrage_(std::move(abfrage)), einzeln_(std::move(einzeln)) {}

    // Numbers beyond the key columns are not looked at.
    Abfrageergebnis Fuer(long long erster, long long zweiter = 0, long long dritter = 0);

private:
    bool AlleLesen();

    const Datenbank& db_;
    Gruppenabfrage abfrage_;
    Einzeln einzeln_;
    // Where each group's rows stand in `zeilen_`, as the group's query returns them.
    struct Bereich {
        std::uint32_t anfang;
        std::uint32_t anzahl;
    };
    Abfrageergebnis zeilen_;
    Schluesseltabelle nummern_;
    std::vector<Bereich> bereiche_; // by group number
    bool alleGelesen_ = false;
    bool gelesen_ = false;
};

} // namespace zsf
