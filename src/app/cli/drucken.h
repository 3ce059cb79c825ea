#pragma once

namespace zsf {

struct Aufruf;
struct Ausgabe;

// `zsf drucken [Auswahl] --pdf DATEI.pdf`: makes the selection as `zsf ansicht` does and prints
// the active tab as "Drucken F6" does, on A4 into a PDF file. Needs no display.
int DruckenBefehl(const Aufruf& aufruf, const Ausgabe& ausgabe);

} // namespace zsf
