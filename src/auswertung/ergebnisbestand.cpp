#include "auswertung/ergebnisbestand.h"

#include "storage/zahlspalten.h"

#include <algorithm>
#include <string>
#include <tuple>

namespace zsf {

std::optional<Ergebnisbestand> Ergebnisbestand::Lesen(const Datenbank& db,
                                                      const std::set<long long>& disziplinen) {
    if (!SpaltenGanzzahlig(db, "Schuetzenerg",
                           {"Disznr", "Schnr", "Ergnr", "Vrnr", "Ringerg", "Mschnr", "Mschklnr"}))
        return std::nullopt;
    Ergebnisbestand bestand;
    if (disziplinen.empty())
        return bestand;
    std::string liste;
    for (const auto d : disziplinen)
        liste += (liste.empty() ? "" : ", ") + std::to_string(d);
    bestand.letzte_.reserve(1 << 14);
    bool ganz = true;
    // Read through the table, not the index on Disznr: most of the table is needed.
    const bool gelesen = db.ZeilenDurchgehen(
        "SELECT Disznr, Schnr, Ergnr, Vrnr, Ringerg, Mschnr, Mschklnr FROM Schuetzenerg NOT "
        "INDEXED WHERE Disznr IN (" +
            liste + ");",
        {}, [&](const Abfragezeile& z) {
            // A pass number that is no whole number equals none asked for.
            const auto disznr = Zahlwert(z, 0);
            const auto schnr = Zahlwert(z, 1);
            if (!ganz || !disznr || !schnr)
                return;
            const auto ergnr = Zahlwert(z, 2), vrnr = Zahlwert(z, 3), ringerg = Zahlwert(z, 4),
                       mschnr = Zahlwert(z, 5);
            if (!ergnr || !vrnr || !ringerg || !mschnr) {
                ganz = false;
                return;
            }
            auto& letzte = bestand.letzte_.try_emplace({*disznr, *schnr}, kKeine).first->second;
            bestand.zeilen_.push_back({*ergnr, *vrnr, *ringerg, *mschnr, Zahlwert(z, 6), letzte});
            letzte = static_cast<std::uint32_t>(bestand.zeilen_.size() - 1);
        });
    if (!gelesen || !ganz)
        return std::nullopt;
    return bestand;
}

std::vector<Ranglistenergebnis> Ergebnisbestand::Fuer(int disznr, int mklnr, long passnr) const {
    std::vector<Ranglistenergebnis> ergebnisse;
    const auto gefunden = letzte_.find({disznr, passnr});
    if (gefunden == letzte_.end())
        return ergebnisse;
    std::vector<std::tuple<long long, long long, long long, long long>> unterschieden;
    for (auto i = gefunden->second; i != kKeine; i = zeilen_[i].naechste)
        if (const auto& z = zeilen_[i]; mklnr <= 0 || z.mschklnr == mklnr)
            unterschieden.emplace_back(z.ergnr, z.vrnr, z.ringerg, z.mschnr);
    std::sort(unterschieden.begin(), unterschieden.end());
    unterschieden.erase(std::unique(unterschieden.begin(), unterschieden.end()),
                        unterschieden.end());
    // The rankings read each value as a 32-bit number.
    for (const auto& [ergnr, vrnr, ringerg, mschnr] : unterschieden)
        ergebnisse.push_back({static_cast<std::int32_t>(ergnr), static_cast<std::int32_t>(vrnr),
                              static_cast<std::int32_t>(ringerg),
                              static_cast<std::int32_t>(mschnr)});
    std::stable_sort(ergebnisse.begin(), ergebnisse.end(),
                     [](const auto& a, const auto& b) { return a.ergnr < b.ergnr; });
    return ergebnisse;
}

} // namespace zsf
