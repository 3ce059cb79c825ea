#pragma once

#include "app/cli/befehle.h"

namespace zsf {

// `zsf pruefen [DATEI.zsf]`: the plausibility findings of the working database or of a results
// file (read, not imported), one a line; exit status 3 when one of them is an error.
int PruefenBefehl(const Aufruf& aufruf, const Ausgabe& ausgabe);

} // namespace zsf
