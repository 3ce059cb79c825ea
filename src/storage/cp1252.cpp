/*
 * Converts text between UTF-8 and single-byte Windows-1252, character by character, with the code
 * point as the step between. Towards bytes, a sequence is decoded and its code point looked up in
 * reverse; towards UTF-8, a byte becomes a code point that is then encoded. Both directions share
 * one table for the bytes 80..9F, so a byte turned into UTF-8 comes back as the same byte.
 */
#include "storage/cp1252.h"

#include <array>
#include <cstdint>

namespace zsf {
namespace {

// Code points of the bytes 80..9F; the five unassigned bytes map to the C1 controls.
constexpr std::array<char32_t, 32> kObereSteuerzeichen = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t ZeichenAusByte(unsigned char b) {
    if (b >= 0x80 && b <= 0x9F)
        return kObereSteuerzeichen[b - 0x80];
    return b;
}

char ByteAusZeichen(char32_t c) {
    // Outside 80..9F byte and code point are equal. That range is left to the table search, so
    // U+0081 finds its byte 81 while U+0080 ends as '?'.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    for (std::size_t i = 0; i < kObereSteuerzeichen.size(); ++i)
        if (kObereSteuerzeichen[i] == c)
            return static_cast<char>(0x80 + i);
    return '?';
}

// Decodes one UTF-8 sequence at text[pos]; malformed bytes count as one replacement character.
char32_t NaechstesZeichen(std::string_view text, std::size_t& pos) {
    const auto b0 = static_cast<unsigned char>(text[pos++]);
    if (b0 < 0x80)
        return b0;
    int folgebytes = 0;
    char32_t c = 0;
    if ((b0 & 0xE0) == 0xC0) {
        folgebytes = 1;
        c = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        folgebytes = 2;
        c = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        folgebytes = 3;
        c = b0 & 0x07;
    } else {
        return 0xFFFD;
    }
    for (int i = 0; i < folgebytes; ++i) {
        // The byte that breaks the sequence is not consumed, so the next call starts with it: C3
        // 41 gives U+FFFD and then 'A'.
        if (pos >= text.size() || (static_cast<unsigned char>(text[pos]) & 0xC0) != 0x80)
            return 0xFFFD;
        c = (c << 6) | (static_cast<unsigned char>(text[pos++]) & 0x3F);
    }
    return c;
}

void Utf8Anhaengen(std::string& ziel, char32_t c) {
    if (c < 0x80) {
        ziel += static_cast<char>(c);
    } else if (c < 0x800) {
        ziel += static_cast<char>(0xC0 | (c >> 6));
        ziel += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        // Three bytes are enough because the code points come from `ZeichenAusByte` and stay below
        // U+10000: U+20AC becomes E2 82 AC.
        ziel += static_cast<char>(0xE0 | (c >> 12));
        ziel += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        ziel += static_cast<char>(0x80 | (c & 0x3F));
    }
}

} // namespace

std::string Cp1252(std::string_view utf8) {
    std::string ergebnis;
    ergebnis.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();)
        ergebnis += ByteAusZeichen(NaechstesZeichen(utf8, pos));
    return ergebnis;
}

std::string Utf8(std::string_view cp1252) {
    std::string ergebnis;
    ergebnis.reserve(cp1252.size() * 2);
    for (char b : cp1252)
        Utf8Anhaengen(ergebnis, ZeichenAusByte(static_cast<unsigned char>(b)));
    return ergebnis;
}

} // namespace zsf
