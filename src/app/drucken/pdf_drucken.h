#pragma once

namespace zsf {

struct Aufruf;
struct Ausgabe;

// `zsf drucken [Auswahl] --pdf DATEI.pdf` in the print program: makes the selection as
// `zsf ansicht` does and prints the active tab as "Drucken F6" does, on A4 into a PDF file,
// through the Qt printer. Needs no display.
int PdfDruckenBefehl(const Aufruf& aufruf, const Ausgabe& ausgabe);

} // namespace zsf
