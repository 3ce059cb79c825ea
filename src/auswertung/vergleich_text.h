#pragma once

#include <string>

namespace zsf {

struct Vergleich;

// The changes as text, lines ending in "\r\n": the district name (Windows-1252, as stored), the
// data dates, then per discipline and class one line per change, "Keine Änderungen." when there
// is none, or only the sentence why nothing could be compared. In UTF-8 with the arrows → ↑ ↓,
// or in Windows-1252 with "->", "^" and "v" in their place.
std::string VergleichText(const Vergleich& v, const std::string& gauname, bool utf8);

// The headings of that text (UTF-8): of a discipline ("Zielstaffel", designation and season;
// "Schützen" for the changes of no discipline) and of a class.
std::string DisziplinUeberschrift(const Vergleich& v, int disznr);
std::string KlassenUeberschrift(const Vergleich& v, int disznr, int mklnr);

// One change as a line of that text (UTF-8, without line end).
struct Aenderung;
std::string AenderungZeile(const Aenderung& a);

} // namespace zsf
