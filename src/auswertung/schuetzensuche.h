#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zsf {

class Datenbank;

// A shooter the search found. Texts in Windows-1252, as stored.
struct Suchtreffer {
    long long passnr = 0;
    long long vrnr = 0;
    std::string name;
    std::string verein;
    bool aktiv = false;
};

// The shooters of the working database with their clubs, read once, so that the search can run
// on every keystroke. Dates of birth and gender are not read.
class Schuetzenverzeichnis {
public:
    explicit Schuetzenverzeichnis(const Datenbank& db);

    // The shooters whose name, pass number or club name contains every word of `begriff`
    // (Windows-1252; case and accents do not count), at most `hoechstens`: first a pass number
    // equal to the term, then the shooters whose name holds all words, then the rest (club
    // hits); each group by name. Nothing for a term without words.
    std::vector<Suchtreffer> Suchen(std::string_view begriff, std::size_t hoechstens) const;

private:
    struct Eintrag {
        Suchtreffer treffer;
        std::string passnr; // as stored
        std::string name;   // in search form
    };
    std::vector<Eintrag> eintraege_;
    // Name, club and pass number of every shooter in search form, one after the other, each
    // ended by a line feed, so that a word is looked for in one pass over them all.
    std::string alles_;
    std::vector<std::size_t> anfaenge_; // where each shooter's text starts in `alles_`
};

} // namespace zsf
