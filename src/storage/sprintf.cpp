/*
 * Formats in two passes, first measuring the text and then writing it into a string of that size;
 * an empty result or a formatting error gives an empty string.
 */
#include "storage/sprintf.h"

#include <cstdarg>
#include <cstdio>

namespace zsf {

std::string Sprintf(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list kopie;
    // The measuring pass uses up its argument list, so the second needs its own.
    va_copy(kopie, args);
    const int laenge = std::vsnprintf(nullptr, 0, format, kopie);
    va_end(kopie);
    std::string ergebnis;
    if (laenge > 0) {
        ergebnis.resize(static_cast<std::size_t>(laenge) + 1);
        std::vsnprintf(ergebnis.data(), ergebnis.size(), format, args);
        ergebnis.resize(static_cast<std::size_t>(laenge));
    }
    va_end(args);
    return ergebnis;
}

} // namespace zsf
