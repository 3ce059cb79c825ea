/*
 * Builds one discipline, from the plan of its classes to its dated pairings. The planned class
 * sizes decide how many teams are asked for, and the strength of the teams that come back decides
 * their class. Classes hold teams as indices into the discipline's team list, so that list must
 * keep its order from then on. The schedules come last, when the number of teams in each class is
 * final.
 */
#include "beispiel/ligabau.h"

#include "beispiel/kalender.h"
#include "beispiel/klassenplan.h"
#include "beispiel/mannschaftsbau.h"
#include "beispiel/spielplan.h"
#include "beispiel/zufall.h"

#include <algorithm>

namespace zsf {
namespace {

// The strongest teams go to the top level, spread over its groups, the next ones one level
// lower, and so on.
void StufenweiseVerteilen(std::vector<Klasse>& klassen, const std::vector<Mannschaft>& mannschaften,
                          bool damen) {
    std::vector<int> reihe;
    for (int m = 0; m < static_cast<int>(mannschaften.size()); ++m)
        if (mannschaften[static_cast<std::size_t>(m)].damen == damen)
            reihe.push_back(m);
    // The stable sort leaves equally strong teams in list order, so the same seed gives the same
    // league with each standard library.
    std::stable_sort(reihe.begin(), reihe.end(), [&](int a, int b) {
        return mannschaften[static_cast<std::size_t>(a)].staerke >
               mannschaften[static_cast<std::size_t>(b)].staerke;
    });

    std::size_t naechste = 0;
    // Each turn handles one block of neighbouring classes with the same level; this relies on the
    // plan listing them together.
    for (std::size_t anfang = 0; anfang < klassen.size();) {
        std::size_t ende = anfang + 1;
        while (ende < klassen.size() && klassen[ende].stufe == klassen[anfang].stufe)
            ++ende;
        // Every pass gives each class with room one team, until a pass places none. Groups of 5
        // and 7 take turns for five passes, then the second group gets the last two.
        for (bool vergeben = klassen[anfang].damen == damen; vergeben;) {
            vergeben = false;
            for (std::size_t k = anfang; k < ende && naechste < reihe.size(); ++k) {
                auto& klasse = klassen[k];
                if (static_cast<int>(klasse.mannschaften.size()) < klasse.groesse) {
                    klasse.mannschaften.push_back(reihe[naechste++]);
                    vergeben = true;
                }
            }
        }
        anfang = ende;
    }
}

void KlassenBesetzen(Disziplin& disziplin) {
    StufenweiseVerteilen(disziplin.klassen, disziplin.mannschaften, false);
    StufenweiseVerteilen(disziplin.klassen, disziplin.mannschaften, true);
    // Classes left without teams when the clubs ran out of shooters are not held.
    std::erase_if(disziplin.klassen, [](const Klasse& k) { return k.mannschaften.empty(); });
    // Erasing moved the classes up, so the teams can learn their class index only now.
    for (std::size_t k = 0; k < disziplin.klassen.size(); ++k)
        for (const int m : disziplin.klassen[k].mannschaften)
            disziplin.mannschaften[static_cast<std::size_t>(m)].klasse = static_cast<int>(k);
}

void SpielplanAufstellen(Klasse& klasse, std::chrono::sys_days saisonbeginn, Zufall& zufall) {
    using namespace std::chrono;
    zufall.Mischen(klasse.mannschaften); // the draw for the start order
    for (const auto& runde : DoppelrundeBerechnen(static_cast<int>(klasse.mannschaften.size()))) {
        std::vector<Paarung> paarungen;
        // The schedule works with places in the shuffled list, which become team indices here.
        // kFrei passes through, as it has no team to look up.
        const auto team = [&](int platz) {
            return platz == kFrei ? kFrei : klasse.mannschaften[static_cast<std::size_t>(platz)];
        };
        for (const Paarung& p : runde)
            paarungen.push_back({team(p.heim), team(p.gast)});
        klasse.runden.push_back(std::move(paarungen));
    }
    const int runden = static_cast<int>(klasse.runden.size());
    // 1 to 5 is Monday to Friday in std::chrono.
    const weekday wochentag(static_cast<unsigned>(zufall.Zwischen(1, 5)));
    const sys_days erster = ErsterWochentagAb(saisonbeginn + days(7 * zufall.Bis(2)), wochentag);
    // The chance is drawn only for schedules of up to 10 rounds; longer ones always play weekly.
    const int abstand = runden <= 10 && zufall.Prozent(70) ? 14 : 7;
    klasse.termine = Spieltermine(erster, abstand, runden);
}

} // namespace

Disziplin LigaBauen(const Saison& saison, int disznr, Zufall& zufall, int groesse) {
    Disziplin disziplin;
    disziplin.nr = disznr;
    // The number doubles as the index into the profiles, so it must be 0 to 3.
    disziplin.vorlage = &kDisziplinvorlagen[static_cast<std::size_t>(disznr)];
    disziplin.klassen = KlassenPlanen(*disziplin.vorlage, zufall, groesse);
    int teams = 0;
    int damenteams = 0;
    for (const auto& klasse : disziplin.klassen)
        (klasse.damen ? damenteams : teams) += klasse.groesse;
    disziplin.mannschaften = MannschaftenBauen(saison, disznr, teams, damenteams, zufall);
    KlassenBesetzen(disziplin);
    WechselEinplanen(disziplin.mannschaften, zufall);
    for (auto& klasse : disziplin.klassen)
        SpielplanAufstellen(klasse, saison.saisonbeginn, zufall);
    return disziplin;
}

} // namespace zsf
