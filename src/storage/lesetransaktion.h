#pragma once

#include "storage/datenbank.h"

namespace zsf {

// Brackets a series of reading queries in one transaction, so the database file is locked
// once for the whole series instead of once per query. The outcome is not examined: the
// queries run the same without it. Inside a bracket already open it does nothing.
class Lesetransaktion {
public:
    explicit Lesetransaktion(Datenbank& db) : db_(db), eigene_(!db.InTransaktion()) {
        if (eigene_)
            SchreibenOhneMeldung(db_, "BEGIN TRANSACTION;");
    }
    ~Lesetransaktion() {
        if (eigene_)
            SchreibenOhneMeldung(db_, "END TRANSACTION;");
    }
    Lesetransaktion(const Lesetransaktion&) = delete;
    Lesetransaktion& operator=(const Lesetransaktion&) = delete;

private:
    Datenbank& db_;
    bool eigene_;
};

} // namespace zsf
