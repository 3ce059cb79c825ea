/*
 * Answers a query for one group of rows out of a single read of all groups. Fuer starts that read
 * through AlleLesen at the first call that finds the database keeping lookups, and hands the group
 * to einzeln_ as long as no bulk read has succeeded. AlleLesen numbers the groups by key, gathers
 * their rows, sorts and thins them, and lays them end to end in zeilen_. Afterwards Fuer only
 * turns a key into a group number and copies the range that bereiche_ holds for it.
 */
#include "storage/gruppenlesung.h"

#include <algorithm>
#include <cstdint>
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
    // behalten may already hold this group's rows with other sort values; comparing starts behind
    // them.
    const auto erste = behalten.size();
    // 16 rows need at most 120 comparisons, so no hash set is built for them.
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
    // The set stores row numbers but hashes and compares the rows' contents, so inserting fails
    // for a row equal to an earlier one.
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
    Schluesseltabelle nummern;
    std::vector<std::uint32_t> gruppeVon;
    std::vector<long long> sortwerte;
    bool ganzeSortwerte = true;
    const bool ok = db_.ZeilenDurchgehen(a.alle, a.parameter, [&](const Abfragezeile& zeile) {
        // Key places beyond the key columns stay 0, matching the zeros Fuer fills in before its
        // lookup.
        Gruppenschluessel schluessel{};
        for (std::size_t k = 0; k < a.schluesselspalten.size(); ++k) {
            const auto wert = Zahlwert(zeile, a.spalten + static_cast<int>(k));
            // A row without a number in a key column belongs to no group Fuer can ask for. It is
            // skipped before its sort value is looked at, so it cannot make the bulk read fail.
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
        // These three grow together: one index means the same row in gruppeVon, sortwerte and
        // gelesen.
        gruppeVon.push_back(nummern.Nummer(schluessel));
        sortwerte.push_back(sortwert);
        gelesen.ZeileAnfuegen(zeile, a.spalten);
    });
    if (!ok || !ganzeSortwerte)
        return false;

    // The rows of each group side by side, in the order of the table.
    std::vector<std::uint32_t> anfang(nummern.Anzahl() + 1, 0);
    // Counts go one place up so that the sums become start positions. Rows of groups 0,1,0,2,0
    // give 0,3,1,1, then 0,3,4,5, and reihe becomes 0,2,4,1,3.
    for (const std::uint32_t gruppe : gruppeVon)
        ++anfang[gruppe + 1];
    for (std::size_t g = 1; g < anfang.size(); ++g)
        anfang[g] += anfang[g - 1];
    std::vector<std::uint32_t> reihe(gruppeVon.size());
    {
        // The write positions advance in a copy, because anfang still bounds the groups below.
        auto naechste = anfang;
        for (std::uint32_t zeile = 0; zeile < gruppeVon.size(); ++zeile)
            reihe[naechste[gruppeVon[zeile]]++] = zeile;
    }

    // Each group's rows as its query returns them, one group after the other: first their
    // places, then the rows are moved there in the order of the table.
    constexpr std::uint32_t kWeg = UINT32_MAX;
    std::vector<std::uint32_t> platz(gruppeVon.size(), kWeg);
    std::uint32_t belegt = 0;
    std::vector<Bereich> bereiche(nummern.Anzahl());
    Gruppe gruppe;
    Zeilen behalten;
    for (std::size_t g = 0; g < bereiche.size(); ++g) {
        gruppe.clear();
        for (std::uint32_t i = anfang[g]; i < anfang[g + 1]; ++i)
            gruppe.emplace_back(sortwerte[reihe[i]], reihe[i]);
        if (a.sortierspalte >= 0)
            std::stable_sort(gruppe.begin(), gruppe.end(), [&](const auto& x, const auto& y) {
                // Descending order swaps the comparison instead of reversing the result, which
                // would turn tied rows round.
                return a.absteigend ? x.first > y.first : x.first < y.first;
            });
        behalten.clear();
        // Rows DISTINCT takes for one share their sort value, so only rows of one value are
        // compared.
        for (auto lauf = gruppe.cbegin(); lauf != gruppe.cend();) {
            // Without a sort column every sort value is 0, so the whole group is one run.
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
        // The range is noted before belegt moves on: with 5 places taken and 2 rows kept it is {5,
        // 2}, and the rows get places 5 and 6.
        bereiche[g] = {belegt, static_cast<std::uint32_t>(behalten.size())};
        for (const std::uint32_t zeile : behalten)
            platz[zeile] = belegt++;
    }
    zeilen_ = Abfrageergebnis(a.spalten);
    zeilen_.LeereZeilenAnfuegen(static_cast<int>(belegt));
    for (std::uint32_t zeile = 0; zeile < platz.size(); ++zeile)
        if (platz[zeile] != kWeg)
            zeilen_.ZeileSetzen(static_cast<int>(platz[zeile]), gelesen, static_cast<int>(zeile));
    // The group numbers and ranges are replaced only here, after the last point at which the read
    // can give up.
    nummern_ = std::move(nummern);
    bereiche_ = std::move(bereiche);
    return true;
}

Abfrageergebnis Gruppenlesung::Fuer(long long erster, long long zweiter, long long dritter) {
    Gruppenschluessel schluessel{erster, zweiter, dritter};
    const auto genutzt = std::min(abfrage_.schluesselspalten.size(), schluessel.size());
    std::fill(schluessel.begin() + static_cast<std::ptrdiff_t>(genutzt), schluessel.end(), 0);
    // The attempt is marked before its outcome is known, so a failed bulk read is not repeated on
    // each call. While lookups are not kept, nothing is marked and a later call can still try.
    if (!gelesen_ && db_.Zwischenspeichert()) {
        gelesen_ = true;
        alleGelesen_ = AlleLesen();
    }
    if (!alleGelesen_)
        return einzeln_(schluessel);
    const auto nummer = nummern_.Finden(schluessel);
    // A key met in no row has no number; its answer is a default-constructed result.
    if (!nummer)
        return {};
    Abfrageergebnis ergebnis(abfrage_.spalten);
    const auto [anfang, anzahl] = bereiche_[*nummer];
    ergebnis.ZeilenVorsehen(static_cast<int>(anzahl));
    for (std::uint32_t zeile = anfang; zeile < anfang + anzahl; ++zeile)
        ergebnis.ZeileUebernehmen(zeilen_, static_cast<int>(zeile));
    return ergebnis;
}

} // namespace zsf
