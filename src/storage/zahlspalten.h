#pragma once

#include "storage/datenbank.h"

#include <initializer_list>
#include <optional>

namespace zsf {

// True when each of the named columns of the table has INTEGER affinity by its declared type,
// so that comparing it with a number means numeric equality.
bool SpaltenGanzzahlig(const Datenbank& db, const char* tabelle,
                       std::initializer_list<const char*> spalten);

// The whole number a cell of such a column equals in `Feld=?` with a number as the text
// parameter: integers, and reals without a fraction. Texts, blobs and NULL equal no number.
// `typspalte` holds the cell's typeof().
std::optional<long long> Zahlwert(const Abfragezeile& zeile, int spalte, int typspalte);

} // namespace zsf
