#pragma once

#include <string>
#include <vector>

namespace zsf {

// The word stock of the demo season's names, as Windows-1252 texts.
struct Namenslisten {
    std::vector<std::string> nachnamen;
    std::vector<std::string> vornamenMaennlich;
    std::vector<std::string> vornamenWeiblich;
    std::vector<std::string> ortsanfaenge;    // "Mühl", "Öhr", ...
    std::vector<std::string> ortsendungen;    // "bach", "ingen", ...
    std::vector<std::string> vereinsarten;    // "SV", "Schützengilde", ...
    std::vector<std::string> vereinsbeinamen; // "Tell", "Edelweiß", ...
    std::vector<std::string> strassen;
};

Namenslisten NamenslistenLaden();

} // namespace zsf
