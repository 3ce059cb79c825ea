#pragma once

#include "app/cli/befehle.h"

namespace zsf {

// `zsf bericht [--disziplin N] [--durchgang R]`: the report of a round, by default of the
// selected discipline's latest round with results.
int BerichtBefehl(const Aufruf& aufruf, const Ausgabe& ausgabe);

} // namespace zsf
