/*
 * Works out a shooter's running average per round and derives the place as one more than the
 * number of listed shooters with a higher average. Plaetze builds the shooter's own course with
 * Verlauf, reads it per round with SchnittNach and lets Besser count the others. Besser fills its
 * two stores on demand under the mutex, but Plaetze calls Verlauf outside it, so the result source
 * must cope with calls from several threads at once.
 */
#include "auswertung/kartenplaetze.h"

#include "standings/aktive_schuetzen.h"

#include <algorithm>
#include <cstdint>

namespace zsf {
namespace {

// The ranking lists a shooter with an average of at least one whole ring (10 tenths).
constexpr double kMindestschnitt = 10;

bool Gelistet(const std::optional<float>& schnitt) {
    return schnitt && static_cast<double>(*schnitt) >= kMindestschnitt;
}

// The average after the round over the results above 0 of rounds up to it, nothing before the
// first.
template <typename Verlauf> std::optional<float> SchnittNach(const Verlauf& verlauf, int runde) {
    // Finds the first entry after the round; the one before it still holds. With entries for
    // rounds 1 and 4, round 3 gives the average of round 1 and round 4 its own.
    const auto danach = std::upper_bound(verlauf.begin(), verlauf.end(), runde,
                                         [](int r, const auto& stand) { return r < stand.first; });
    if (danach == verlauf.begin())
        return std::nullopt;
    return std::prev(danach)->second;
}

} // namespace

std::size_t Kartenplaetze::Index(int runde) const {
    // Needs ascending rounds. The result may be one past the end or point to a later round, so
    // callers check both before using it.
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

Kartenrangliste::Kartenrangliste(std::shared_ptr<const AktiveSchuetzen> aktive,
                                 Ergebnisquelle ergebnisse,
                                 std::optional<std::vector<long>> schuetzen)
    : aktive_(std::move(aktive)), ergebnisse_(std::move(ergebnisse)),
      schuetzen_(std::move(schuetzen)) {}

Kartenrangliste::Schnittverlauf Kartenrangliste::Verlauf(long passnr) const {
    auto ergebnisse = ergebnisse_(passnr);
    // The grouping below needs the results of a round side by side, in whatever order the source
    // delivers them.
    std::sort(ergebnisse.begin(), ergebnisse.end(),
              [](const auto& a, const auto& b) { return a.ergnr < b.ergnr; });
    Schnittverlauf verlauf;
    std::int64_t summe = 0;
    std::int32_t anzahl = 0;
    for (auto e = ergebnisse.begin(); e != ergebnisse.end();) {
        const int runde = e->ergnr;
        for (; e != ergebnisse.end() && e->ergnr == runde; ++e)
            if (e->ringerg > 0) {
                ++anzahl;
                summe += e->ringerg;
            }
        // Results of 0 neither count nor lower the average, and a round with nothing else repeats
        // the previous one. Results of 900 in round 1, 0 in round 2 and 920 and 940 in round 3
        // give 900, 900 and 920.
        if (summe > 0 && anzahl > 0)
            verlauf.emplace_back(runde, static_cast<float>(static_cast<double>(summe) / anzahl));
    }
    return verlauf;
}

int Kartenrangliste::Besser(float schnitt, int runde) const {
    // Held for the whole call, including the first reading of all shooters, so the result source
    // must not ask this same ranking for places: the mutex cannot be locked twice by one thread.
    const std::lock_guard sperre(sperre_);
    // Strictly higher, so neither tied shooters nor the shooter's own entry count. Averages of
    // 920, 900, 900 and 880 lead to places 1, 2, 2 and 4.
    const auto hoeher = [schnitt](float anderer) { return anderer > schnitt; };
    if (auto gefunden = gelistete_.find(runde); gefunden != gelistete_.end()) {
        auto& g = gefunden->second;
        if (!g.sortiert) {
            std::sort(g.schnitte.begin(), g.schnitte.end());
            g.sortiert = true;
        }
        // In the sorted averages 880, 900, 900, 920, the first one above 900 is the last element,
        // so one shooter is better.
        return static_cast<int>(g.schnitte.end() -
                                std::upper_bound(g.schnitte.begin(), g.schnitte.end(), schnitt));
    }
    if (!verlaeufe_) {
        verlaeufe_.emplace();
        if (schuetzen_) {
            // An active pass number listed under several names counts once for each.
            for (const long passnr : *schuetzen_)
                if (const auto zeilen = aktive_->zeilenJePassnr.find(passnr);
                    zeilen != aktive_->zeilenJePassnr.end())
                    if (auto verlauf = Verlauf(passnr); !verlauf.empty())
                        verlaeufe_->insert(verlaeufe_->end(), zeilen->second.size(), verlauf);
        } else {
            for (int s = 0; s < aktive_->zeilen.Zeilen(); ++s)
                if (auto verlauf = Verlauf(aktive_->zeilen.Int(s, 0)); !verlauf.empty())
                    verlaeufe_->push_back(std::move(verlauf));
        }
    }
    // A single question about the round is answered by counting; a second one sorts.
    Gelistete g;
    for (const auto& verlauf : *verlaeufe_)
        if (const auto anderer = SchnittNach(verlauf, runde); Gelistet(anderer))
            g.schnitte.push_back(*anderer);
    // Counted before the list is moved into the store, which leaves g without its averages.
    const auto besser = std::count_if(g.schnitte.begin(), g.schnitte.end(), hoeher);
    gelistete_.emplace(runde, std::move(g));
    return static_cast<int>(besser);
}

Kartenplaetze Kartenrangliste::Plaetze(long passnr, const std::string& name,
                                       const std::vector<int>& runden) const {
    Kartenplaetze p;
    p.runden_ = runden;
    p.schnitte_.assign(runden.size(), 0);
    p.plaetze_.assign(runden.size(), 0);
    const auto eigener = Verlauf(passnr);
    bool aktiv = false;
    if (const auto zeilen = aktive_->zeilenJePassnr.find(passnr);
        zeilen != aktive_->zeilenJePassnr.end())
        for (const int s : zeilen->second)
            aktiv = aktiv || aktive_->zeilen.Text(s, 1) == name;
    for (std::size_t r = 0; r < runden.size(); ++r) {
        const auto schnitt = SchnittNach(eigener, runden[r]);
        // The average is kept for inactive shooters and those below the minimum too; just the
        // place stays 0 for them.
        p.schnitte_[r] = schnitt.value_or(0);
        if (!aktiv || !Gelistet(schnitt))
            continue;
        // Shooters with a higher average stand before; the shooter is among the listed.
        p.plaetze_[r] = Besser(*schnitt, runden[r]) + 1;
    }
    return p;
}

} // namespace zsf
