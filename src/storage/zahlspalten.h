#pragma once

#include "storage/datenbank.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zsf {

// True when each of the named columns of the table has INTEGER affinity by its declared type,
// so that comparing it with a number means numeric equality.
bool SpaltenGanzzahlig(const Datenbank& db, const char* tabelle,
                       const std::vector<const char*>& spalten);

// The whole number a cell of such a column equals in `Feld=?` with a number as the text
// parameter: integers, and reals without a fraction. Texts, blobs and NULL equal no number.
std::optional<long long> Zahlwert(const Abfragezeile& zeile, int spalte);

// Up to three whole numbers as the key of a group; unused places hold 0.
using Gruppenschluessel = std::array<long long, 3>;

} // namespace zsf
