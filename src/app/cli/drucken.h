#pragma once

#include "app/cli/kommandozeile.h"

#include <string>
#include <vector>

namespace zsf {

struct Ausgabe;

// The program that prints, beside `zsf`: `zsf drucken` runs in it, so that `zsf` itself loads
// no Qt.
inline constexpr const char* kDruckprogramm = "zsf-drucken";

// `zsf drucken`: hands the whole command line to the print program, in the same working
// directory with the same output; returns its exit status. On Linux the print program takes
// the place of this process and this returns only when it cannot be started.
int DruckprogrammStarten(const std::vector<std::string>& argumente, const Ausgabe& ausgabe);

// `zsf drucken [Auswahl] --pdf DATEI.pdf`: makes the selection as `zsf ansicht` does and prints
// the active tab as "Drucken F6" does into the PDF file.
int DruckenBefehl(const Aufruf& aufruf, const Ausgabe& ausgabe, const Grafikschreiber& grafik);

} // namespace zsf
