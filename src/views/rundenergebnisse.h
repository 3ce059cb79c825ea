#pragma once

#include "storage/datenbank.h"

#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace zsf {

// `Ringerg` and `Ergnr` of the results a ranked shooter shot for the club of the ranking row,
// by ascending round: in every class when `mklnr` is 0 or less, otherwise in that class only.
// Asked for row after row of a ranking. For the long ranking of all classes, while the
// database keeps lookups, the results of the discipline are read once at the first row and then
// handed out shooter by shooter; the few shooters of one class are asked for one by one.
class Rundenergebnisse {
public:
    Rundenergebnisse(const Datenbank& db, int disznr, int mklnr)
        : db_(db), disznr_(disznr), mklnr_(mklnr) {}

    Abfrageergebnis Fuer(long schnr, int vrnr);

private:
    Abfrageergebnis Abfragen(long schnr, int vrnr) const;
    bool AlleLesen();

    const Datenbank& db_;
    int disznr_;
    int mklnr_;
    // Read once; empty when the results cannot be read that way.
    std::optional<
        std::map<std::pair<long long, long long>, std::vector<std::optional<std::string>>>>
        alle_;
    bool gelesen_ = false;
};

} // namespace zsf
