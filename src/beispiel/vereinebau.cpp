/*
 * Fills the season with clubs and their shooters, who refer to each other by index, so both lists
 * may only grow at the end.
 */
#include "beispiel/vereinebau.h"

#include "beispiel/kalender.h"
#include "beispiel/namensgeber.h"
#include "beispiel/saisonmodell.h"
#include "beispiel/zufall.h"

namespace zsf {

void VereineBauen(Saison& saison, Zufall& zufall, Namensgeber& namen, int groesse) {
    int passnr = 3100000;
    for (int v = 0; v < 50 * groesse; ++v) {
        Verein verein{101 + v, namen.Vereinsname(), {}};
        const int mitglieder = zufall.Zwischen(9, 21);
        for (int m = 0; m < mitglieder; ++m) {
            Schuetze schuetze;
            // A step of at least 1 keeps the numbers rising and unique across clubs.
            passnr += zufall.Zwischen(1, 9);
            schuetze.passnr = passnr;
            schuetze.verein = v;
            schuetze.weiblich = zufall.Prozent(35);
            schuetze.name = namen.Schuetzenname(schuetze.weiblich);
            schuetze.gebdat = GeburtsdatumZiehen(zufall, 1944, 2010);
            schuetze.abgemeldetAb = zufall.Prozent(4) ? zufall.Zwischen(4, 9) : 0;
            // One skill per template, in template order, because the contest picks it by
            // discipline number.
            for (const auto& disziplin : kDisziplinvorlagen)
                schuetze.koennen.push_back(KoennenZiehen(zufall, disziplin));
            // Taken before the shooter is appended, the size is the index he will get.
            verein.schuetzen.push_back(static_cast<int>(saison.schuetzen.size()));
            saison.schuetzen.push_back(std::move(schuetze));
        }
        saison.vereine.push_back(std::move(verein));
    }
}

} // namespace zsf
