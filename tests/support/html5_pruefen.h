#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace zsf::test {

// Parses each page strictly as HTML5 with Debian's python3-html5lib, which stops at the first
// parse error, and checks what the parser lets pass: ids used once, lists holding only items. A
// line per fault with the file, line and column; nothing when every page is valid.
std::string Html5Fehler(const std::vector<std::filesystem::path>& seiten);

} // namespace zsf::test
