#pragma once

#include "platform/kopflose_plattform.h"
#include "storage/lesetransaktion.h"
#include "zustand/programmzustand.h"

#include <memory>
#include <optional>
#include <sstream>
#include <vector>

namespace zsf {

// What builds parts of the site on a thread beside the caller's: a program state and connection
// of its own to the same file, in a read transaction. Its boxes go nowhere: a view that would
// show one shows its list all the same.
struct Webseitenhelfer {
    std::ostringstream ausgabe, fehler;
    KopflosePlattform plattform{ausgabe, fehler};
    Programmzustand z{plattform.plattform()};
    std::optional<Lesetransaktion> transaktion;
};

// As many helpers as the machine has cores to spare, up to `hoechstens` and at most nine; fewer
// when no further connection reads the file of `z` (an import has replaced it meanwhile) and
// none where SQLite cannot serve threads.
std::vector<std::unique_ptr<Webseitenhelfer>> WebseitenhelferOeffnen(const Programmzustand& z,
                                                                     int hoechstens);

} // namespace zsf
