/*
 * Gives menu captions their access keys in list order, so an earlier caption has first choice of a
 * letter.
 */
#include "views/zugriffstasten.h"

#include <set>

namespace zsf {
namespace {

// Returns 0 for whatever cannot be a key, such as digits, blanks and the bytes of umlauts.
char Grossbuchstabe(char c) {
    if (c >= 'a' && c <= 'z')
        return static_cast<char>(c - 'a' + 'A');
    return c >= 'A' && c <= 'Z' ? c : 0;
}

} // namespace

std::vector<std::string> MitZugriffstasten(const std::vector<std::string>& beschriftungen) {
    std::set<char> vergeben;
    std::vector<std::string> ergebnis;
    for (const auto& beschriftung : beschriftungen) {
        std::string mit;
        bool gesetzt = false;
        for (const char c : beschriftung) {
            const char taste = Grossbuchstabe(c);
            // The insert both tests and reserves the letter, so `gesetzt` is checked first: a
            // caption that has its key must not reserve more. "Datei", "Drucken" become "&Datei",
            // "D&rucken".
            if (!gesetzt && taste != 0 && vergeben.insert(taste).second) {
                mit += '&';
                gesetzt = true;
            }
            mit += c;
            if (c == '&')
                mit += '&';
        }
        ergebnis.push_back(std::move(mit));
    }
    return ergebnis;
}

} // namespace zsf
