#pragma once

#include "app/cli/befehle.h"

namespace zsf {

// `zsf verlauf [--disziplin N] --klasse NAME --text`: the numbers of a class's table course,
// round by round.
int VerlaufBefehl(const Aufruf& aufruf, const Ausgabe& ausgabe);

} // namespace zsf
