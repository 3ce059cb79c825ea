#pragma once

#include "export/html.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace zsf {

// Where the names in the lists of the site lead: a team, class or club of a discipline to its
// page, a shooter to the card, a round to its encounters; files from the site's folder. A name
// that two of one kind share leads nowhere, as it cannot be told which one is meant. Filled
// while the site is planned, with the pages it has only; then read by the threads that build
// the pages.
class Verweisziele {
public:
    // `datei` empty for a team without a page: its name still tells the club of a shooter.
    void Mannschaft(int disznr, const std::string& name, long long vrnr, std::string datei);
    void Klasse(int disznr, const std::string& name, std::string datei);
    void Vereinsseite(int disznr, long long vrnr, std::string datei);
    void Durchgang(int disznr, int durchgang, std::string datei);
    // Every club of the district by name, for the clubs that the lists name.
    void Vereinsname(long long vrnr, const std::string& name);
    void Schuetze(long long vrnr, long long passnr, const std::string& name, std::string datei);

    // The links of the cells of `liste`, a list of discipline `disznr` on a page whose way to
    // the site's folder is `wurzel`, by the captions of its columns: team, class, club, round
    // and shooter names. A shooter is told by the club of the row (a club or team column) or,
    // in the lists of one club, `verein`, with the pass number where the row has one.
    Zellverweis Fuer(const ListView& liste, int disznr, const std::string& wurzel,
                     std::optional<long long> verein = std::nullopt) const;

    // The page of the club in the first discipline that has one, empty without.
    std::string VereinsseiteVon(long long vrnr) const;
    // The page of the round's encounters, empty without.
    std::string Durchgangsseite(int disznr, int durchgang) const;

private:
    struct Ziel {
        std::string datei;
        long long vrnr = 0;
        bool mehrdeutig = false;
    };
    using Namen = std::map<std::string, Ziel, std::less<>>;
    static void Eintragen(Namen& namen, const std::string& name, Ziel ziel);
    static const Ziel* Finden(const Namen& namen, std::string_view text);

    std::map<int, Namen> mannschaften_, klassen_;
    std::map<std::pair<int, long long>, std::string> vereinsseiten_;
    std::map<long long, std::string> ersteVereinsseite_;
    std::map<std::pair<int, int>, std::string> durchgaenge_;
    Namen vereine_;
    std::map<long long, Namen> schuetzen_;
    std::map<std::pair<long long, long long>, std::string> paesse_;
};

} // namespace zsf
