#pragma once

#include "views/steuerelemente.h"

#include <cstdint>
#include <string>

namespace zsf {

// A ring value in tenths of a ring: with the tenths flag on `mitZehnteln` of the value times
// 0.1, otherwise `ganz` of the whole rings (integer division by 10).
std::string Ringtext(int zehntelflag, int zehntel, const char* mitZehnteln, const char* ganz);
// The same for a value held as a float; without tenths it is first cut to an integer.
std::string Ringtext(int zehntelflag, float zehntel, const char* mitZehnteln, const char* ganz);

// The place of a ranked row: its position with "%4d", empty on a row tied with the one before.
std::string Platztext(int position, bool gleichWieVorher);

// The text of the selected entry, empty when none is selected.
std::string AuswahlText(const ComboBox& auswahl);

// Refills a selector with the numbers "1" to `bis` and returns the number of entries.
int ZahlenauswahlFuellen(ComboBox& auswahl, std::int64_t bis);

} // namespace zsf
