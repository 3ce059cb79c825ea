/*
 * Turns standings and results that are already computed into chart descriptions, without ranking
 * or averaging anything itself. The lines are collected first, since a scaled value axis depends
 * on the points that were kept. Scores and averages arrive in tenths of a ring and leave as rings.
 */
#include "auswertung/verlaufsdiagramme.h"

#include "auswertung/klassenverlauf.h"
#include "auswertung/schuetzenkarte.h"

#include <algorithm>
#include <limits>

namespace zsf {
namespace {

// A value axis from the lowest to the highest point of the lines, with a little room.
Diagrammachse Wertachse(std::string titel, const std::vector<Diagrammreihe>& reihen) {
    // The bounds start crossed over, so the first point replaces both. If they are still crossed
    // after the loops there was no point, and the axis runs from -0.5 to 0.5.
    double von = std::numeric_limits<double>::max(), bis = std::numeric_limits<double>::lowest();
    for (const auto& r : reihen)
        for (const auto& p : r.punkte) {
            von = std::min(von, p.y);
            bis = std::max(bis, p.y);
        }
    if (von > bis)
        von = bis = 0;
    // A span of 40 gets 2 on either side; a flat line gets 0.5, so the axis keeps a length above
    // zero.
    const double rand = std::max((bis - von) * 0.05, 0.5);
    return {.titel = std::move(titel), .von = von - rand, .bis = bis + rand, .nachkommastellen = 1};
}

Diagrammachse Durchgangsachse(int runden) {
    return {.titel = "Durchgang", .von = 1, .bis = static_cast<double>(std::max(1, runden))};
}

} // namespace

Diagramm TabellenverlaufDiagramm(const Klassenverlauf& v, bool ringschnitt) {
    Diagramm d{.titel = "Tabellenverlauf " + v.klasse,
               .x = Durchgangsachse(v.runden),
               .beschriftung = Beschriftung::Linienende};
    for (const auto& m : v.mannschaften) {
        Diagrammreihe reihe{.name = m.name};
        for (std::size_t r = 0; r < m.staende.size(); ++r) {
            // In the average chart a standing without rings is left out, as it would pull the line
            // down to 0.
            const auto& s = m.staende[r];
            if (!ringschnitt)
                reihe.punkte.push_back({static_cast<double>(r + 1), static_cast<double>(s.platz)});
            else if (s.ringe != 0)
                reihe.punkte.push_back({static_cast<double>(r + 1), s.ringschnitt * 0.1});
        }
        d.reihen.push_back(std::move(reihe));
    }
    // Places need no scaling to the points: eight teams give 0.5 to 8.5, half a place of room at
    // both ends.
    if (ringschnitt)
        d.y = Wertachse("Ringschnitt", d.reihen);
    else
        d.y = {.titel = "Platz",
               .von = 0.5,
               .bis = std::max<std::size_t>(1, v.mannschaften.size()) + 0.5,
               .umgekehrt = true};
    return d;
}

Diagramm SchuetzenverlaufDiagramm(const Kartendisziplin& k, const std::string& name) {
    Diagrammreihe ringe{.name = "Ringe"}, schnitt{.name = "Schnitt"};
    int runden = 1;
    for (const auto& e : k.ergebnisse) {
        if (e.ringe <= 0)
            continue;
        const double x = e.durchgang;
        // Without tenths the integer division drops the last digit: 3745 becomes 374, with tenths
        // 374.5.
        ringe.punkte.push_back({x, k.zehntel ? e.ringe * 0.1 : static_cast<double>(e.ringe / 10)});
        schnitt.punkte.push_back({x, e.schnitt * 0.1});
        runden = std::max(runden, e.durchgang);
    }
    Diagramm d{.titel = k.bezeichnung.empty() ? name : name + " \x96 " + k.bezeichnung,
               .x = Durchgangsachse(runden)};
    d.reihen = {std::move(ringe), std::move(schnitt)};
    d.y = Wertachse("Ringe", d.reihen);
    return d;
}

} // namespace zsf
