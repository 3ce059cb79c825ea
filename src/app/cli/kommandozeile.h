#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace zsf {

// The command line `zsf`: runs one command and returns the exit status. `terminal` tells
// whether the output goes to a terminal.
int KommandozeileAusfuehren(const std::vector<std::string>& argumente, std::ostream& ausgabe,
                            std::ostream& fehler, bool terminal = false);

} // namespace zsf
