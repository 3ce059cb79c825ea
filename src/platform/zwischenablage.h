#pragma once

#include <string>

namespace zsf {

// The system clipboard, written as plain text.
class Zwischenablage {
public:
    virtual ~Zwischenablage() = default;
    // Replaces whatever the clipboard holds with `text` (Windows-1252 bytes).
    virtual void TextSetzen(const std::string& text) = 0;
};

} // namespace zsf
