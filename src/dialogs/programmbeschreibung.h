#pragma once

#include <string>

namespace zsf {

// The program description at the top of the information dialog, Windows-1252 lines ending
// with CR LF (the last one without).
std::string Programmbeschreibung();

} // namespace zsf
