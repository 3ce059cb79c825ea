#pragma once

#include "app/cli/befehle.h"

namespace zsf {

// zsf download [URL]: downloads and imports the results file as the menu command "Download"
// does, from the given address or else from the configured one, with a progress bar on the
// error stream. A given address is used for this download only. Ctrl-C cancels.
int DownloadBefehl(const Aufruf& aufruf, const Ausgabe& ausgabe);

} // namespace zsf
