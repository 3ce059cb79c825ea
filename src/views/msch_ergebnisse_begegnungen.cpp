/*
 * Fills the team results list with the pairings of one round, class by class. BegegnungenFuellen
 * reads the classes of the discipline, then the pairings of each class, and turns every pairing
 * into a row whose cells come from Heimseite, Gastseite and Ringpaar. All its reading happens
 * while one Lesetransaktion is open.
 */
#include "standings/mschname.h"
#include "standings/rundenringe.h"
#include "storage/lesetransaktion.h"
#include "storage/sprintf.h"
#include "views/msch_ergebnisse_modi.h"
#include "zustand/programmzustand.h"

namespace zsf {
namespace {

// A team number of 0 or less marks a bye.
std::string Heimseite(const Programmzustand& z, int vrnr, int mschnr) {
    return vrnr <= 0 ? "frei = " : MschName(z, vrnr, mschnr);
}

std::string Gastseite(const Programmzustand& z, int vrnr, int mschnr) {
    return vrnr <= 0 ? " = frei" : MschName(z, vrnr, mschnr);
}

// Empty when neither team has rings in the round.
std::string Ringpaar(int zehntelflag, int heim, int gast) {
    // One side with rings is enough for a text: 3875 against 0 shows as "387 - 0" when the flag is
    // off.
    if (heim <= 0 && gast <= 0)
        return "";
    // Rings are held in tenths. With the flag on, 3875 prints as 387.5; with it off, the integer
    // division cuts it to 387 instead of rounding.
    return zehntelflag > 0 ? Sprintf("%6.1f - %6.1f", heim * 0.1, gast * 0.1)
                           : Sprintf("%d - %d", heim / 10, gast / 10);
}

} // namespace

void BegegnungenFuellen(Programmzustand& z, int kampfindex, int disznr) {
    auto& liste = z.Form1.ListViewSAMschErg;
    liste.Items.clear();
    // The index counts from 0 and Kampfnr from 1, so index 2 reads round 3.
    const int durchgang = kampfindex + 1;
    Lesetransaktion transaktion(z.db);
    Rundenringe ringe(z.db, disznr, durchgang);
    const auto klassen = AbfragenUndBehalten(
        z.db, "SELECT Nr, Klname FROM Mschklassen  WHERE Disznr = ? ORDER BY Nr;",
        Zahlparameter(disznr));
    for (int k = 0; k < klassen.Zeilen(); ++k) {
        const int mklnr = klassen.Int(k, 0);
        const auto paarungen =
            z.db.Abfragen("SELECT Heimvrnr, Heimmschnr, Gastvrnr, Gastmschnr FROM Gegner WHERE "
                          "Disznr=? AND Mklnr=? AND Kampfnr=? ;",
                          Zahlparameter(disznr, mklnr, durchgang));
        for (int p = 0; p < paarungen.Zeilen(); ++p) {
            const int heimvrnr = paarungen.Int(p, 0), heimmschnr = paarungen.Int(p, 1);
            const int gastvrnr = paarungen.Int(p, 2), gastmschnr = paarungen.Int(p, 3);
            const int heimringe = ringe.Fuer(mklnr, heimvrnr, heimmschnr);
            const int gastringe = ringe.Fuer(mklnr, gastvrnr, gastmschnr);
            liste.Items.push_back(
                {p == 0 ? Sprintf("%s", klassen.Text(k, 1).c_str()) : "",
                 {Heimseite(z, heimvrnr, heimmschnr), Gastseite(z, gastvrnr, gastmschnr),
                  Ringpaar(z.zsfl_intdat.zehntelflag, heimringe, gastringe)}});
        }
        // The blank row separates classes, so none is added while the list is empty or after the
        // last class. A class without pairings in between still adds one, which can leave two in a
        // row.
        if (!liste.Items.empty() && k + 1 < klassen.Zeilen())
            liste.Add();
    }
}

} // namespace zsf
