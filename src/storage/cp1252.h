#pragma once

#include <string>
#include <string_view>

namespace zsf {

// Core texts are Windows-1252 bytes; these convert at the edges (terminal, Qt, file names).
// Characters without a Windows-1252 byte become '?'.
std::string Cp1252(std::string_view utf8);
std::string Utf8(std::string_view cp1252);

} // namespace zsf
