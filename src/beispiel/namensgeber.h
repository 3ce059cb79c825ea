#pragma once

#include "beispiel/namenslisten.h"

#include <set>
#include <string>
#include <string_view>

namespace zsf {

class Zufall;

// Puts plausible fictional names together from the word lists (Windows-1252 texts).
class Namensgeber {
public:
    explicit Namensgeber(Zufall& zufall);

    std::string Ortsname();
    // Never the same name twice for one name builder.
    std::string Vereinsname();
    // "Nachname, Vorname"
    std::string Schuetzenname(bool weiblich);
    // "Vorname Nachname"
    std::string Personenname();
    std::string Anschrift(); // "Lindenstraße 12"

private:
    Zufall& zufall_;
    Namenslisten listen_;
    std::set<std::string> vereinsnamen_;
};

// Lower-case ASCII for mail addresses: umlauts as ae, oe, ue, ß as ss, blanks as `leerzeichen`.
std::string AsciiUmschrift(std::string_view cp1252, char leerzeichen);

} // namespace zsf
