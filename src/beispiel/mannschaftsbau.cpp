/*
 * Shares the clubs' shooters out among the teams of one discipline. Ladies' squads are formed
 * first; the shooters left then limit how many other teams a club can field, and a seat allocation
 * fixes their number before the squads are picked. One record of taken shooters runs through both
 * phases, so nobody is picked twice. Planned moves come afterwards and enter a shooter in a second
 * squad for later rounds.
 */
#include "beispiel/mannschaftsbau.h"

#include "beispiel/saisonmodell.h"
#include "beispiel/zufall.h"

#include <algorithm>

namespace zsf {
namespace {

constexpr int kGroessterKader = 7;

// Each call of Bilden takes the best shooters still free, so the order of calls decides which team
// of a club is stronger. The season is held by reference and must outlive the object.
class Kaderbildung {
public:
    Kaderbildung(const Saison& saison, int disznr)
        : saison_(saison), disznr_(disznr), imKader_(saison.schuetzen.size(), false) {}

    // The club's shooters not yet in a squad of this discipline, best first.
    std::vector<int> Freie(int verein, bool nurFrauen) const {
        std::vector<int> freie;
        for (const int s : saison_.vereine[static_cast<std::size_t>(verein)].schuetzen)
            if (!imKader_[static_cast<std::size_t>(s)] && (!nurFrauen || Mitglied(s).weiblich))
                freie.push_back(s);
        std::stable_sort(freie.begin(), freie.end(),
                         [this](int a, int b) { return Koennen(a) > Koennen(b); });
        return freie;
    }

    Mannschaft Bilden(int verein, bool damen, int rmschnr, int groesse) {
        Mannschaft mannschaft;
        mannschaft.verein = verein;
        mannschaft.damen = damen;
        mannschaft.rmschnr = rmschnr;
        const auto freie = Freie(verein, damen);
        const std::size_t anzahl = std::min(freie.size(), static_cast<std::size_t>(groesse));
        int summe = 0;
        for (std::size_t i = 0; i < anzahl; ++i) {
            mannschaft.kader.push_back({freie[i]});
            imKader_[static_cast<std::size_t>(freie[i])] = true;
            // Only the best four count for the strength, so a squad of 7 is not rated below one of
            // 6 for its extra member. With fewer than four, the mean covers those present.
            if (i < 4)
                summe += Koennen(freie[i]);
        }
        const int gezaehlt = static_cast<int>(std::min<std::size_t>(anzahl, 4));
        mannschaft.staerke = gezaehlt > 0 ? summe / gezaehlt : 0;
        return mannschaft;
    }

private:
    const Schuetze& Mitglied(int s) const { return saison_.schuetzen[static_cast<std::size_t>(s)]; }
    int Koennen(int s) const { return Mitglied(s).koennen[static_cast<std::size_t>(disznr_)]; }

