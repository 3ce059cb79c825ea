#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zsf {

// One call of the command line, taken apart.
struct Aufruf {
    std::string befehl;
    std::vector<std::string> argumente;          // positional, after the command
    std::map<std::string, std::string> optionen; // "--groesse" -> "10"
    std::filesystem::path verzeichnis;           // -C DIR, else the current directory
    bool cp1252 = false;
    bool hilfe = false;   // --help
    bool version = false; // --version
};

// Takes the arguments apart; nothing with a German message in `fehler` when they are malformed
// or name a working directory that does not exist.
std::optional<Aufruf> AufrufLesen(const std::vector<std::string>& argumente, std::string& fehler);

// The value of an integer option, or `vorgabe` when it is missing; nothing when malformed.
std::optional<long long> ZahlOption(const Aufruf& aufruf, const std::string& name,
                                    long long vorgabe, std::string& fehler);

} // namespace zsf
