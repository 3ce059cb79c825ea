#pragma once

#include "standings/ranglistenergebnisse.h"

#include <functional>
#include <string>
#include <vector>

namespace zsf {

struct AktiveSchuetzen;

// The results of a shooter (by pass number) as the ranking reads them.
using Ergebnisquelle = std::function<std::vector<Ranglistenergebnis>(long passnr)>;

// Where one shooter stands in an individual ranking by average (at least 1 result, at least 1
// ring) after each of several rounds, from one pass over the ranking's shooters: the place of
// the first of the shooters tied with them, as the list shows it.
class Kartenplaetze {
public:
    // `runden` ascending. The shooter is the active pair of pass number and name; one who is
    // not active has no place.
    Kartenplaetze(const AktiveSchuetzen& aktive, const Ergebnisquelle& ergebnisse, long passnr,
                  const std::string& name, const std::vector<int>& runden);

    // The place after the round (one of `runden`), 0 when the shooter is not in the list.
    int Nach(int runde) const;
    // The shooter's average after the round in tenths, 0 without a result above 0.
    float Schnitt(int runde) const;

private:
    std::vector<int> runden_;
    std::vector<float> schnitte_;
    std::vector<int> plaetze_;
    std::size_t Index(int runde) const;
};

} // namespace zsf
