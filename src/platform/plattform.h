#pragma once

#include "platform/dateidialoge.h"
#include "platform/mauszeiger.h"
#include "platform/meldungen.h"

namespace zsf {

// The seams through which the core reaches the platform.
struct Plattform {
    Meldungen& meldungen;
    Mauszeiger& mauszeiger;
    Dateidialoge& dateidialoge;
};

} // namespace zsf
