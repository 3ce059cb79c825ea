#pragma once

#include "app/cli/befehle.h"

namespace zsf {

// `zsf suche BEGRIFF...`: every shooter the search finds, one per line as pass number, name and
// club, tab-separated.
int SucheBefehl(const Aufruf& aufruf, const Ausgabe& ausgabe);

} // namespace zsf
