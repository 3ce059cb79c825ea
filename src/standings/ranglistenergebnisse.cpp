#include "standings/ranglistenergebnisse.h"

#include "storage/zahlspalten.h"

#include <array>
#include <set>
#include <string>

namespace zsf {
namespace {

// The four cells read as the ranking's int32 fields.
Ranglistenergebnis Ergebnis(const Abfragezeile& zeile) {
    return {static_cast<std::int32_t>(zeile.Zahl(0)), static_cast<std::int32_t>(zeile.Zahl(1)),
            static_cast<std::int32_t>(zeile.Zahl(2)), static_cast<std::int32_t>(zeile.Zahl(3))};
}

// What DISTINCT compares of a cell: numbers by value (5 and 5.0 are one), texts and blobs by
// their bytes, NULLs as one; values of different kinds never match.
std::string Vergleichswert(const Abfragezeile& zeile, int spalte, int typspalte) {
    const auto typ = zeile.Text(typspalte);
    if (const auto zahl = Zahlwert(zeile, spalte, typspalte))
        return "n" + std::to_string(*zahl);
    const auto text = zeile.Text(spalte);
    return std::string(typ.substr(0, 1)) + std::to_string(text.size()) + ":" + std::string(text);
}

} // namespace

std::vector<Ranglistenergebnis> Ranglistenergebnisse::Abfragen(long passnr) const {
    const auto e =
        mklnr_ > 0 ? db_.Abfragen("SELECT DISTINCT Ergnr, Vrnr, Ringerg, Mschnr FROM Schuetzenerg "
                                  "WHERE Schnr=? AND Disznr=? AND Mschklnr=? ORDER BY Ergnr;",
                                  Zahlparameter(passnr, disznr_, mklnr_))
                   : db_.Abfragen("SELECT DISTINCT Ergnr, Vrnr, Ringerg, Mschnr FROM Schuetzenerg "
                                  "WHERE Schnr=? AND Disznr=? ORDER BY Ergnr;",
                                  Zahlparameter(passnr, disznr_));
    std::vector<Ranglistenergebnis> ergebnisse;
    for (int r = 0; r < e.Zeilen(); ++r)
        ergebnisse.push_back({e.Int(r, 0), e.Int(r, 1), e.Int(r, 2), e.Int(r, 3)});
    return ergebnisse;
}

// In the order of their round, ties in the order of the table; a shooter's row equal in all
// four values to one before is left out, as DISTINCT does.
bool Ranglistenergebnisse::AlleLesen() {
    if (!SpaltenGanzzahlig(db_, "Schuetzenerg", {"Schnr"}))
        return false;
    alle_.emplace();
    // Rows of numbers only are told apart by their values, any other by a text of its cells;
    // numbers never equal texts, blobs or NULL, so the two kinds never meet.
    std::map<long long, std::set<std::array<long long, 4>>> gesehenZahlen;
    std::map<long long, std::set<std::string>> gesehenSonst;
    const auto verteilen = [&](const Abfragezeile& zeile) {
        const auto schnr = Zahlwert(zeile, 8, 9);
        if (!schnr)
            return;
        std::array<long long, 4> zahlen{};
        bool nurZahlen = true;
        for (int spalte = 0; spalte < 4 && nurZahlen; ++spalte) {
            const auto zahl = Zahlwert(zeile, spalte, spalte + 4);
            nurZahlen = zahl.has_value();
            zahlen[static_cast<std::size_t>(spalte)] = zahl.value_or(0);
        }
        bool neu;
        if (nurZahlen) {
            neu = gesehenZahlen[*schnr].insert(zahlen).second;
        } else {
            std::string werte;
            for (int spalte = 0; spalte < 4; ++spalte)
                werte += Vergleichswert(zeile, spalte, spalte + 4) + "|";
            neu = gesehenSonst[*schnr].insert(werte).second;
        }
        if (neu)
            (*alle_)[*schnr].push_back(Ergebnis(zeile));
    };
    static const std::string kSpalten =
        "SELECT Ergnr, Vrnr, Ringerg, Mschnr, typeof(Ergnr), typeof(Vrnr), typeof(Ringerg), "
        "typeof(Mschnr), Schnr, typeof(Schnr) FROM Schuetzenerg WHERE Disznr=? ";
    return mklnr_ > 0 ? db_.ZeilenDurchgehen(kSpalten + "AND Mschklnr=? ORDER BY Ergnr;",
                                             Zahlparameter(disznr_, mklnr_), verteilen)
                      : db_.ZeilenDurchgehen(kSpalten + "ORDER BY Ergnr;", Zahlparameter(disznr_),
                                             verteilen);
}

std::vector<Ranglistenergebnis> Ranglistenergebnisse::Fuer(long passnr) {
    if (!gelesen_ && db_.Zwischenspeichert()) {
        gelesen_ = true;
        if (!AlleLesen())
            alle_.reset();
    }
    if (!alle_)
        return Abfragen(passnr);
    const auto gefunden = alle_->find(passnr);
    return gefunden == alle_->end() ? std::vector<Ranglistenergebnis>{} : gefunden->second;
}

} // namespace zsf
