#pragma once

#include <optional>
#include <string>

namespace zsf::test {

// Runs a shell command and gives what it wrote to standard output; nothing when it cannot be
// started.
std::optional<std::string> Befehlsausgabe(const std::string& befehl);

} // namespace zsf::test
