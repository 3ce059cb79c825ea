/*
 * Loads the results of the wanted disciplines in one scan and keeps them in one flat vector,
 * grouped by discipline and shooter; a hash map holds where each group starts and how long it is.
 * Lesen collects the rows, counts them per shooter, places them, sorts each group and derives the
 * lists of pass numbers. Fuer and Schuetzen then look up what it built and change nothing.
 */
#include "auswertung/ergebnisbestand.h"

#include "storage/zahlspalten.h"

#include <algorithm>
#include <limits>
#include <string>
#include <tuple>

namespace zsf {

std::optional<Ergebnisbestand> Ergebnisbestand::Lesen(const Datenbank& db,
                                                      const std::set<long long>& disziplinen) {
    if (!SpaltenGanzzahlig(db, "Schuetzenerg",
                           {"Disznr", "Schnr", "Ergnr", "Vrnr", "Ringerg", "Mschnr", "Mschklnr"}))
        return std::nullopt;
    Ergebnisbestand bestand;
    bestand.disziplinen_ = disziplinen;
    if (disziplinen.empty())
        return bestand;
    std::string liste;
    for (const auto d : disziplinen)
        liste += (liste.empty() ? "" : ", ") + std::to_string(d);
    // The rows in the order of the table first, each with its shooter.
    std::vector<std::pair<Schluessel, Zeile>> gelesen;
    bool ganz = true;
    // Read through the table, not the index on Disznr: most of the table is needed.
    const bool ok = db.ZeilenDurchgehen(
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
            // One unusable number among these four spoils the whole read: later rows are skipped
            // and Lesen returns nothing. The class is not tested, as a row without one still
            // counts for the whole discipline.
            if (!ergnr || !vrnr || !ringerg || !mschnr) {
                ganz = false;
                return;
            }
            gelesen.push_back(
                {{*disznr, *schnr}, {*ergnr, *vrnr, *ringerg, *mschnr, Zahlwert(z, 6)}});
        });
    if (!ok || !ganz)
        return std::nullopt;
    // Then each shooter's rows together, ordered by their values: equal ones lie side by side.
    bestand.bereiche_.reserve(gelesen.size() / 8);
    for (const auto& [schluessel, zeile] : gelesen)
        ++bestand.bereiche_[schluessel].anzahl;
    // Turns the counts into start positions: groups of 3 and 2 rows start at 0 and 3. Each count
    // goes back to 0 to serve as the fill level while the rows are placed, and ends at its old
    // value.
    std::uint32_t anfang = 0;
    for (auto& [schluessel, bereich] : bestand.bereiche_) {
        bereich.anfang = anfang;
        anfang += bereich.anzahl;
        bereich.anzahl = 0;
    }
    bestand.zeilen_.resize(gelesen.size());
    for (const auto& [schluessel, zeile] : gelesen) {
        auto& bereich = bestand.bereiche_.at(schluessel);
        bestand.zeilen_[bereich.anfang + bereich.anzahl++] = zeile;
    }
    // Wert leaves out the class, so rows that differ only in their class also become neighbours.
    // Fuer relies on this when it compares a row with the last one taken.
    for (const auto& [schluessel, bereich] : bestand.bereiche_)
        std::sort(bestand.zeilen_.begin() + bereich.anfang,
                  bestand.zeilen_.begin() + bereich.anfang + bereich.anzahl,
                  [](const Zeile& a, const Zeile& b) { return a.Wert() < b.Wert(); });
    for (const auto& [schluessel, bereich] : bestand.bereiche_) {
        const auto [disznr, schnr] = schluessel;
        if (schnr < std::numeric_limits<int>::min() || schnr > std::numeric_limits<int>::max())
            continue;
        const auto passnr = static_cast<long>(schnr);
        bestand.schuetzen_[{disznr, 0}].push_back(passnr);
        // The set lists a shooter with several rows in a class only once. Classes of 0 or less
        // stay out, so key 0 keeps meaning the whole discipline.
        std::set<long long> klassen;
        for (auto z = bestand.zeilen_.begin() + bereich.anfang;
             z != bestand.zeilen_.begin() + bereich.anfang + bereich.anzahl; ++z)
            if (z->mschklnr && *z->mschklnr > 0)
                klassen.insert(*z->mschklnr);
        for (const auto k : klassen)
            bestand.schuetzen_[{disznr, k}].push_back(passnr);
    }
    for (auto& [klasse, schuetzen] : bestand.schuetzen_)
        std::sort(schuetzen.begin(), schuetzen.end());
    return bestand;
}

const std::vector<long>& Ergebnisbestand::Schuetzen(int disznr, int mklnr) const {
    static const std::vector<long> kKeine;
    const auto gefunden = schuetzen_.find({disznr, std::max(mklnr, 0)});
    return gefunden == schuetzen_.end() ? kKeine : gefunden->second;
}

std::vector<Ranglistenergebnis> Ergebnisbestand::Fuer(int disznr, int mklnr, long passnr) const {
    std::vector<Ranglistenergebnis> ergebnisse;
    const auto gefunden = bereiche_.find({disznr, passnr});
    if (gefunden == bereiche_.end())
        return ergebnisse;
    const auto anfang = zeilen_.begin() + gefunden->second.anfang;
    const Zeile* vorige = nullptr;
    for (auto z = anfang; z != anfang + gefunden->second.anzahl; ++z) {
        // The class is tested first, so a skipped row never hides an equal one. With equal rows in
        // classes 1 and 2, asking for class 2 takes the second row, while asking for 0 takes the
        // first and drops the second.
        if ((mklnr > 0 && z->mschklnr != mklnr) ||
            (vorige != nullptr && vorige->Wert() == z->Wert()))
            continue;
        vorige = &*z;
        // The rankings read each value as a 32-bit number.
        ergebnisse.push_back(
            {static_cast<std::int32_t>(z->ergnr), static_cast<std::int32_t>(z->vrnr),
             static_cast<std::int32_t>(z->ringerg), static_cast<std::int32_t>(z->mschnr)});
    }
    // The rows were sorted by their 64-bit values, and narrowing can change the order: round
    // 4294967297 becomes 1 and has to move before round 2.
    std::stable_sort(ergebnisse.begin(), ergebnisse.end(),
                     [](const auto& a, const auto& b) { return a.ergnr < b.ergnr; });
    return ergebnisse;
}

} // namespace zsf
