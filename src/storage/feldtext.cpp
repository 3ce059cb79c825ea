/*
 * Moves text in and out of fixed-size char fields, never reading or writing past the given length.
 */
#include "storage/feldtext.h"

#include <algorithm>
#include <cstring>

namespace zsf {

std::string FeldLesen(const char* feld, std::size_t laenge) {
    const char* ende = std::find(feld, feld + laenge, '\0');
    return std::string(feld, ende);
}

void FeldSchreiben(char* feld, std::size_t laenge, std::string_view text) {
    if (laenge == 0)
        return;
    // The last byte is kept for the NUL: "Meier" in a 5-byte field becomes "Meie".
    const std::size_t n = std::min(text.size(), laenge - 1);
    std::memcpy(feld, text.data(), n);
    std::memset(feld + n, 0, laenge - n);
}

} // namespace zsf
