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

    // `grund` says why, where the text itself does not (the file and what is wrong with it, the
    // server's answer); it is shown beneath the text. Empty for none.
    Meldungsantwort Zeigen(const std::string& text, const std::string& titel, Meldungssymbol symbol,
                           Meldungsknoepfe knoepfe, const std::string& grund = {}) {
        return BoxZeigen(text, grund, titel, symbol, knoepfe);
    }

protected:
    virtual Meldungsantwort BoxZeigen(const std::string& text, const std::string& grund,
                                      const std::string& titel, Meldungssymbol symbol,
                                      Meldungsknoepfe knoepfe) = 0;
};

} // namespace zsf
