/*
 * Lays out the empty classes of a discipline level by level and, within a level, group by group,
 * which keeps classes of one level side by side for the later distribution of teams.
 */
#include "beispiel/klassenplan.h"

#include "beispiel/zufall.h"

namespace zsf {
namespace {

std::string Stufenname(int stufe) {
    static const char* const kObereStufen[] = {"Kreisoberliga", "Kreisliga A", "Kreisliga B"};
    if (stufe < 3)
        return kObereStufen[stufe];
    // Level 3 is the first numbered one, "Kreisklasse 1".
    return "Kreisklasse " + std::to_string(stufe - 2);
}

Klasse KlasseAnlegen(std::string name, int stufe, bool damen, Zufall& zufall) {
    Klasse klasse;
    klasse.name = std::move(name);
    klasse.stufe = stufe;
    klasse.damen = damen;
    // Ladies count 3 scores and the top two levels 4. Only the lower open levels draw a number
    // here, so changing the condition shifts the draws after it.
    klasse.schuetzenProMannschaft = damen ? 3 : stufe < 2 ? 4 : zufall.Zwischen(3, 4);
    klasse.sortflag = zufall.Bis(2);
    klasse.groesse = zufall.Zwischen(5, 8);
    return klasse;
}

std::string Gruppenname(const std::string& stufe, int gruppe, int groesse) {
    return groesse > 1 ? stufe + " Gruppe " + std::to_string(gruppe + 1) : stufe;
}

} // namespace

std::vector<Klasse> KlassenPlanen(const Disziplinvorlage& disziplin, Zufall& zufall, int groesse) {
    std::vector<Klasse> klassen;
    for (int stufe = 0; stufe < disziplin.klassenJeGroesse; ++stufe)
        for (int g = 0; g < groesse; ++g)
            klassen.push_back(
                KlasseAnlegen(Gruppenname(Stufenname(stufe), g, groesse), stufe, false, zufall));
    // The cup's level follows the last open one: with 8 open levels, 0 to 7, it gets 8 and shares
    // a level with none of them.
    if (disziplin.damenCup)
        for (int g = 0; g < groesse; ++g)
            klassen.push_back(KlasseAnlegen(Gruppenname("Damen's Cup", g, groesse),
                                            disziplin.klassenJeGroesse, true, zufall));
    return klassen;
}

} // namespace zsf
