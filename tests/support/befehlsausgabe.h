#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zsf::test {

// Runs a shell command and gives what it wrote to standard output; nothing when it cannot be
// started.
std::optional<std::string> Befehlsausgabe(const std::string& befehl);

// Runs the python program `programm` (source text, without single quotes) with `python` on
// `dateien` and gives what it wrote to standard output and error, or why it did not start.
std::string PythonAusgabe(const std::string& python, const std::string& programm,
                          const std::vector<std::filesystem::path>& dateien);

} // namespace zsf::test
