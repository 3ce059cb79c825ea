#pragma once

#include "export/veroeffentlichung.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zsf {

struct Programmzustand;

// A page of the site still to be built: its place in the folder (plain ASCII made of numbers and
// fixed words, so that links survive a re-export) and how the view builders make it. Pages are
// built on several threads at once, each with a program state and connection of its own to the
// same file, in any order.
struct Seitenauftrag {
    std::string datei;                                  // "index.html", "d0/tabelle-dg3.html", ...
    std::function<std::string(Programmzustand&)> bauen; // the whole page, UTF-8
    // Set instead of `bauen` for a file that carries on what the earlier export wrote there: it
    // gets that file, nothing when there was none.
    std::function<std::string(Programmzustand&, const std::optional<std::string>& bisher)>
        fortschreiben;
};

// The pages of the season that the program in `z` shows (started, read-only): the overview, and
// per discipline its index, the team tables after the latest round and after each round, the
// encounters of each round, the team ring averages, the individual ranking of all classes and of
// each class, each class's table with its encounters, each team's page and each club's results,
// class and club also as pages to embed in other sites, the feed of what the imports brought and
// the data of the lists for other sites; the search's list of all names and its index, of what
// the site shows. With `verein` only that club's pages, its teams' and the tables of its classes,
// without feed and data. The names in the tables link their pages. The rounds, classes and clubs
// are read from the views themselves. Nothing, with a German message, when the club is in no
// discipline. Every page shows the shooters as `regeln` allow (see Veroeffentlichungsregeln).
std::optional<std::vector<Seitenauftrag>> Seitenplan(Programmzustand& z,
                                                     std::optional<long long> verein,
                                                     std::string& fehler,
                                                     const Veroeffentlichungsregeln& regeln = {});

} // namespace zsf
