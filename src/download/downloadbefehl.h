#pragma once

#include "storage/dateibefehle.h"

namespace zsf {

struct Programmzustand;

// The "Download" command: the download dialog, then the outcome box. After a download that
// was imported (Erfolg) the window makes tab 0 active and refreshes itself; a cancelled or
// failed download (Abgebrochen) has already said what it had to say.
Befehlsausgang DownloadF21Click(Programmzustand& z);

} // namespace zsf
