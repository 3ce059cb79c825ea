#include "storage/gruppenlesung.h"

#include <algorithm>
#include <unordered_set>

namespace zsf {
namespace {

using Zeilen = std::vector<std::uint32_t>;
// Rows with their sort values, in the order of the table.
using Gruppe = std::vector<std::pair<long long, std::uint32_t>>;

// Up to this many rows of one sort value are compared with each other directly.
constexpr std::size_t kDirektVerglichen = 16;

// The rows of `lauf` (one sort value, in the order of the table) that DISTINCT keeps: each but
// those equal to one before it.
void UnterschiedeneAnhaengen(const Abfrageergebnis& zeilen, Gruppe::const_iterator anfang,
                             Gruppe::const_iterator ende, Zeilen& behalten) {
    const auto erste = behalten.size();
    if (static_cast<std::size_t>(ende - anfang) <= kDirektVerglichen) {
        for (auto it = anfang; it != ende; ++it) {
            const int zeile = static_cast<int>(it->second);
            if (std::none_of(
                    behalten.begin() + static_cast<std::ptrdiff_t>(erste), behalten.end(),
                    [&](std::uint32_t b) { return zeilen.Gleich(static_cast<int>(b), zeile); }))
                behalten.push_back(it->second);
        }
        return;
    }
    const auto streuwert = [&](std::uint32_t z) { return zeilen.Streuwert(static_cast<int>(z)); };
    const auto gleich = [&](std::uint32_t a, std::uint32_t b) {
        return zeilen.Gleich(static_cast<int>(a), static_cast<int>(b));
    };
    std::unordered_set<std::uint32_t, decltype(streuwert), decltype(gleich)> gesehen(
        static_cast<std::size_t>(ende - anfang), streuwert, gleich);
    for (auto it = anfang; it != ende; ++it)
        if (gesehen.insert(it->second).second)
            behalten.push_back(it->second);
}

} // namespace

bool Gruppenlesung::AlleLesen() {
    const auto& a = abfrage_;
    if (!SpaltenGanzzahlig(db_, a.tabelle, a.schluesselspalten))
        return false;
    Abfrageergebnis zeilen(a.spalten);
    std::unordered_map<Zahlenpaar, Gruppe, ZahlenpaarHash> gruppen;
    bool ganzeSortwerte = true;
    const bool ok = db_.ZeilenDurchgehen(a.alle, a.parameter, [&](const Abfragezeile& zeile) {
        Zahlenpaar schluessel{};
        for (std::size_t k = 0; k < a.schluesselspalten.size(); ++k) {
            const auto wert = Zahlwert(zeile, a.spalten + static_cast<int>(k));
            if (!wert)
                return;
            (k == 0 ? schluessel.first : schluessel.second) = *wert;
        }
        long long sortwert = 0;
        if (a.sortierspalte >= 0) {
            if (!ganzeSortwerte || zeile.Art(a.sortierspalte) != Zellart::Ganzzahl) {
                ganzeSortwerte = false;
                return;
            }
            sortwert = zeile.Ganzzahl(a.sortierspalte);
        }
        gruppen[schluessel].emplace_back(sortwert, static_cast<std::uint32_t>(zeilen.Zeilen()));
        zeilen.ZeileAnfuegen(zeile, a.spalten);
    });
    if (!ok || !ganzeSortwerte)
        return false;
    gruppen_.emplace();
    gruppen_->reserve(gruppen.size());
    for (auto& [schluessel, gruppe] : gruppen) {
        if (a.sortierspalte >= 0)
            std::stable_sort(gruppe.begin(), gruppe.end(), [&](const auto& x, const auto& y) {
                return a.absteigend ? x.first > y.first : x.first < y.first;
            });
        auto& behalten = (*gruppen_)[schluessel];
        behalten.reserve(gruppe.size());
        // Rows DISTINCT takes for one share their sort value, so only rows of one value are
        // compared.
        for (auto lauf = gruppe.begin(); lauf != gruppe.end();) {
            const auto ende = std::find_if(lauf, gruppe.end(),
                                           [&](const auto& z) { return z.first != lauf->first; });
            if (a.unterschieden) {
                UnterschiedeneAnhaengen(zeilen, lauf, ende, behalten);
            } else {
                for (auto it = lauf; it != ende; ++it)
                    behalten.push_back(it->second);
            }
            lauf = ende;
        }
    }
    zeilen_ = std::move(zeilen);
    return true;
}

Abfrageergebnis Gruppenlesung::Fuer(long long erster, long long zweiter) {
    if (abfrage_.schluesselspalten.size() < 2)
        zweiter = 0;
    if (!gelesen_ && db_.Zwischenspeichert()) {
        gelesen_ = true;
        if (!AlleLesen())
            gruppen_.reset();
    }
    if (!gruppen_)
        return einzeln_(erster, zweiter);
    const auto gefunden = gruppen_->find({erster, zweiter});
    if (gefunden == gruppen_->end())
        return {};
    Abfrageergebnis ergebnis(abfrage_.spalten);
    for (const std::uint32_t zeile : gefunden->second)
        ergebnis.ZeileUebernehmen(zeilen_, static_cast<int>(zeile));
    return ergebnis;
}

} // namespace zsf
