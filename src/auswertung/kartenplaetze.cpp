/*
 * Works out a shooter's averages and places for several rounds at once. The constructor does all
 * the work: it turns the shooter's own results into one average per round, then goes through the
 * active shooters once and counts for each round how many are better. The getters only look up the
 * stored values by round.
 */
#include "auswertung/kartenplaetze.h"

#include "standings/aktive_schuetzen.h"

#include <algorithm>
#include <cstdint>

namespace zsf {
namespace {

// The ranking lists a shooter with an average of at least one whole ring (10 tenths).
constexpr double kMindestschnitt = 10;

// The averages after each round over the results above 0 of rounds up to it, nothing before
// the first, into `schnitte`, which the many shooters of a ranking share.
void Schnitte(std::vector<Ranglistenergebnis> ergebnisse, const std::vector<int>& runden,
              std::vector<std::optional<float>>& schnitte) {
    // The parameter is a copy, so sorting it leaves the caller's results alone.
    std::sort(ergebnisse.begin(), ergebnisse.end(),
              [](const auto& a, const auto& b) { return a.ergnr < b.ergnr; });
    schnitte.assign(runden.size(), std::nullopt);
    std::int64_t summe = 0;
    std::int32_t anzahl = 0;
    auto e = ergebnisse.begin();
    for (std::size_t r = 0; r < runden.size(); ++r) {
        // `e` is not reset between rounds, so each result is added once; this needs `runden`
        // ascending. Results of 930, 0 and 950 in rounds 1 to 3 give averages of 930, 930 and 940.
        for (; e != ergebnisse.end() && e->ergnr <= runden[r]; ++e)
            if (e->ringerg > 0) {
                ++anzahl;
                summe += e->ringerg;
            }
        if (summe > 0 && anzahl > 0)
            schnitte[r] = static_cast<float>(static_cast<double>(summe) / anzahl);
    }
}

bool Gelistet(const std::optional<float>& schnitt) {
    return schnitt && static_cast<double>(*schnitt) >= kMindestschnitt;
}

} // namespace

Kartenplaetze::Kartenplaetze(const AktiveSchuetzen& aktive, const Ergebnisquelle& ergebnisse,
                             long passnr, const std::string& name, const std::vector<int>& runden)
    : runden_(runden), schnitte_(runden.size()), plaetze_(runden.size()) {
    // `andere` is reused for each shooter, which saves an allocation per shooter.
    std::vector<std::optional<float>> eigene, andere;
    Schnitte(ergebnisse(passnr), runden_, eigene);
    // Stored before the check for being active, so `Schnitt` also answers for a shooter without a
    // place.
    for (std::size_t r = 0; r < runden_.size(); ++r)
        schnitte_[r] = eigene[r].value_or(0);

    bool aktiv = false;
    if (const auto zeilen = aktive.zeilenJePassnr.find(passnr);
        zeilen != aktive.zeilenJePassnr.end())
        for (const int s : zeilen->second)
            aktiv = aktiv || aktive.zeilen.Text(s, 1) == name;
    if (!aktiv)
        return;

    std::vector<int> besser(runden_.size(), 0);
    for (int s = 0; s < aktive.zeilen.Zeilen(); ++s) {
        auto ihre = ergebnisse(aktive.zeilen.Int(s, 0));
        if (ihre.empty())
            continue;
        Schnitte(std::move(ihre), runden_, andere);
        // Only a strictly higher average counts, so shooters with equal averages share a place,
        // and the shooter's own row adds nothing. Averages of 950, 940 and 940 give the places 1,
        // 2 and 2.
        for (std::size_t r = 0; r < runden_.size(); ++r)
            if (Gelistet(andere[r]) && Gelistet(eigene[r]) && *andere[r] > *eigene[r])
                ++besser[r];
    }
    for (std::size_t r = 0; r < runden_.size(); ++r)
        plaetze_[r] = Gelistet(eigene[r]) ? besser[r] + 1 : 0;
}

// Gives the first position whose round is not below `runde`, or the size when there is none. The
// callers therefore check both the bound and the round itself, and answer 0 for a round that was
// not asked for.
std::size_t Kartenplaetze::Index(int runde) const {
    return static_cast<std::size_t>(std::lower_bound(runden_.begin(), runden_.end(), runde) -
                                    runden_.begin());
}

int Kartenplaetze::Nach(int runde) const {
    const auto i = Index(runde);
    return i < runden_.size() && runden_[i] == runde ? plaetze_[i] : 0;
}

float Kartenplaetze::Schnitt(int runde) const {
    const auto i = Index(runde);
    return i < runden_.size() && runden_[i] == runde ? schnitte_[i] : 0;
}

} // namespace zsf
