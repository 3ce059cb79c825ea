#pragma once

#include "app/cli/befehle.h"

namespace zsf {

// `zsf vergleich [ALT.zsf NEU.zsf]`: what changed from the working database's comparison base
// to the working database, or from one results file to another (read, not imported).
int VergleichBefehl(const Aufruf& aufruf, const Ausgabe& ausgabe);

} // namespace zsf
