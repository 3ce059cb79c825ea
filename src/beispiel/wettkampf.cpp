/*
 * Shoots a discipline's schedule and stores team and shooter results in it. The constructor
 * gathers a reserve per club; Austragen then walks rounds and classes, skips byes and hands the
 * matches to Begegnung, where both teams line up through Antreten before the points are entered.
 * The teams share zuletztAngetreten_, so whoever lines up first takes a shooter away from the
 * others for that round.
 */
#include "beispiel/wettkampf.h"

#include "beispiel/disziplinen.h"
#include "beispiel/saisonmodell.h"
#include "beispiel/zufall.h"

#include <algorithm>
#include <functional>

namespace zsf {
namespace {

class Wettkampf {
public:
    Wettkampf(Disziplin& disziplin, const Saison& saison, Zufall& zufall)
        : d_(disziplin), saison_(saison), zufall_(zufall),
          zuletztAngetreten_(saison.schuetzen.size(), 0), reserve_(saison.vereine.size()) {
        // A place in any squad of the discipline keeps a shooter out of the reserve, even if it
        // covers only some of the rounds.
        std::vector<bool> imKader(saison.schuetzen.size(), false);
        for (const auto& m : d_.mannschaften)
            for (const auto& platz : m.kader)
                imKader[static_cast<std::size_t>(platz.schuetze)] = true;
        for (std::size_t v = 0; v < saison.vereine.size(); ++v)
            for (const int s : saison.vereine[v].schuetzen)
                if (!imKader[static_cast<std::size_t>(s)])
                    reserve_[v].push_back(s);
    }

    // Round by round over all classes, so that nobody shoots twice in one round.
    void Austragen() {
        // The longest schedule sets the loop; with classes of 10 and 14 rounds, only the second
        // shoots rounds 11 to 14.
        std::size_t runden = 0;
        for (const auto& klasse : d_.klassen)
            runden = std::max(runden, klasse.runden.size());
        for (std::size_t r = 0; r < runden; ++r)
            for (const auto& klasse : d_.klassen)
                if (r < klasse.runden.size())
                    for (const Paarung& p : klasse.runden[r])
                        if (p.heim != kFrei && p.gast != kFrei)
                            Begegnung(p, static_cast<int>(r) + 1, klasse);
    }

private:
    void Begegnung(const Paarung& p, int runde, const Klasse& klasse) {
        // The home team lines up first, so it has first pick of the reserve when both teams belong
        // to one club.
        const int heim = Antreten(p.heim, runde, klasse);
        const int gast = Antreten(p.gast, runde, klasse);
        // The guest gets what is left of 2 points, so a match always hands out 2 in total.
        const int heimpunkte = heim > gast ? 2 : heim == gast ? 1 : 0;
        Eintragen(p.heim, runde, heim, heimpunkte);
        Eintragen(p.gast, runde, gast, 2 - heimpunkte);
    }

    void Eintragen(int mannschaft, int runde, int ringe, int punkte) {
        // In about one of 100 entries a team gets -1 or -2 correction points, which stay apart
        // from the match points.
        const int korrektur = zufall_.Prozent(1) ? -zufall_.Zwischen(1, 2) : 0;
        d_.mschergebnisse.push_back({mannschaft, runde, ringe, punkte, 2 - punkte, korrektur});
    }

    bool Verfuegbar(int s, int runde) const {
        const auto& schuetze = saison_.schuetzen[static_cast<std::size_t>(s)];
        // With abgemeldetAb at 6, round 5 is the last one shot. Rounds start at 1, so the initial
        // 0 in zuletztAngetreten_ blocks nobody.
        return (schuetze.abgemeldetAb == 0 || runde < schuetze.abgemeldetAb) &&
               zuletztAngetreten_[static_cast<std::size_t>(s)] != runde;
    }

