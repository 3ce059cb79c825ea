#pragma once

#include <string>
#include <string_view>

namespace zsf {

// Stands for a control character of the data where it would break a line of the output or reach
// a terminal as part of an escape sequence: "¤", one byte in Windows-1252 and a character of
// UTF-8 alike.
inline constexpr char kSteuerzeichenErsatz = '\xA4';

// The text with each control character (C0 and DEL) replaced, all but those in `erlaubt`; by
// `ersatz`, the replacement in the text's encoding (in UTF-8 "\xC2\xA4").
std::string SteuerzeichenErsetzen(const std::string& text, std::string_view erlaubt = {},
                                  std::string_view ersatz = {&kSteuerzeichenErsatz, 1});

} // namespace zsf
