/*
 * Copies a text byte by byte, putting a substitute where a control character stood; bytes that
 * match no rule pass through unchanged. The UTF-8 variant chains the two passes, first the
 * single-byte controls, then the two-byte ones.
 */
#include "storage/steuerzeichen.h"

namespace zsf {
namespace {

constexpr std::string_view kUtf8Ersatz = "\xC2\xA4";

} // namespace

std::string SteuerzeichenErsetzen(const std::string& text, std::string_view erlaubt,
                                  std::string_view ersatz) {
    std::string ersetzt;
    ersetzt.reserve(text.size());
    for (const char zeichen : text) {
        // Where char is signed, bytes from 0x80 up are negative and would count as below 0x20.
        const auto byte = static_cast<unsigned char>(zeichen);
        if ((byte < 0x20 || byte == 0x7F) && erlaubt.find(zeichen) == std::string_view::npos)
            ersetzt += ersatz;
        else
            ersetzt += zeichen;
    }
    return ersetzt;
}

std::string C1SteuerzeichenErsetzen(std::string_view utf8) {
    std::string ersetzt;
    ersetzt.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        // U+0080..U+009F are C2 80..C2 9F; C2 only ever leads a sequence.
        const auto folgebyte = i + 1 < utf8.size() ? static_cast<unsigned char>(utf8[i + 1]) : 0;
        if (utf8[i] == '\xC2' && folgebyte >= 0x80 && folgebyte <= 0x9F) {
            ersetzt += kUtf8Ersatz;
            // Skips the second byte of the pair too: C2 90 becomes C2 A4, not C2 A4 90.
            ++i;
        } else {
            ersetzt += utf8[i];
        }
    }
    return ersetzt;
}

std::string Utf8SteuerzeichenErsetzen(const std::string& utf8, std::string_view erlaubt) {
    return C1SteuerzeichenErsetzen(SteuerzeichenErsetzen(utf8, erlaubt, kUtf8Ersatz));
}

} // namespace zsf
