#pragma once

#include <string>

namespace zsf {

class AufzeichnendePlattform;
struct Programmzustand;

namespace test {

// What the user sees of the active tab: its listing, its clipboard text and its printout.
std::string Gezeigtes(Programmzustand& z, AufzeichnendePlattform& aufzeichnung);

} // namespace test
} // namespace zsf
