#pragma once

#include <cstddef>
#include <string>

namespace zsf {

// The text followed by blanks up to `breite` characters; a text of that length or more stays
// as it is. Lengths count Windows-1252 bytes, one per character.
std::string Aufgefuellt(const std::string& text, std::size_t breite);

} // namespace zsf
