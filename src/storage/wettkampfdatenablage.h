#pragma once

#include "storage/stammdaten.h"

#include <optional>

namespace zsf {

class Datenbank;

// The competition record of the last import also travels inside the working database, so that
// database and record cannot part: whoever finds the database finds the record that belongs to
// it, even when the program was killed before it wrote its configuration.

// Stores the record in the database (replacing one stored before); false when that fails.
bool WettkampfdatenAblegen(Datenbank& db, const _wettkampfdaten& wettkampfdaten);

// The record stored in the database, if it holds one.
std::optional<_wettkampfdaten> AbgelegteWettkampfdaten(const Datenbank& db);

// Removes a stored record: the configuration's record is in force again.
void AbgelegteWettkampfdatenLoeschen(Datenbank& db);

// Takes a record as an import does: the record and the district name it carries.
void WettkampfdatenUebernehmen(_stammdaten& stammdaten, const _wettkampfdaten& wettkampfdaten);

} // namespace zsf
