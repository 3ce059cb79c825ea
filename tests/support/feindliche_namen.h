#pragma once

#include "support/saisonbauer.h"

#include <filesystem>
#include <string>
#include <vector>

namespace zsf::test {

// ZweiVereineSaison with names that no output may pass on as they are: together they hold every
// byte 0x00-0xFF (each name a piece of them, the zero byte last so that no text that ends there
// loses the rest; the five bytes Windows-1252 leaves unassigned among them), markup ("<&>\"'",
// "]]>") and an escape sequence. Disciplines, clubs, shooters, the class (kFeindlicheKlasse) and
// the competition director are named so; round 2 is shot too.
void FeindlicheSaison(Saisonbauer& s);

// The name of the class of FeindlicheSaison (Windows-1252).
extern const std::string kFeindlicheKlasse;

// A district name for the results file, within its 29 bytes.
inline const std::string kFeindlicherGau = "Kreis\x1B]0;x\x07\x81\x8D\x8F\x90\x9D<&>";

// Parses each file with a real XML parser (python3's xml.dom.minidom): a line per file that is
// not well-formed XML with the parser's reason, or nothing when all are.
std::string XmlFehler(const std::vector<std::filesystem::path>& dateien);

} // namespace zsf::test
