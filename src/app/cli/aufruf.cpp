/*
 * Splits a command line into the command, its positional arguments and its options, and turns
 * option texts into integers on demand. AufrufLesen passes over the arguments once and keeps each
 * value as raw text under the option's full name, dashes included; ZahlOption parses that text
 * later. Both report failure by filling `fehler` and returning nothing, leaving the printing to
 * the caller. Whether an option suits the command is not decided here.
 */
#include "app/cli/aufruf.h"

#include "storage/cp1252.h"
#include "storage/intdat.h"

#include <charconv>
#include <set>

namespace zsf {
namespace {

// Options that take a value; every other argument starting with "--" is a flag.
const std::set<std::string> kWertoptionen = {
    "--groesse", "--seed",   "--disziplin", "--tab",      "--anzeige",   "--durchgang",
    "--klasse",  "--verein", "--filter",    "--min-erg",  "--min-ringe", "--pdf",
    "--svg",     "--datei",  "--namen",     "--auslassen"};

// Options without a value, kept with the empty text.
const std::set<std::string> kSchalter = {"--text", "--ringschnitt", "--nicht-indizieren"};

} // namespace

std::optional<Aufruf> AufrufLesen(const std::vector<std::string>& argumente, std::string& fehler) {
    Aufruf aufruf;
    aufruf.verzeichnis = std::filesystem::current_path();
    for (std::size_t i = 0; i < argumente.size(); ++i) {
        const std::string& arg = argumente[i];
        // Checked before the branches that read argumente[++i], which keeps that index in range.
        // The next argument is taken as the value whatever it looks like: "--pdf --text" stores
        // "--text" under "--pdf".
        const bool brauchtWert = arg == "-C" || kWertoptionen.count(arg) > 0;
        if (brauchtWert && i + 1 >= argumente.size()) {
            fehler = Cp1252("Option " + arg + " braucht einen Wert.");
            return std::nullopt;
        }
        if (arg == "-C") {
            aufruf.verzeichnis = std::filesystem::absolute(argumente[++i]);
        } else if (arg == "--cp1252") {
            aufruf.cp1252 = true;
        } else if (arg == "--help" || arg == "-h") {
            aufruf.hilfe = true;
        } else if (arg == "--version") {
            aufruf.version = true;
        } else if (brauchtWert) {
            aufruf.optionen[arg] = argumente[++i];
        } else if (kSchalter.count(arg) > 0) {
            aufruf.optionen[arg] = "";
        } else if (arg.rfind("--", 0) == 0) {
            // Only a leading "--" makes an unknown option; "-x" falls through and becomes the
            // command or a positional argument.
            fehler = Cp1252("Unbekannte Option: " + arg);
            return std::nullopt;
        } else if (aufruf.befehl.empty()) {
            aufruf.befehl = arg;
        } else {
            aufruf.argumente.push_back(arg);
        }
    }
    std::error_code ec;
    if (!std::filesystem::is_directory(aufruf.verzeichnis, ec)) {
        fehler = Cp1252("Arbeitsverzeichnis nicht gefunden: ") + PfadText(aufruf.verzeichnis);
        return std::nullopt;
    }
    return aufruf;
}

std::optional<long long> ZahlOption(const Aufruf& aufruf, const std::string& name,
                                    long long vorgabe, std::string& fehler) {
    const auto it = aufruf.optionen.find(name);
    if (it == aufruf.optionen.end())
        return vorgabe;
    long long wert = 0;
    const auto& text = it->second;
    // from_chars takes a minus sign but no plus sign or leading blank. For "12x" it stops at the
    // x, so `ende` falls short of the end and the value is refused, as are an empty text and an
    // overflow.
    const auto [ende, ec] = std::from_chars(text.data(), text.data() + text.size(), wert);
    if (ec != std::errc() || ende != text.data() + text.size()) {
        fehler = Cp1252("Ungültiger Wert für " + name + ": " + text);
        return std::nullopt;
    }
    return wert;
}

} // namespace zsf
