#pragma once

#include "platform/plattform.h"
#include "storage/datenbank.h"
#include "storage/intdat.h"
#include "storage/stammdaten.h"

namespace zsf {

// Everything one run holds: its records, the working database connection, the result
// containers of the standings engine and the platform seams. The program entry creates one;
// tests create as many as they like.
struct Programmzustand {
    explicit Programmzustand(Plattform& p) : plattform(p) {}

    Plattform& plattform;
    _zsfl_intdat zsfl_intdat{};
    _stammdaten stammdaten{};
    Datenbank db;
};

} // namespace zsf
