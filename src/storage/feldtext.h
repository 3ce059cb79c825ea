#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zsf {

// A NUL-terminated text in a fixed field; without a NUL the text ends at the field's end.
std::string FeldLesen(const char* feld, std::size_t laenge);

// Writes the text cut to laenge - 1 bytes, its NUL, and zeros up to the field's end.
void FeldSchreiben(char* feld, std::size_t laenge, std::string_view text);

template <std::size_t N> std::string FeldLesen(const char (&feld)[N]) {
    return FeldLesen(feld, N);
}
template <std::size_t N> void FeldSchreiben(char (&feld)[N], std::string_view text) {
    FeldSchreiben(feld, N, text);
}

} // namespace zsf
