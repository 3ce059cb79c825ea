#pragma once

#include <string>

namespace zsf {

enum class Meldungssymbol { Keins, Information, Fehler, Warnung, Frage };
enum class Meldungsknoepfe { Ok, OkAbbrechen };
enum class Meldungsantwort { Ok, Abbrechen };

// Modal message box. Texts and titles are Windows-1252 bytes.
class Meldungen {
public:
    virtual ~Meldungen() = default;
    virtual Meldungsantwort Zeigen(const std::string& text, const std::string& titel,
                                   Meldungssymbol symbol, Meldungsknoepfe knoepfe) = 0;
};

} // namespace zsf
