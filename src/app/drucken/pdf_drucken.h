#pragma once

#include "app/cli/kommandozeile.h"

namespace zsf {

// The print program's PDF writer: prints on A4 into the file through the Qt printer. Needs no
// display.
int PdfSchreiben(const std::filesystem::path& datei, const Ausgabe& ausgabe,
                 const std::function<void(Druckflaeche&)>& drucken);

} // namespace zsf
