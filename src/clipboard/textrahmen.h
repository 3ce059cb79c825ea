#pragma once

#include <string>

namespace zsf {

struct Programmzustand;

// The competition director of a discipline, as the footer line names him.
struct Wettkampfleiterangaben {
    std::string name;
    std::string fax;
    std::string mail;
};

// Starts the clipboard text anew with the district name and the line "Zielstaffel", the
// discipline's designation and its season, and returns the discipline's competition director.
// The club results text asks for the director with a statement that ends in a blank.
Wettkampfleiterangaben Textkopf(Programmzustand& z, int disznr,
                                bool leiterabfrageMitLeerzeichen = false);

// Appends the footer line naming the competition director.
void Textfuss(Programmzustand& z, const Wettkampfleiterangaben& leiter);

} // namespace zsf
