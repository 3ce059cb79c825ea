#pragma once

#include <string>
#include <vector>

namespace zsf {

class Druckflaeche;
struct Programmzustand;

// The lines of a text, without their "\r\n" or "\n".
std::vector<std::string> TextZeilen(const std::string& text);

// Prints a plain text (Windows-1252, lines ending in "\r\n") in portrait, line by line, under
// the title line and above the footer of the discipline, on as many pages as it needs, each
// numbered "Blatt n von m". `titel` names the print job.
void TextDrucken(const Programmzustand& z, Druckflaeche& d, const std::string& titel, int disznr,
                 const std::string& text);

} // namespace zsf