    // The team's shooters of the round with their scores; returns the team score, the best
    // `schuetzenProMannschaft` scores. Where the class takes the best of its team shooters
    // (sortflag), every shooter of the line-up is one; otherwise the shooters whose scores count
    // are the team shooters, the others shoot beside the team.
    int Antreten(int m, int runde, const Klasse& klasse) {
        const int wertung = klasse.schuetzenProMannschaft;
        const Mannschaft& mannschaft = d_.mannschaften[static_cast<std::size_t>(m)];
        std::vector<int> anwesend;
        // The chance of 85 percent is tested last, so members who cannot shoot anyway use up no
        // draw.
        for (const auto& platz : mannschaft.kader)
            if (platz.abRunde <= runde && runde <= platz.bisRunde &&
                Verfuegbar(platz.schuetze, runde) && zufall_.Prozent(85))
                anwesend.push_back(platz.schuetze);
        zufall_.Mischen(anwesend);
        // A team that counts 3 scores wants 4 shooters, or 5 in 40 percent of the cases.
        const std::size_t gewuenscht =
            static_cast<std::size_t>(wertung + 1 + (zufall_.Prozent(40) ? 1 : 0));
        anwesend.resize(std::min(anwesend.size(), gewuenscht));

        // Counting 3 scores with 2 members present, the team seeks 2 substitutes. With 4 present
        // and 5 wanted, it seeks one in 6 percent of the cases.
        const auto mindestens = static_cast<std::size_t>(wertung + 1);
        std::size_t fehlen = 0;
        if (anwesend.size() < mindestens)
            fehlen = mindestens - anwesend.size();
        else if (anwesend.size() < gewuenscht && zufall_.Prozent(6))
            fehlen = 1;
        std::vector<int> kandidaten;
        for (const int s : reserve_[static_cast<std::size_t>(mannschaft.verein)])
            if (Verfuegbar(s, runde) &&
                (!mannschaft.damen || saison_.schuetzen[static_cast<std::size_t>(s)].weiblich))
                kandidaten.push_back(s);
        // Shuffled before the cut, so that the choice does not follow the club's list. A short
        // reserve leaves the line-up short.
        zufall_.Mischen(kandidaten);
        kandidaten.resize(std::min(kandidaten.size(), fehlen));

        // Members first, then the substitutes from the reserve, each with the flag set below.
        std::vector<Schuetzenergebnis> aufstellung;
        for (const int s : anwesend)
            aufstellung.push_back({s, m, runde, Ergebnis(s), 1});
        for (const int s : kandidaten)
            aufstellung.push_back({s, m, runde, Ergebnis(s), 1});
        // Only a line-up with more shooters than counting scores can get a zero, so enough other
        // scores remain for the team.
        if (aufstellung.size() > static_cast<std::size_t>(wertung) && zufall_.Prozent(3))
            aufstellung[static_cast<std::size_t>(zufall_.Bis(static_cast<int>(aufstellung.size())))]
                .ringe = 0;

        // Best first; the team score is the sum of the best `wertung`.
        std::stable_sort(aufstellung.begin(), aufstellung.end(),
                         [](const auto& a, const auto& b) { return a.ringe > b.ringe; });
        int summe = 0;
        for (std::size_t i = 0; i < aufstellung.size(); ++i) {
            auto& e = aufstellung[i];
            const bool zaehlt = i < static_cast<std::size_t>(wertung);
            if (zaehlt)
                summe += e.ringe;
            // With sortflag 0, 3 counting scores and 5 shooters, the flags run 1, 1, 1, 0, 0.
            e.mschflag = klasse.sortflag > 0 || zaehlt ? 1 : 0;
            zuletztAngetreten_[static_cast<std::size_t>(e.schuetze)] = runde;
            d_.schuetzenergebnisse.push_back(e);
        }
        return summe;
    }

    int Ergebnis(int s) {
        const auto& schuetze = saison_.schuetzen[static_cast<std::size_t>(s)];
        // The discipline number serves as index, so it must match the order in which the skills
        // were stored.
        return ErgebnisZiehen(zufall_, *d_.vorlage,
                              schuetze.koennen[static_cast<std::size_t>(d_.nr)]);
    }

    // SaisonBauen passes an element of the season's own discipline list here, so that list must
    // not grow during the run.
    Disziplin& d_;
    const Saison& saison_;
    Zufall& zufall_;
    // Per shooter index, the round last shot in this discipline.
    std::vector<int> zuletztAngetreten_;
    // Per club index, the shooters without a squad place.
    std::vector<std::vector<int>> reserve_;
};

} // namespace

void RundenAustragen(Disziplin& disziplin, const Saison& saison, Zufall& zufall) {
    Wettkampf(disziplin, saison, zufall).Austragen();
}

} // namespace zsf
