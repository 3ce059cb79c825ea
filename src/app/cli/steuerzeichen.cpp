/*
 * Replaces each control byte, below 0x20 or equal to 0x7F, that `erlaubt` does not list, keeping
 * the text's length.
 */
#include "app/cli/steuerzeichen.h"

namespace zsf {

std::string SteuerzeichenErsetzen(std::string text, std::string_view erlaubt) {
    for (char& zeichen : text) {
        // As a signed char, a byte such as 0xE4 would be negative and count as below 0x20.
        const auto byte = static_cast<unsigned char>(zeichen);
        if ((byte < 0x20 || byte == 0x7F) && erlaubt.find(zeichen) == std::string_view::npos)
            zeichen = kSteuerzeichenErsatz;
    }
    return text;
}

} // namespace zsf
