/*
 * Runs shell commands through popen and gathers what they print into one string. PythonAusgabe
 * only assembles a command line and leaves running it to Befehlsausgabe.
 */
#include "support/befehlsausgabe.h"

#include <array>
#include <cstdio>
#include <memory>

namespace zsf::test {

std::optional<std::string> Befehlsausgabe(const std::string& befehl) {
    // The deleter's pclose result goes nowhere, so a command that fails still yields what it
    // printed.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> lauf(popen(befehl.c_str(), "r"), pclose);
    if (!lauf)
        return std::nullopt;
    std::string ausgabe;
    std::array<char, 4096> puffer;
    for (std::size_t n; (n = std::fread(puffer.data(), 1, puffer.size(), lauf.get())) > 0;)
        ausgabe.append(puffer.data(), n);
    return ausgabe;
}

std::string PythonAusgabe(const std::string& python, const std::string& programm,
                          const std::vector<std::filesystem::path>& dateien) {
    // Single quotes keep the shell from expanding $, backslashes or double quotes in the program.
    std::string aufruf = python + " -c '" + programm + "'";
    for (const auto& datei : dateien)
        aufruf += " '" + datei.string() + "'";
    return Befehlsausgabe(aufruf + " 2>&1").value_or(python + " ließ sich nicht starten");
}

} // namespace zsf::test
