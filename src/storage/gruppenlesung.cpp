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
    Abfrageergebnis gelesen(a.spalten);
    std::unordered_map<Gruppenschluessel, std::uint32_t, GruppenschluesselHash> nummern;
    std::vector<std::uint32_t> gruppeVon;
    std::vector<long long> sortwerte;
    bool ganzeSortwerte = true;
    const bool ok = db_.ZeilenDurchgehen(a.alle, a.parameter, [&](const Abfragezeile& zeile) {
        Gruppenschluessel schluessel{};
        for (std::size_t k = 0; k < a.schluesselspalten.size(); ++k) {
            const auto wert = Zahlwert(zeile, a.spalten + static_cast<int>(k));
            if (!wert)
                return;
            schluessel[k] = *wert;
        }
        long long sortwert = 0;
        if (a.sortierspalte >= 0) {
            if (!ganzeSortwerte || zeile.Art(a.sortierspalte) != Zellart::Ganzzahl) {
                ganzeSortwerte = false;
                return;
            }
            sortwert = zeile.Ganzzahl(a.sortierspalte);
        }
        const auto neu = static_cast<std::uint32_t>(nummern.size());
        gruppeVon.push_back(nummern.try_emplace(schluessel, neu).first->second);
        sortwerte.push_back(sortwert);
        gelesen.ZeileAnfuegen(zeile, a.spalten);
    });
    if (!ok || !ganzeSortwerte)
        return false;

    // The rows of each group side by side, in the order of the table.
    std::vector<std::uint32_t> anfang(nummern.size() + 1, 0);
    for (const std::uint32_t gruppe : gruppeVon)
        ++anfang[gruppe + 1];
    for (std::size_t g = 1; g < anfang.size(); ++g)
        anfang[g] += anfang[g - 1];
    std::vector<std::uint32_t> reihe(gruppeVon.size());
    {
        auto naechste = anfang;
        for (std::uint32_t zeile = 0; zeile < gruppeVon.size(); ++zeile)
            reihe[naechste[gruppeVon[zeile]]++] = zeile;
    }

    // Each group's rows as its query returns them, one group after the other.
    std::vector<std::uint32_t> reihenfolge;
    reihenfolge.reserve(reihe.size());
    std::vector<Bereich> bereiche(nummern.size());
    Gruppe gruppe;
    Zeilen behalten;
    for (std::size_t g = 0; g < bereiche.size(); ++g) {
        gruppe.clear();
        for (std::uint32_t i = anfang[g]; i < anfang[g + 1]; ++i)
            gruppe.emplace_back(sortwerte[reihe[i]], reihe[i]);
        if (a.sortierspalte >= 0)
            std::stable_sort(gruppe.begin(), gruppe.end(), [&](const auto& x, const auto& y) {
                return a.absteigend ? x.first > y.first : x.first < y.first;
            });
        behalten.clear();
        // Rows DISTINCT takes for one share their sort value, so only rows of one value are
        // compared.
        for (auto lauf = gruppe.cbegin(); lauf != gruppe.cend();) {
            const auto ende = std::find_if(lauf, gruppe.cend(),
                                           [&](const auto& z) { return z.first != lauf->first; });
            if (a.unterschieden) {
                UnterschiedeneAnhaengen(gelesen, lauf, ende, behalten);
            } else {
                for (auto it = lauf; it != ende; ++it)
                    behalten.push_back(it->second);
            }
            lauf = ende;
        }
        bereiche[g] = {static_cast<std::uint32_t>(reihenfolge.size()),
                       static_cast<std::uint32_t>(behalten.size())};
        reihenfolge.insert(reihenfolge.end(), behalten.begin(), behalten.end());
    }
    gruppen_.emplace();
    gruppen_->reserve(nummern.size());
    for (const auto& [schluessel, nummer] : nummern)
        gruppen_->emplace(schluessel, bereiche[nummer]);
    zeilen_ = std::move(gelesen);
    reihenfolge_ = std::move(reihenfolge);
    return true;
}

Abfrageergebnis Gruppenlesung::Fuer(long long erster, long long zweiter, long long dritter) {
    Gruppenschluessel schluessel{erster, zweiter, dritter};
    const auto genutzt = std::min(abfrage_.schluesselspalten.size(), schluessel.size());
    std::fill(schluessel.begin() + static_cast<std::ptrdiff_t>(genutzt), schluessel.end(), 0);
    if (!gelesen_ && db_.Zwischenspeichert()) {
        gelesen_ = true;
        if (!AlleLesen())
            gruppen_.reset();
    }
    if (!gruppen_)
        return einzeln_(schluessel);
    const auto gefunden = gruppen_->find(schluessel);
    if (gefunden == gruppen_->end())
        return {};
    Abfrageergebnis ergebnis(abfrage_.spalten);
    const auto [anfang, anzahl] = gefunden->second;
    ergebnis.ZeilenVorsehen(static_cast<int>(anzahl));
    for (std::uint32_t i = anfang; i < anfang + anzahl; ++i)
        ergebnis.ZeileUebernehmen(zeilen_, static_cast<int>(reihenfolge_[i]));
    return ergebnis;
}

} // namespace zsf
