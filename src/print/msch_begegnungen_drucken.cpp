/*
 * Prints one round's team matches for a discipline, class by class in the order of the class
 * number. For each match the two team names become one text, which also records whether a side is
 * missing; that flag decides whether ring values are looked up and printed beside it. The y
 * position runs on through all classes, so each class starts where the one before it ended.
 */
#include "print/druckabfragen.h"
#include "print/msch_ergebnisse_druckteile.h"
#include "print/seitenelemente.h"
#include "print/tabellenzelle.h"
#include "standings/mschname.h"
#include "standings/rundenringe.h"
#include "storage/sprintf.h"
#include "zustand/programmzustand.h"

namespace zsf {
namespace {

// `freilos` is true as soon as either side is missing, and the caller then leaves out the ring
// values.
struct Begegnungstext {
    std::string text;
    bool freilos = false;
};

// "home - guest"; a missing home team reads "frei: guest", a missing guest "home = frei".
Begegnungstext Paarungstext(const std::string& heim, const std::string& gast) {
    Begegnungstext b;
    if (heim.empty()) {
        b.text = "frei: ";
        b.freilos = true;
    } else {
        b.text = heim;
    }
    if (!gast.empty()) {
        if (!b.freilos)
            b.text += " - ";
        b.text += gast;
    } else {
        // With both names empty the text reads "frei:  = frei", so the line is still printed.
        b.text += " = frei";
        b.freilos = true;
    }
    return b;
}

} // namespace

void BegegnungenDrucken(const Programmzustand& z, Druckflaeche& d, const _drucklayout& l,
                        const _druckauftrag& a, int oben) {
    const int h = l.zeilenhoehe;
    const int u = l.einheit;
    const int runde = a.kampfindex + 1;
    int y = oben;
    d.TextOut(l.links, Versetzt(y, -18, h),
              Sprintf("Mannschaftsergebnisse Durchgang Nr. %d ", runde));
    d.FontSize(12);

    const auto klassen = AbfragenUndBehalten(
        z.db, "SELECT Nr, Klname FROM Mschklassen  WHERE Disznr = ? ORDER BY Nr;",
        Zahlparameter(a.disznr));
    // One object serves all classes, as discipline and round stay the same throughout the loop.
    Rundenringe ringe(z.db, a.disznr, runde);
    for (int k = 0; k < klassen.Zeilen(); ++k) {
        const int mklnr = klassen.Int(k, 0);
        const auto paarungen = RundenPaarungen(z.db, a.disznr, mklnr, runde);
        for (int p = 0; p < paarungen.Zeilen(); ++p) {
            // The class heading shares the line of the first match, so a class without matches in
            // this round gets neither rule nor heading.
            if (p == 0) {
                QuerlinieDrucken(d, l, y);
                y = Versetzt(y, 2, h);
                ZelleDrucken(d, l.links + u, y, Sprintf("Klasse %s", klassen.Text(k, 1).c_str()),
                             l.links + 19 * u);
            }
            const int heimvrnr = paarungen.Int(p, 0), heimmschnr = paarungen.Int(p, 1);
            const int gastvrnr = paarungen.Int(p, 2), gastmschnr = paarungen.Int(p, 3);
            const auto b =
                Paarungstext(MschName(z, heimvrnr, heimmschnr), MschName(z, gastvrnr, gastmschnr));
            ZelleDrucken(d, l.links + 19 * u, y, b.text, l.links + 75 * u);
            if (!b.freilos) {
                const int heim = ringe.Fuer(mklnr, heimvrnr, heimmschnr);
                const int gast = ringe.Fuer(mklnr, gastvrnr, gastmschnr);
                // Nothing is printed while both values are 0; if one side has a value, the other
                // shows as 0. Values are in tenths: 3759 prints as 375.9 with `zehntelflag` set
                // and as 375 without it, since the integer division drops the tenth.
                if (heim != 0 || gast != 0)
                    d.TextOut(l.links + 75 * u, y,
                              a.zehntelflag > 0 ? Sprintf("%6.1f - %6.1f", heim * 0.1, gast * 0.1)
                                                : Sprintf("%d - %d", heim / 10, gast / 10));
            }
            y += h;
        }
        y = Versetzt(y, 4, h);
    }
}

} // namespace zsf
