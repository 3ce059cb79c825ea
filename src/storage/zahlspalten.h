#pragma once

#include "storage/datenbank.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zsf {

// True when each of the named columns of the table has INTEGER affinity by its declared type,
// so that comparing it with a number means numeric equality.
bool SpaltenGanzzahlig(const Datenbank& db, const char* tabelle,
                       const std::vector<const char*>& spalten);

// The whole number a cell of such a column equals in `Feld=?` with a number as the text
// parameter: integers, and reals without a fraction. Texts, blobs and NULL equal no number.
std::optional<long long> Zahlwert(const Abfragezeile& zeile, int spalte);

// A pair of whole numbers as the key of a hash map.
using Zahlenpaar = std::pair<long long, long long>;
struct ZahlenpaarHash {
    std::size_t operator()(const Zahlenpaar& paar) const {
        return std::hash<long long>()(paar.first * 1000003 + paar.second);
    }
};

} // namespace zsf