    const Saison& saison_;
    int disznr_;
    std::vector<bool> imKader_;
};

struct Vereinsanteil {
    long long gewicht;
    int kapazitaet;
    int teams = 0;
};

// Highest average first, as seats go in proportional representation.
int NaechsterVerein(const std::vector<Vereinsanteil>& anteile) {
    int bester = -1;
    for (int v = 0; v < static_cast<int>(anteile.size()); ++v) {
        const auto& a = anteile[static_cast<std::size_t>(v)];
        // A full club or one of weight 0 cannot win; the result stays -1 when no other is left.
        if (a.teams >= a.kapazitaet || a.gewicht == 0)
            continue;
        if (bester < 0) {
            bester = v;
            continue;
        }
        const auto& b = anteile[static_cast<std::size_t>(bester)];
        // Compares weight / (teams + 1) without dividing. With weights 120 and 50 the first club
        // wins at 120 and again at 60, then loses at 40. Equal shares stay with the earlier club.
        if (a.gewicht * (b.teams + 1) > b.gewicht * (a.teams + 1))
            bester = v;
    }
    return bester;
}

} // namespace

std::vector<Mannschaft> MannschaftenBauen(const Saison& saison, int disznr, int teams,
                                          int damenteams, Zufall& zufall) {
    Kaderbildung kader(saison, disznr);
    const int vereine = static_cast<int>(saison.vereine.size());

    std::vector<int> damenvereine;
    for (int v = 0; v < vereine && damenteams > 0; ++v)
        if (kader.Freie(v, true).size() >= 4)
            damenvereine.push_back(v);
    // Cutting the shuffled list picks the clubs by chance, each for one ladies' team.
    zufall.Mischen(damenvereine);
    damenvereine.resize(std::min(damenvereine.size(), static_cast<std::size_t>(damenteams)));
    std::vector<Mannschaft> damen;
    for (const int v : damenvereine)
        damen.push_back(kader.Bilden(v, true, 0, zufall.Zwischen(5, 6)));

    std::vector<Vereinsanteil> anteile;
    for (int v = 0; v < vereine; ++v) {
        const long long interesse = zufall.Prozent(10) ? 0 : zufall.Zwischen(1, 4);
        const auto freie = static_cast<int>(kader.Freie(v, false).size());
        // Dividing by the largest squad size leaves enough for full squads: 20 free shooters allow
        // 2 teams, which take 14 at most.
        anteile.push_back(
            {interesse * static_cast<long long>(
                             saison.vereine[static_cast<std::size_t>(v)].schuetzen.size()),
             freie / kGroessterKader});
    }
    for (int t = 0; t < teams; ++t) {
        int v = NaechsterVerein(anteile);
        if (v < 0) { // every interested club is full: the others step in
            // Weight 1 lets the remaining clubs share evenly. If still none has room, the loop
            // ends with fewer teams than asked for.
            for (auto& a : anteile)
                a.gewicht = a.gewicht == 0 ? 1 : a.gewicht;
            v = NaechsterVerein(anteile);
        }
        if (v < 0)
            break;
        ++anteile[static_cast<std::size_t>(v)].teams;
    }

    std::vector<Mannschaft> mannschaften;
    for (int v = 0; v < vereine; ++v)
        for (int nr = 1; nr <= anteile[static_cast<std::size_t>(v)].teams; ++nr)
            mannschaften.push_back(kader.Bilden(v, false, nr, zufall.Zwischen(6, kGroessterKader)));
    // These teams were formed with number 0, because the count of the club's other teams was not
    // known yet.
    for (auto& d : damen) {
        d.rmschnr = anteile[static_cast<std::size_t>(d.verein)].teams + 1;
        mannschaften.push_back(std::move(d));
    }
    return mannschaften;
}

void WechselEinplanen(std::vector<Mannschaft>& mannschaften, Zufall& zufall) {
    // Comparing neighbours is enough, since a club's open teams stand together in number order.
    for (std::size_t i = 0; i + 1 < mannschaften.size(); ++i) {
        Mannschaft& hoehere = mannschaften[i];
        Mannschaft& niedere = mannschaften[i + 1];
        if (hoehere.verein != niedere.verein || hoehere.damen || niedere.damen ||
            !zufall.Prozent(35))
            continue;
        const bool aufstieg = zufall.Prozent(70);
        Mannschaft& von = aufstieg ? niedere : hoehere;
        Mannschaft& nach = aufstieg ? hoehere : niedere;
        // Only shooters planned for the whole season qualify, so one who has already moved does
        // not move again.
        std::vector<std::size_t> stammplaetze;
        for (std::size_t k = 0; k < von.kader.size(); ++k)
            if (von.kader[k].abRunde == 1 && von.kader[k].bisRunde == INT_MAX)
                stammplaetze.push_back(k);
        if (stammplaetze.empty())
            continue;
        Kaderplatz& platz = von.kader[zufall.Auswahl(stammplaetze)];
        const int ab = zufall.Zwischen(3, 7);
        // With `ab` = 5 the old place ends after round 4 and the new one starts in round 5.
        // `platz` stays valid during the push, which goes to the other team's squad.
        platz.bisRunde = ab - 1;
        nach.kader.push_back({platz.schuetze, ab});
    }
}

} // namespace zsf
