/*
 * Draws words from the lists and joins them to names. All draws come from one shared generator, so
 * the order of calls is part of the result. Names stay in Windows-1252 until AsciiUmschrift
 * reduces them to ASCII. Only club names are remembered; places, persons and addresses may repeat.
 */
#include "beispiel/namensgeber.h"

#include "beispiel/zufall.h"

#include <cctype>

namespace zsf {

Namensgeber::Namensgeber(Zufall& zufall) : zufall_(zufall), listen_(NamenslistenLaden()) {}

// Each draw is a statement of its own: the operands of + may be evaluated in any order, and
// the same seed must give the same names with every compiler.

std::string Namensgeber::Ortsname() {
    std::string name = zufall_.Auswahl(listen_.ortsanfaenge);
    return name + zufall_.Auswahl(listen_.ortsendungen);
}

std::string Namensgeber::Vereinsname() {
    // A name already given out is dropped and drawn afresh, so the loop ends only while unused
    // names remain. With both optional parts a name reads like "SV Tell Mühlbach 1902".
    for (;;) {
        std::string name = zufall_.Auswahl(listen_.vereinsarten);
        const auto anhaengen = [&name](const std::string& teil) {
            name += ' ';
            name += teil;
        };
        if (zufall_.Prozent(35))
            anhaengen(zufall_.Auswahl(listen_.vereinsbeinamen));
        anhaengen(Ortsname());
        if (zufall_.Prozent(20))
            anhaengen(std::to_string(zufall_.Zwischen(1848, 1979)));
        if (vereinsnamen_.insert(name).second)
            return name;
    }
}

std::string Namensgeber::Schuetzenname(bool weiblich) {
    const auto& vornamen = weiblich ? listen_.vornamenWeiblich : listen_.vornamenMaennlich;
    std::string name = zufall_.Auswahl(listen_.nachnamen);
    return name + ", " + zufall_.Auswahl(vornamen);
}

std::string Namensgeber::Personenname() {
    const auto& vornamen =
        zufall_.Prozent(50) ? listen_.vornamenWeiblich : listen_.vornamenMaennlich;
    std::string name = zufall_.Auswahl(vornamen);
    return name + " " + zufall_.Auswahl(listen_.nachnamen);
}

std::string Namensgeber::Anschrift() {
    std::string anschrift = zufall_.Auswahl(listen_.strassen);
    return anschrift + " " + std::to_string(zufall_.Zwischen(1, 48));
}

// "Schützengilde Öhrbach" with '-' for blanks gives "schuetzengilde-oehrbach"; capital umlauts
// come out in lower case too.
std::string AsciiUmschrift(std::string_view cp1252, char leerzeichen) {
    std::string ascii;
    for (const char zeichen : cp1252) {
        // Where char is signed, bytes from 0x80 on are negative and would match none of the labels
        // without the cast.
        switch (static_cast<unsigned char>(zeichen)) {
        case 0xE4:
        case 0xC4:
            ascii += "ae";
            break;
        case 0xF6:
        case 0xD6:
            ascii += "oe";
            break;
        case 0xFC:
        case 0xDC:
            ascii += "ue";
            break;
        case 0xDF:
            ascii += "ss";
            break;
        case 0xE8:
        case 0xE9:
        case 0xEB:
            ascii += 'e';
            break;
        case ' ':
            ascii += leerzeichen;
            break;
        // Characters outside these cases, such as an apostrophe, are dropped, so the result can be
        // shorter than the input or even empty.
        default:
            if (std::isalnum(static_cast<unsigned char>(zeichen)) || zeichen == '-' ||
                zeichen == '.')
                ascii += static_cast<char>(std::tolower(static_cast<unsigned char>(zeichen)));
        }
    }
    return ascii;
}

} // namespace zsf
