#include "storage/gruppenlesung.h"

#include <algorithm>
#include <array>
#include <unordered_set>

namespace zsf {
namespace {

// The rows of one group as read, in the order of the table.
struct Gruppe {
    std::vector<std::optional<std::string>> zellen;
    std::vector<std::pair<long long, std::size_t>> sortwerte; // with the row's index
};

// Rows whose cells are all numbers are told apart by their values, any other by a text of its
// cells; numbers never equal texts, blobs or NULL, so the two kinds never meet.
class Gesehen {
public:
    explicit Gesehen(int spalten) {
        for (int spalte = 0; spalte < spalten; ++spalte)
            spalten_.push_back(spalte);
    }

    // False when the group had a row DISTINCT takes for this one.
    bool Neu(const Abfragezeile& zeile, const Zahlenpaar& schluessel) {
        Zahlen zahlen{schluessel.first, schluessel.second};
        for (const int spalte : spalten_) {
            const auto zahl = Zahlwert(zeile, spalte);
            if (!zahl)
                return sonst_
                    .insert(std::to_string(schluessel.first) + "," +
                            std::to_string(schluessel.second) + "#" +
                            Unterscheidungsschluessel(zeile, spalten_))
                    .second;
            zahlen[static_cast<std::size_t>(spalte) + 2] = *zahl;
        }
        return zahlen_.insert(zahlen).second;
    }

private:
    using Zahlen = std::array<long long, 8>;
    struct ZahlenHash {
        std::size_t operator()(const Zahlen& z) const {
            std::size_t h = 0;
            for (const long long wert : z)
                h = h * 1000003 ^ std::hash<long long>()(wert);
            return h;
        }
    };
    std::vector<int> spalten_;
    std::unordered_set<Zahlen, ZahlenHash> zahlen_;
    std::unordered_set<std::string> sonst_;
};

} // namespace

bool Gruppenlesung::AlleLesen() {
    const auto& a = abfrage_;
    if (a.spalten > 6 || !SpaltenGanzzahlig(db_, a.tabelle, a.schluesselspalten))
        return false;
    std::unordered_map<Zahlenpaar, Gruppe, ZahlenpaarHash> gruppen;
    Gesehen gesehen(a.spalten);
    bool ganzeSortwerte = true;
    const bool ok = db_.ZeilenDurchgehen(a.alle, a.parameter, [&](const Abfragezeile& zeile) {
        Zahlenpaar schluessel{};
        for (std::size_t k = 0; k < a.schluesselspalten.size(); ++k) {
            const auto wert = Zahlwert(zeile, a.spalten + static_cast<int>(k));
            if (!wert)
                return;
            (k == 0 ? schluessel.first : schluessel.second) = *wert;
        }
        if (zeile.Art(a.sortierspalte) != Zellart::Ganzzahl) {
            ganzeSortwerte = false;
            return;
        }
        if (a.unterschieden && !gesehen.Neu(zeile, schluessel))
            return;
        auto& gruppe = gruppen[schluessel];
        gruppe.sortwerte.emplace_back(zeile.Ganzzahl(a.sortierspalte), gruppe.sortwerte.size());
        for (int spalte = 0; spalte < a.spalten; ++spalte)
            gruppe.zellen.push_back(zeile.Zelle(spalte));
    });
    if (!ok || !ganzeSortwerte)
        return false;
    alle_.emplace();
    alle_->reserve(gruppen.size());
    const auto spalten = static_cast<std::size_t>(a.spalten);
    for (auto& [schluessel, gruppe] : gruppen) {
        std::stable_sort(gruppe.sortwerte.begin(), gruppe.sortwerte.end(),
                         [&](const auto& x, const auto& y) {
                             return a.absteigend ? x.first > y.first : x.first < y.first;
                         });
        auto& zellen = (*alle_)[schluessel];
        zellen.reserve(gruppe.zellen.size());
        for (const auto& [sortwert, zeile] : gruppe.sortwerte)
            for (std::size_t spalte = 0; spalte < spalten; ++spalte)
                zellen.push_back(std::move(gruppe.zellen[zeile * spalten + spalte]));
    }
    return true;
}

Abfrageergebnis Gruppenlesung::Fuer(long long erster, long long zweiter) {
    if (abfrage_.schluesselspalten.size() < 2)
        zweiter = 0;
    if (!gelesen_ && db_.Zwischenspeichert()) {
        gelesen_ = true;
        if (!AlleLesen())
            alle_.reset();
    }
    if (!alle_)
        return einzeln_(erster, zweiter);
    const auto gefunden = alle_->find({erster, zweiter});
    if (gefunden == alle_->end())
        return {};
    return {abfrage_.spalten, gefunden->second};
}

} // namespace zsf
