/*
 * Copies a text byte by byte, putting the replacement in place of control characters that are not
 * allowed.
 */
#include "storage/steuerzeichen.h"

namespace zsf {

std::string SteuerzeichenErsetzen(const std::string& text, std::string_view erlaubt,
                                  std::string_view ersatz) {
    std::string ersetzt;
    ersetzt.reserve(text.size());
    for (const char zeichen : text) {
        // Where char is signed, bytes from 0x80 up are negative and would pass for control
        // characters.
        const auto byte = static_cast<unsigned char>(zeichen);
        if ((byte < 0x20 || byte == 0x7F) && erlaubt.find(zeichen) == std::string_view::npos)
            ersetzt += ersatz;
        else
            ersetzt += zeichen;
    }
    return ersetzt;
}

} // namespace zsf
