/*
 * Builds the line-ups of all pairings of a class in one round, home and guest side by side. Every
 * pairing is first read into two `Seite` values, which hold the names, the shooters' scores and
 * the team total, while the widest name on each side is noted. Only then are the rows written,
 * since the heading and the first row already need both widths. The totals line goes in after the
 * number of scoring shooters that the class record sets.
 */
#include "clipboard/mannschaftsaufstellungen_text.h"

#include "clipboard/paarungen.h"
#include "clipboard/textbausteine.h"
#include "standings/aufstellungsergebnisse.h"
#include "standings/mschname.h"
#include "storage/sprintf.h"
#include "views/einzel_ergebnisse_formate.h"
#include "views/klassen_ergebnisse_listen.h"
#include "zustand/programmzustand.h"

#include <algorithm>

namespace zsf {
namespace {

struct Aufstellungsschuetze {
    int passnr = 0;
    int ringe = 0;
    std::string name;
};

// One team of a pairing. `gesamt` is the team score stored in `Mscherg`, not a sum over
// `schuetzen`, so the two are independent of each other.
struct Seite {
    std::string mannschaft;
    std::vector<Aufstellungsschuetze> schuetzen;
    int gesamt = 0;
};

// Team shooters first, then substitutes. A shooter whose pass number the club does not know is
// written with an empty name, so the line keeps its cells and the score stays visible.
Seite SeiteLesen(const Programmzustand& z, int disznr, int runde, int mklnr, int vrnr, int mschnr,
                 Aufstellungsergebnisse& aufstellungen) {
    Seite s;
    s.mannschaft = MschName(z, vrnr, mschnr);
    s.gesamt = Mannschaftsringe(z,
                                "SELECT DISTINCT Ringerg FROM Mscherg WHERE Mklnr=? AND "
                                "Vrnr=? AND Rmschnr=? AND Disznr=? AND "
                                "Ergnr=? ;",
                                mklnr, vrnr, mschnr, disznr, runde);
    // `aufstellungen` was created for the round and class, so the club and team number are enough
    // here. Column 0 holds the pass number and column 1 the score.
    const auto e = aufstellungen.Fuer(vrnr, mschnr);
    for (int r = 0; r < e.Zeilen(); ++r) {
        const int passnr = e.Int(r, 0);
        // The club is part of the lookup: a pass number registered only under another club finds
        // no name.
        const auto name =
            z.db.Abfragen("SELECT DISTINCT Name FROM Schuetzen WHERE Passnr=? AND VrNr=? ;",
                          Zahlparameter(passnr, vrnr));
        s.schuetzen.push_back({passnr, e.Int(r, 1), name.Leer() ? "" : name.Text(0, 0)});
    }
    return s;
}

// Team name and shooters' names share one column, so the width covers both; a side without
// shooters is as wide as its team name.
std::size_t Namensbreite(const Seite& s) {
    std::size_t breite = s.mannschaft.size();
    for (const auto& schuetze : s.schuetzen)
        breite = std::max(breite, schuetze.name.size());
    return breite;
}

std::string Schuetzenzellen(const Aufstellungsschuetze& s, std::size_t breite) {
    return Sprintf("%8ld\t", static_cast<long>(s.passnr)) + Aufgefuellt(s.name, breite) + "\t";
}

} // namespace

void MannschaftsaufstellungenAnhaengen(Programmzustand& z, int disznr, int runde, int klassennr,
                                       int zehntelflag, std::string& text) {
    const auto termin = z.db.Abfragen(
        "SELECT DISTINCT Termin FROM Termine WHERE Mklnr= ? AND Nr_in_klasse= ? AND Disznr = ?",
        Zahlparameter(klassennr, runde, disznr));
    const auto klasse = z.db.Abfragen(
        "SELECT DISTINCT Klname, SchuetzenproMannschaftUnsort, SchuetzenproMannschaftSort, "
        "Sortflag, MaxSchuetzenproMannschaft FROM Mschklassen WHERE Nr = ? AND Disznr=?;",
        Zahlparameter(klassennr, disznr));
    const bool mitKlasse = !klasse.Leer();
    // The number of the row after which the team totals follow. `Sortflag` above 0 selects
    // `SchuetzenproMannschaftSort`, otherwise `SchuetzenproMannschaftUnsort` applies. An unknown
    // class gives 0, which no row number matches, so no totals are written.
    const int s = !mitKlasse ? 0 : klasse.Int(0, 3) > 0 ? klasse.Int(0, 2) : klasse.Int(0, 1);
    text += Sprintf("Mannschaftsaufstellungen Klasse %s, Durchgang Nr. %d am %s",
                    mitKlasse ? klasse.Text(0, 0).c_str() : "", runde,
                    termin.Leer() ? "" : termin.Text(0, 0).c_str()) +
            "\r\n\r\n";

    std::vector<std::pair<Seite, Seite>> begegnungen;
    Aufstellungsergebnisse aufstellungen(z.db, disznr, runde, klassennr);
    std::size_t h = 0;
    std::size_t a = 0;
    for (const auto& p : GegnerpaareLesen(
             z, Sprintf("SELECT DISTINCT Heimvrnr, Heimmschnr, Gastvrnr, Gastmschnr FROM Gegner "
                        "WHERE Disznr=\"%d\" AND Mklnr= \"%d\" AND Kampfnr= \"%d\"",
                        disznr, klassennr, runde))) {
        // A pairing with a bye is left out before anything is read for it, so it affects neither
        // the rows nor the widths.
        if (p.MitFreilos())
            continue;
        auto& [heim, gast] = begegnungen.emplace_back(
            SeiteLesen(z, disznr, runde, klassennr, p.heimvrnr, p.heimmschnr, aufstellungen),
            SeiteLesen(z, disznr, runde, klassennr, p.gastvrnr, p.gastmschnr, aufstellungen));
        h = std::max(h, Namensbreite(heim));
        a = std::max(a, Namensbreite(gast));
    }

    text += " Passnr.\t" + Aufgefuellt("Heimmannschaft", h) + "\t Ringe\t-\t Passnr.\t" +
            Aufgefuellt("Gastmannschaft ", a) + "\t Ringe\r\n\r\n";
    for (const auto& [heim, gast] : begegnungen) {
        // The eight blanks fill the pass number cell, which `Schuetzenzellen` writes with a width
        // of eight as well.
        text += "        \t" + Aufgefuellt(heim.mannschaft, h) + "\t      \t-\t\t\t" +
                gast.mannschaft + "\r\n\r\n";
        const std::size_t zeilen = std::max(heim.schuetzen.size(), gast.schuetzen.size());
        // The longer side sets the number of rows: four home and five guest shooters give five
        // rows, the last with blank home cells. Rows count from 1 so that k can be compared with
        // s.
        for (std::size_t k = 1; k <= zeilen; ++k) {
            if (k <= heim.schuetzen.size()) {
                const auto& schuetze = heim.schuetzen[k - 1];
                text += Schuetzenzellen(schuetze, h) +
                        Ringtext(zehntelflag, schuetze.ringe, "%6.1f\t\t", "%6d\t\t");
            } else {
                // Holds the same four tabs as a filled home half, which keeps the guest cells in
                // their columns when the home side has run out of shooters.
                text += "        \t" + std::string(h, ' ') + "\t" + "   \t \t";
            }
            if (k <= gast.schuetzen.size()) {
                const auto& schuetze = gast.schuetzen[k - 1];
                text += Schuetzenzellen(schuetze, a) +
                        Ringtext(zehntelflag, schuetze.ringe, "%6.1f", "%6d");
            }
            text += "\r\n";
            // The totals stand between the scoring shooters and the substitutes: with s = 3 and
            // five rows they follow the third. The cast keeps the comparison signed, as s is an
            // `int` and k is unsigned.
            if (static_cast<long long>(k) == s)
                text += "        \t" + std::string(h, ' ') + "\t" +
                        Ringtext(zehntelflag, heim.gesamt, "%5.1f", "%6d") + "\t\t\t\t" +
                        std::string(a, ' ') + "\t" +
                        Ringtext(zehntelflag, gast.gesamt, "%5.1f", "%6d") + "\r\n";
        }
        text += "\r\n\r\n";
    }
}

} // namespace zsf
