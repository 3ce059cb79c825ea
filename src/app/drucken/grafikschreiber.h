#pragma once

#include "app/cli/kommandozeile.h"

namespace zsf {

// The print program's PDF writer: prints on A4 into the file through the Qt printer. Needs no
// display.
int PdfSchreiben(const std::filesystem::path& datei, const Ausgabe& ausgabe,
                 const std::function<void(Druckflaeche&)>& drucken);

// The print program's SVG writer: draws on a canvas of breite × hoehe pixels. Needs no display.
int SvgSchreiben(const std::filesystem::path& datei, const Ausgabe& ausgabe, int breite, int hoehe,
                 const std::function<void(Zeichenflaeche&)>& zeichnen);

} // namespace zsf
