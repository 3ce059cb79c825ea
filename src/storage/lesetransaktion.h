#pragma once

#include "storage/datenbank.h"

namespace zsf {

// Brackets a series of reading queries in one transaction, so the database file is locked
// once for the whole series instead of once per query. The outcome is not examined: the
// queries run the same without it.
class Lesetransaktion {
public:
    explicit Lesetransaktion(Datenbank& db) : db_(db) {
        SchreibenOhneMeldung(db_, "BEGIN TRANSACTION;");
    }
    ~Lesetransaktion() { SchreibenOhneMeldung(db_, "END TRANSACTION;"); }
    Lesetransaktion(const Lesetransaktion&) = delete;
    Lesetransaktion& operator=(const Lesetransaktion&) = delete;

private:
    Datenbank& db_;
};

} // namespace zsf
