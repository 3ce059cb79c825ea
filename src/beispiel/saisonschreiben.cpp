/*
 * Writes a finished season into the database, with the inserts in one transaction. On the way the
 * model's indexes turn into the numbers that the tables use: club and pass numbers, and classes
 * and rounds counted from 1. A batch writer may hold rows back until it is closed, so the three
 * writing functions end by closing their writers. A false from one of them skips those after it
 * and leads to the rollback.
 */
#include "beispiel/saisonschreiben.h"

#include "beispiel/kalender.h"
#include "beispiel/saisonmodell.h"
#include "beispiel/stapelschreiber.h"
#include "storage/datenbank.h"
#include "storage/tabellen.h"

#include <algorithm>

namespace zsf {
namespace {

// The index of the latest round with results.
int LetzterKampfindex(const Disziplin& d) {
    // Starting at round 1 gives index 0 for a discipline without results; a latest round of 14
    // gives 13.
    int runde = 1;
    for (const auto& e : d.mschergebnisse)
        runde = std::max(runde, e.runde);
    return runde - 1;
}

bool StammdatenSchreiben(Datenbank& db, const Saison& saison) {
    // The view state opens the demo on the current standings, with the minimum rings and number
    // of results at 1, as a user leaves them.
    Stapelschreiber disznamen(db, "Disznamen");
    for (const auto& d : saison.disziplinen)
        disznamen.Zeile({d.nr, d.vorlage->bezeichnung, saison.saisonname,
                         d.vorlage->wettkampfleiter, LetzterKampfindex(d), 0, 0, 0, 0, 0, 0, 1, 1,
                         d.vorlage->zehntelflag});
    Stapelschreiber leiter(db, "Wettkampfleiter");
    for (const auto& l : saison.wettkampfleiter)
        leiter.Zeile({l.nr, l.name, l.strasse, l.plz, l.ort, l.tel, l.fax, l.mail});
    Stapelschreiber vereine(db, "Vereine_gau");
    for (const auto& v : saison.vereine)
        vereine.Zeile({v.nummer, v.name});
    Stapelschreiber schuetzen(db, "Schuetzen");
    // The active flag is "1" only while abgemeldetAb is 0, so a shooter who leaves in round 6 is
    // written as "0" from the start.
    for (const auto& s : saison.schuetzen)
        schuetzen.Zeile({s.passnr, saison.vereine[static_cast<std::size_t>(s.verein)].nummer,
                         s.name, s.gebdat, s.weiblich ? "w" : "m", s.abgemeldetAb == 0 ? "1" : "0",
                         0, 0});
    // The chain stops at the first failure and leaves later writers unclosed; their rows are not
    // missed, as the caller then rolls back.
    return disznamen.Abschliessen() && leiter.Abschliessen() && vereine.Abschliessen() &&
           schuetzen.Abschliessen();
}

// Club and team number of a team as the tables name it; a bye is club 0, team 0.
struct Teamkennung {
    int vrnr = 0;
    int rmschnr = 0;
};

Teamkennung Kennung(const Saison& saison, const Disziplin& d, int mannschaft) {
    // The bye must be caught before the lookup: kFrei is -1 and would become a huge index in the
    // cast.
    if (mannschaft == kFrei)
        return {};
    const auto& m = d.mannschaften[static_cast<std::size_t>(mannschaft)];
    return {saison.vereine[static_cast<std::size_t>(m.verein)].nummer, m.rmschnr};
}

int Klassennummer(const Disziplin& d, int mannschaft) {
    // The same numbering as in LigaSchreiben, position in the discipline plus 1; both must change
    // together, or results point to the wrong class.
    return d.mannschaften[static_cast<std::size_t>(mannschaft)].klasse + 1;
}

bool LigaSchreiben(Datenbank& db, const Saison& saison) {
    Stapelschreiber klassen(db, "Mschklassen");
    Stapelschreiber termine(db, "Termine");
    Stapelschreiber teilnehmer(db, "Msch_in_klassen");
    Stapelschreiber gegner(db, "Gegner");
    for (const auto& d : saison.disziplinen) {
        for (std::size_t k = 0; k < d.klassen.size(); ++k) {
            const Klasse& klasse = d.klassen[k];
            const int nr = static_cast<int>(k) + 1;
            const int wertung = klasse.schuetzenProMannschaft;
            // A class that counts 3 scores is written here with 3, 3, its sortflag, 5 and the
            // fixed 3.
            klassen.Zeile({nr, klasse.name, static_cast<int>(klasse.runden.size()), d.nr, wertung,
                           wertung, klasse.sortflag, wertung + 2, 3});
            // Dates and rounds are walked separately, each by its own length, so a row here does
            // not depend on a pairing being there.
            for (std::size_t r = 0; r < klasse.termine.size(); ++r)
                termine.Zeile({nr, static_cast<int>(r) + 1, DatumText(klasse.termine[r]), d.nr});
            for (std::size_t p = 0; p < klasse.mannschaften.size(); ++p) {
                const auto team = Kennung(saison, d, klasse.mannschaften[p]);
                teilnehmer.Zeile({nr, static_cast<int>(p) + 1, d.nr, team.vrnr, team.rmschnr});
            }
            for (std::size_t r = 0; r < klasse.runden.size(); ++r)
                for (const Paarung& paarung : klasse.runden[r]) {
                    // A bye still gets its row, with 0 and 0 on the side of the missing opponent.
                    const auto heim = Kennung(saison, d, paarung.heim);
                    const auto gast = Kennung(saison, d, paarung.gast);
                    gegner.Zeile({d.nr, nr, static_cast<int>(r) + 1, heim.vrnr, heim.rmschnr,
                                  gast.vrnr, gast.rmschnr});
                }
        }
    }
    return klassen.Abschliessen() && termine.Abschliessen() && teilnehmer.Abschliessen() &&
           gegner.Abschliessen();
}

bool ErgebnisseSchreiben(Datenbank& db, const Saison& saison) {
    Stapelschreiber mscherg(db, "Mscherg");
    Stapelschreiber schuetzenerg(db, "Schuetzenerg");
    for (const auto& d : saison.disziplinen) {
        for (const auto& e : d.mschergebnisse) {
            // A result holds only the team's index; class, club and team number are looked up
            // through it.
            const auto team = Kennung(saison, d, e.mannschaft);
            mscherg.Zeile({Klassennummer(d, e.mannschaft), team.vrnr, team.rmschnr, e.ringe,
                           e.pluspunkte, e.minuspunkte, e.korrekturpunkte, d.nr, e.runde});
        }
        for (const auto& e : d.schuetzenergebnisse) {
            const auto team = Kennung(saison, d, e.mannschaft);
            schuetzenerg.Zeile({saison.schuetzen[static_cast<std::size_t>(e.schuetze)].passnr, d.nr,
                                e.ringe, e.runde, e.mschflag, Klassennummer(d, e.mannschaft),
                                team.vrnr, team.rmschnr});
        }
    }
    return mscherg.Abschliessen() && schuetzenerg.Abschliessen();
}

} // namespace

bool SaisonSchreiben(Datenbank& db, const Saison& saison) {
    // The tables are recreated before the transaction opens, so a rollback takes back the inserts
    // and not this step.
    TabellenNeuAnlegen(db);
    if (!db.Ausfuehren("BEGIN TRANSACTION;"))
        return false;
    const bool ok = StammdatenSchreiben(db, saison) && LigaSchreiben(db, saison) &&
                    ErgebnisseSchreiben(db, saison);
    // The closing statement stands first so that it runs whether or not the rows went in. After a
    // rollback the result is false even if the rollback itself succeeds.
    return db.Ausfuehren(ok ? "END TRANSACTION;" : "ROLLBACK;") && ok;
}

} // namespace zsf
