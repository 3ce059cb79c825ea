#pragma once

#include <string>
#include <string_view>

namespace zsf {

// A Windows-1252 text as it is compared when searching: lower case, letters without their
// accents ("Müller" and "muller" both become "muller"), ß as "ss", Æ and Œ as two letters.
std::string Suchform(std::string_view cp1252);

} // namespace zsf
