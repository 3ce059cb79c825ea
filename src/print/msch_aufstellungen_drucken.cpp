/*
 * Prints the line-ups of a class for one round, a block per match with the home side on the left
 * and the guests on the right. `AufstellungenDrucken` reads the class settings and pairings, then
 * has a single `Aufstellungssatz` print both sides of a match from the same height. The longer
 * side decides where the block ends, and the next one starts below it.
 */
#include "print/druckabfragen.h"
#include "print/msch_ergebnisse_druckteile.h"
#include "print/seitenelemente.h"
#include "print/tabellenzelle.h"
#include "standings/aufstellungsergebnisse.h"
#include "standings/mschname.h"
#include "storage/sprintf.h"
#include "zustand/programmzustand.h"

#include <algorithm>

namespace zsf {
namespace {

// Where one side of a match block prints: pass number, name, rings and team result.
struct Seite {
    int vrnr = 0;
    int mschnr = 0;
    int passnr_x = 0;
    int name_x = 0;
    int ringe_x = 0;
};

// Holds what stays the same for all matches of the printout, so a side needs only its team and
// columns. It keeps references to state, print surface, layout and job, which must outlive it.
class Aufstellungssatz {
public:
    Aufstellungssatz(const Programmzustand& z, Druckflaeche& d, const _drucklayout& l,
                     const _druckauftrag& a, int mklnr, int wertungsschuetzen)
        : z_(z), d_(d), l_(l), a_(a), mklnr_(mklnr), k_(wertungsschuetzen),
          aufstellungen_(z.db, a.disznr, a.kampfindex + 1, mklnr) {}

    // The side's shooters from y on, team shooters first; after the k-th of them (or after the
    // last, when there are fewer) a sum rule and the team result. Returns the y below.
    int SeiteDrucken(const Seite& s, int y) {
        const int h = l_.zeilenhoehe;
        const int runde = a_.kampfindex + 1;
        // The team result is read from the database, so the figure under the sum rule is the
        // stored one and not a sum of the rows above it.
        const int ergebnis =
            ErsteZahl(z_.db,
                      "SELECT DISTINCT Ringerg FROM Mscherg WHERE Mklnr=? AND Vrnr=? AND "
                      "Rmschnr=? AND Disznr=? AND Ergnr=? ;",
                      Zahlparameter(mklnr_, s.vrnr, s.mschnr, a_.disznr, runde));
        const auto schuetzen = aufstellungen_.Fuer(s.vrnr, s.mschnr);
        int gezaehlt = 0; // -1 once the team result stands
        for (int r = 0; r < schuetzen.Zeilen(); ++r) {
            const long passnr = static_cast<long>(schuetzen.Zahl(r, 0));
            d_.TextOut(s.passnr_x, y, Sprintf("%9ld", passnr));
            // The name is looked up by pass number and club together. Without a match the name
            // stays blank, but pass number and rings are still printed.
            const auto name =
                z_.db.Abfragen("SELECT DISTINCT Name FROM Schuetzen WHERE Passnr=? AND VrNr=? ;",
                               Zahlparameter(passnr, s.vrnr));
            if (!name.Leer())
                ZelleDrucken(d_, s.name_x, y, name.Text(0, 0), s.ringe_x);
            d_.TextOut(s.ringe_x, y, MschRingtext(a_, schuetzen.Int(r, 1)));
            if (gezaehlt >= 0)
                ++gezaehlt;
            y += h;
            // With k = 4 and six shooters the result follows the fourth, and the other two are
            // listed below it. Setting the counter to -1 stops both further counting and a second
            // result after the loop.
            if (gezaehlt == k_) {
                y = ErgebnisDrucken(s, y, ergebnis);
                gezaehlt = -1;
            }
        }
        // Reached with a positive count when fewer than k shooters are listed, or when k is 0,
        // since the count is at least 1 at the comparison. A side without shooters prints no
        // result.
        if (gezaehlt > 0)
            y = ErgebnisDrucken(s, y, ergebnis);
        return y;
    }

private:
    // The rule lies a tenth of a line below the given y and is five units wide, starting at the
    // rings column; the result is printed from the same y.
    int ErgebnisDrucken(const Seite& s, int y, int ergebnis) {
        y = Versetzt(y, 1, l_.zeilenhoehe);
        LinieDrucken(d_, s.ringe_x, y, s.ringe_x + 5 * l_.einheit, y);
        d_.TextOut(s.ringe_x, y, MschRingtext(a_, ergebnis));
        return y + l_.zeilenhoehe;
    }

