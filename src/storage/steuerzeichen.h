#pragma once

#include <string>
#include <string_view>

namespace zsf {

// Stands for a control character of the data where it would break a line of the output, reach
// a terminal as part of an escape sequence or make a page unreadable to an XML parser: "¤", one
// byte in Windows-1252 and a character of UTF-8 alike.
inline constexpr char kSteuerzeichenErsatz = '\xA4';

// The text with each control character (C0 and DEL) replaced, all but those in `erlaubt`; by
// `ersatz`, the replacement in the text's encoding (in UTF-8 "\xC2\xA4").
std::string SteuerzeichenErsetzen(const std::string& text, std::string_view erlaubt = {},
                                  std::string_view ersatz = {&kSteuerzeichenErsatz, 1});

// A UTF-8 text with each C1 control (U+0080 to U+009F) replaced by "¤". The bytes that
// Windows-1252 leaves unassigned become such controls in UTF-8, and a terminal takes some of
// them for the start of a command (U+0090, U+009D); in Windows-1252 they are no controls.
std::string C1SteuerzeichenErsetzen(std::string_view utf8);

// A UTF-8 text with every control character replaced by "¤": C0 and DEL, all but those in
// `erlaubt`, and C1.
std::string Utf8SteuerzeichenErsetzen(const std::string& utf8, std::string_view erlaubt = {});

} // namespace zsf
