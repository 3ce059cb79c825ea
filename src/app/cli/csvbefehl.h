#pragma once

namespace zsf {

struct Aufruf;
struct Ausgabe;

// `zsf csv [Auswahl] [--datei DATEI.csv]`: makes the selection as `zsf ansicht` does and writes
// the lists of the active tab as CSV, byte for byte as "Datei > Exportieren > Tabelle (CSV)..."
// writes them: to standard output, or whole into the file.
int CsvBefehl(const Aufruf& aufruf, const Ausgabe& ausgabe);

} // namespace zsf
