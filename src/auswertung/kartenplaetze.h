#pragma once

#include "standings/ranglistenergebnisse.h"

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace zsf {

struct AktiveSchuetzen;

// The results of a shooter (by pass number) as the ranking reads them.
using Ergebnisquelle = std::function<std::vector<Ranglistenergebnis>(long passnr)>;

// Where one shooter stands in an individual ranking after each of several rounds.
class Kartenplaetze {
public:
    // The place after the round (one of those asked for), 0 when the shooter is not in the list.
    int Nach(int runde) const;
    // The shooter's average after the round in tenths, 0 without a result above 0.
    float Schnitt(int runde) const;

private:
    friend class Kartenrangliste;
    std::vector<int> runden_;
    std::vector<float> schnitte_;
    std::vector<int> plaetze_;
    std::size_t Index(int runde) const;
};

// An individual ranking by average (at least 1 result, at least 1 ring) after any round, as the
// list shows it: tied shooters share the place of the first of them. The averages of all its
// shooters are worked out once and the list after each round once, for the places of many
// shooters, which several threads may ask for at once.
class Kartenrangliste {
public:
    // `schuetzen`: the pass numbers that may have results in it; without them every active
    // shooter's results are asked for.
    Kartenrangliste(std::shared_ptr<const AktiveSchuetzen> aktive, Ergebnisquelle ergebnisse,
                    std::optional<std::vector<long>> schuetzen = std::nullopt);

    // The shooter's averages and places after each of `runden` (ascending). The shooter is the
    // active pair of pass number and name; one who is not active has no place.
    Kartenplaetze Plaetze(long passnr, const std::string& name,
                          const std::vector<int>& runden) const;

private:
    // A shooter's average from the round of each result on that changed it.
    using Schnittverlauf = std::vector<std::pair<int, float>>;
    Schnittverlauf Verlauf(long passnr) const;
    // How many listed shooters have a higher average than `schnitt` after the round.
    int Besser(float schnitt, int runde) const;

    std::shared_ptr<const AktiveSchuetzen> aktive_;
    Ergebnisquelle ergebnisse_;
    std::optional<std::vector<long>> schuetzen_;
    mutable std::optional<std::vector<Schnittverlauf>> verlaeufe_; // of the active shooters
    // The averages of the listed shooters after a round; sorted once they are asked for twice.
    struct Gelistete {
        std::vector<float> schnitte;
        bool sortiert = false;
    };
    mutable std::map<int, Gelistete> gelistete_;
    mutable std::mutex sperre_; // over verlaeufe_ and gelistete_
};

} // namespace zsf
