/*
 * Wires the command line's replacements for boxes, cursor, dialogs and clipboard into one
 * Plattform, and prints message boxes as text. Only references and pointers are kept, so both
 * streams and a client passed in must outlive the object.
 */
#include "platform/kopflose_plattform.h"

#include "storage/cp1252.h"
#include "storage/steuerzeichen.h"

#include <ostream>

namespace zsf {

KopflosePlattform::KopflosePlattform(std::ostream& ausgabe, std::ostream& fehler)
    : KopflosePlattform(ausgabe, fehler, keinHttp_) {}

KopflosePlattform::KopflosePlattform(std::ostream& ausgabe, std::ostream& fehler, HttpKlient& http)
    : dialoge_(fehler), plattform_{meldungen_, zeiger_, dateien_, drucken_,
                                   ablage_,    http,    dialoge_} {
    meldungen_.dialoge = &dialoge_;
    meldungen_.ausgabe = &ausgabe;
    meldungen_.fehler = &fehler;
}

Meldungsantwort KopflosePlattform::KopfloseMeldungen::BoxZeigen(const std::string& text,
                                                                const std::string& grund,
                                                                const std::string& titel,
                                                                Meldungssymbol symbol,
                                                                Meldungsknoepfe knoepfe) {
    if (knoepfe == Meldungsknoepfe::OkAbbrechen)
        return Meldungsantwort::Ok; // a script has already decided
    // The title alone is enough: a box titled "Fehler" with the symbol Warnung still goes to the
    // error stream.
    const bool istFehler = symbol == Meldungssymbol::Fehler || titel == "Fehler";
    std::ostream& ziel = istFehler ? *fehler : *ausgabe;
    // Closed for either target, since both streams may end on the same terminal.
    dialoge->ZeileAbschliessen();
    ziel << C1SteuerzeichenErsetzen(Utf8(text));
    // Empty text still prints one line break; testing for it first keeps back() off an empty
    // string.
    if (text.empty() || text.back() != '\n')
        ziel << '\n';
    if (!grund.empty())
        ziel << C1SteuerzeichenErsetzen(Utf8(grund)) << '\n';
    ziel.flush();
    return Meldungsantwort::Ok;
}

} // namespace zsf
