#include "beispiel/spielplan.h"

#include <algorithm>
#include <numeric>

namespace zsf {

std::vector<std::vector<Paarung>> DoppelrundeBerechnen(int anzahl) {
    // Circle method: the first slot stays, the others turn by one place each round; with an
    // odd count the extra slot stands for the bye.
    const int plaetze = anzahl + anzahl % 2;
    std::vector<int> kreis(static_cast<std::size_t>(plaetze));
    std::iota(kreis.begin(), kreis.end(), 0);
    const auto team = [anzahl](int platz) { return platz < anzahl ? platz : kFrei; };

    std::vector<std::vector<Paarung>> runden;
    for (int r = 0; r + 1 < plaetze; ++r) {
        std::vector<Paarung> runde;
        for (int i = 0; i < plaetze / 2; ++i) {
            const int a = team(kreis[static_cast<std::size_t>(i)]);
            const int b = team(kreis[static_cast<std::size_t>(plaetze - 1 - i)]);
            const bool tauschen = i == 0 ? r % 2 == 1 : i % 2 == 1;
            runde.push_back(tauschen ? Paarung{b, a} : Paarung{a, b});
        }
        runden.push_back(std::move(runde));
        std::rotate(kreis.begin() + 1, kreis.end() - 1, kreis.end());
    }
    const std::size_t hinrunde = runden.size();
    for (std::size_t r = 0; r < hinrunde; ++r) {
        std::vector<Paarung> rueckspiele;
        for (const Paarung& p : runden[r])
            rueckspiele.push_back({p.gast, p.heim});
        runden.push_back(std::move(rueckspiele));
    }
    return runden;
}

} // namespace zsf
