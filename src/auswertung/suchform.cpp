/*
 * Folds a Windows-1252 text byte by byte into plain lower-case letters, so that different
 * spellings of a name compare equal. ASCII capitals are lowered directly, bytes from 0x80 up are
 * looked up as letters, and a byte without a replacement is copied unchanged.
 */
#include "auswertung/suchform.h"

namespace zsf {
namespace {

// What an upper- or lower-case Windows-1252 letter from 0x80 up folds to; nullptr keeps the byte.
const char* Gefaltet(unsigned char c) {
    switch (c) {
    case 0x8A:
    case 0x9A:
        return "s";
    case 0x8C:
    case 0x9C:
        return "oe";
    case 0x8E:
    case 0x9E:
        return "z";
    case 0x9F:
    case 0xDD:
    case 0xFD:
    case 0xFF:
        return "y";
    case 0xC6:
    case 0xE6:
        return "ae";
    case 0xC7:
    case 0xE7:
        return "c";
    case 0xD0:
    case 0xF0:
        return "d";
    case 0xD1:
    case 0xF1:
        return "n";
    case 0xD8:
    case 0xF8:
        return "o";
    case 0xDE:
    case 0xFE:
        return "th";
    case 0xDF:
        return "ss";
    default:
        break;
    }
    // Capitals from 0xC0 lie 0x20 below their small letters, so one range per vowel serves both
    // cases: 0xDC (Ü) becomes 0xFC and gives "u". The sign 0xD7 becomes 0xF7, which lies in no
    // range, and is kept.
    const unsigned char klein = c >= 0xC0 && c <= 0xDE ? c + 0x20 : c;
    if (klein >= 0xE0 && klein <= 0xE5)
        return "a";
    if (klein >= 0xE8 && klein <= 0xEB)
        return "e";
    if (klein >= 0xEC && klein <= 0xEF)
        return "i";
    if (klein >= 0xF2 && klein <= 0xF6)
        return "o";
    if (klein >= 0xF9 && klein <= 0xFC)
        return "u";
    return nullptr;
}

} // namespace

std::string Suchform(std::string_view cp1252) {
    std::string form;
    form.reserve(cp1252.size());
    for (const char zeichen : cp1252) {
        const auto c = static_cast<unsigned char>(zeichen);
        if (c >= 'A' && c <= 'Z')
            form += static_cast<char>(c + ('a' - 'A'));
        else if (const char* ersatz = c >= 0x80 ? Gefaltet(c) : nullptr)
            form += ersatz;
        else
            form += zeichen;
    }
    return form;
}

} // namespace zsf
