/*
 * Pads table cells with blanks so that the columns line up.
 */
#include "clipboard/textbausteine.h"

namespace zsf {

std::string Aufgefuellt(const std::string& text, std::size_t breite) {
    return text.size() >= breite ? text : text + std::string(breite - text.size(), ' ');
}

} // namespace zsf
