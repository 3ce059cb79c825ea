#pragma once

#include "standings/ranglistenergebnisse.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace zsf {

// The shooter results of some disciplines read in one pass over the table, handed out as the
// rankings by average read them (`Ranglistenergebnisse`): far cheaper than reading through the
// discipline's index when most of the discipline is needed.
class Ergebnisbestand {
public:
    // Nothing when the results hold a value the rankings would read otherwise than as the whole
    // number it stands for (a fraction, a text): those are left to `Ranglistenergebnisse`.
    static std::optional<Ergebnisbestand> Lesen(const Datenbank& db,
                                                const std::set<long long>& disziplinen);

    // The shooter's distinct results in the discipline, in every class when `mklnr` is 0 or
    // less, otherwise in that class, by ascending round.
    std::vector<Ranglistenergebnis> Fuer(int disznr, int mklnr, long passnr) const;
    // Whether the results of the discipline were read.
    bool Hat(long long disznr) const { return disziplinen_.count(disznr) > 0; }
    // The pass numbers with a result in the discipline (`mklnr` 0 or less) or in its class, as
    // far as the rankings can read them as 32-bit numbers, ascending.
    const std::vector<long>& Schuetzen(int disznr, int mklnr) const;

private:
    struct Zeile {
        long long ergnr, vrnr, ringerg, mschnr;
        std::optional<long long> mschklnr; // none: the row belongs to no class
        auto Wert() const { return std::tie(ergnr, vrnr, ringerg, mschnr); }
    };
    // Where a shooter's rows stand in `zeilen_`, ordered by their values.
    struct Bereich {
        std::uint32_t anfang = 0;
        std::uint32_t anzahl = 0;
    };
    struct Schluessel {
        long long disznr, schnr;
        bool operator==(const Schluessel&) const = default;
    };
    struct Streuung {
        std::size_t operator()(const Schluessel& s) const {
            return std::hash<long long>()(s.disznr * 1000003 + s.schnr);
        }
    };
    std::set<long long> disziplinen_;
    std::vector<Zeile> zeilen_; // the rows of each shooter together
    std::unordered_map<Schluessel, Bereich, Streuung> bereiche_;
    // By discipline and class (0: the whole discipline).
    std::map<std::pair<long long, long long>, std::vector<long>> schuetzen_;
};

} // namespace zsf