    const Programmzustand& z_;
    Druckflaeche& d_;
    const _drucklayout& l_;
    const _druckauftrag& a_;
    int mklnr_;
    int k_;
    Aufstellungsergebnisse aufstellungen_;
};

} // namespace

void AufstellungenDrucken(const Programmzustand& z, Druckflaeche& d, const _drucklayout& l,
                          const _druckauftrag& a, int oben) {
    const int h = l.zeilenhoehe;
    const int u = l.einheit;
    const int L = l.links;
    const int runde = a.kampfindex + 1;

    const auto termin =
        ErsterText(z.db, Sprintf("SELECT DISTINCT Termin FROM Termine WHERE Mklnr= \"%d\" AND "
                                 "Nr_in_klasse= \"%d\" AND Disznr = \"%d\"",
                                 a.mklnr, runde, a.disznr));
    const auto klasse = z.db.Abfragen(
        "SELECT DISTINCT Klname, SchuetzenproMannschaftUnsort, SchuetzenproMannschaftSort, "
        "Sortflag, MaxSchuetzenproMannschaft FROM Mschklassen WHERE Nr = ? AND Disznr=?;",
        Zahlparameter(a.mklnr, a.disznr));
    std::string klname;
    int wertungsschuetzen = 0;
    if (!klasse.Leer()) {
        klname = klasse.Text(0, 0);
        // `Sortflag` decides which of the two team sizes counts: from 1 on the sorted one,
        // otherwise the unsorted one. It becomes the k after which the team result is printed, and
        // stays 0 when the class has no row.
        wertungsschuetzen = klasse.Int(0, 3) >= 1 ? klasse.Int(0, 2) : klasse.Int(0, 1);
    }

    d.TextOut(L, Versetzt(oben, -18, h),
              Sprintf("Mannschaftsaufstellungen Durchgang Nr. %d am %s", runde, termin.c_str()));
    // From here on q is the running position: first it places the class line, then it is the top
    // of the next match block.
    int q = Versetzt(oben, 13, h);
    d.TextOut(L, Versetzt(q, -18, h), Sprintf("Klasse %s", klname.c_str()));
    q += h;

    Aufstellungssatz satz(z, d, l, a, a.mklnr, wertungsschuetzen);
    const auto paarungen =
        z.db.Abfragen("SELECT DISTINCT Heimvrnr, Heimmschnr, Gastvrnr, Gastmschnr FROM Gegner "
                      "WHERE Disznr=? AND Mklnr= ? AND Kampfnr= ?",
                      Zahlparameter(a.disznr, a.mklnr, runde));
    for (int p = 0; p < paarungen.Zeilen(); ++p) {
        // The guest columns are the home columns moved right by 45 units: 3, 13 and 38 become 48,
        // 58 and 83. The dividing line at 45 runs between them.
        const Seite heim{paarungen.Int(p, 0), paarungen.Int(p, 1), L + 3 * u, L + 13 * u,
                         L + 38 * u};
        const Seite gast{paarungen.Int(p, 2), paarungen.Int(p, 3), L + 48 * u, L + 58 * u,
                         L + 83 * u};
        if (heim.vrnr <= 0 || gast.vrnr <= 0)
            continue; // a bye has no line-up
        d.FontSize(14);
        // Kept because q moves on before the dividing line is drawn, and that line has to start
        // one line above the team names.
        const int blockoben = q - h;
        ZelleDrucken(d, L + u, q, MschName(z, heim.vrnr, heim.mschnr), L + 45 * u);
        ZelleDrucken(d, L + 46 * u, q, MschName(z, gast.vrnr, gast.mschnr), d.PageWidth());
        const int linie = Versetzt(q, 15, h);
        QuerlinieDrucken(d, l, linie);
        const int schuetzenoben = Versetzt(linie, 6, h);
        // Team names are in size 14, the shooters in 12; the size is set in every block because
        // the next one starts with 14 again.
        d.FontSize(12);
        const int heimende = satz.SeiteDrucken(heim, schuetzenoben);
        const int gastende = satz.SeiteDrucken(gast, schuetzenoben);
        // Both sides start level but can differ in length, so the dividing line can be drawn only
        // after both are printed. It ends one line below the longer side, and two more lines
        // separate the blocks.
        q = std::max(heimende, gastende) + h;
        LinieDrucken(d, L + 45 * u, blockoben, L + 45 * u, q);
        q += 2 * h;
    }
}

} // namespace zsf
