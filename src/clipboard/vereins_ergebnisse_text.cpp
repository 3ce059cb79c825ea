/*
 * Builds the individual results of one club in a discipline, one row per shooter and one cell per
 * round. The number of round columns and the width of the name column are worked out first, each
 * in its own pass over the club's shooters, because the heading and every row depend on them. The
 * rows then follow in name order, framed by the common head and foot.
 */
#include "clipboard/vereins_ergebnisse_text.h"

#include "clipboard/textbausteine.h"
#include "clipboard/textrahmen.h"
#include "storage/sprintf.h"
#include "views/einzel_ergebnisse_formate.h"
#include "views/vereins_ergebnisse_anzeigen.h"
#include "zustand/programmzustand.h"

#include <algorithm>

namespace zsf {
namespace {

// A single score above 0 is enough. A shooter with no records, or with zeros only, counts as
// having no result.
bool MitPositivemErgebnis(const Abfrageergebnis& ergebnisse) {
    for (int r = 0; r < ergebnisse.Zeilen(); ++r)
        if (ergebnisse.Zahl(r, 0) > 0)
            return true;
    return false;
}

// The highest round in which one of the club's shooters has a result for the club, held to the
// round columns the club view shows.
int Rundenzahl(const Programmzustand& z, int disznr, int vrnr) {
    int m = 0;
    const auto schuetzen =
        z.db.Abfragen("SELECT Passnr FROM Schuetzen WHERE VrNr=?;", Zahlparameter(vrnr));
    for (int s = 0; s < schuetzen.Zeilen(); ++s) {
        const auto letztes = z.db.Abfragen("SELECT Ergnr FROM Schuetzenerg WHERE Schnr=? AND "
                                           "Disznr=? AND Vrnr=? ORDER BY Ergnr DESC",
                                           Zahlparameter(schuetzen.Int(s, 0), disznr, vrnr));
        // The rows are sorted by descending round, so the first one holds the shooter's last
        // round: results in rounds 1, 2 and 5 contribute 5. If no shooter has a result, m stays 0
        // and the rows get no round cells.
        if (!letztes.Leer())
            m = std::max(m, letztes.Int(0, 0));
    }
    return std::min(m, kHoechsteRundenspalten);
}

// The longest name among the club's shooters with a positive result in the discipline, for
// whatever club they shot it.
std::size_t Namensbreite(const Programmzustand& z, int disznr, int vrnr) {
    std::size_t l = 0;
    const auto schuetzen = z.db.Abfragen(
        "SELECT Passnr, Name FROM Schuetzen WHERE VrNr=? ORDER BY Name;", Zahlparameter(vrnr));
    for (int s = 0; s < schuetzen.Zeilen(); ++s) {
        const auto ergebnisse =
            z.db.Abfragen("SELECT Ringerg FROM Schuetzenerg WHERE Disznr=? AND Schnr=? ;",
                          Zahlparameter(disznr, schuetzen.Int(s, 0)));
        if (MitPositivemErgebnis(ergebnisse))
            l = std::max(l, schuetzen.Text(s, 1).size());
    }
    return l;
}

std::string Rundenzellen(const Programmzustand& z, int disznr, int vrnr, int passnr, int m,
                         int zehntelflag) {
    const auto ergebnisse = z.db.Abfragen("SELECT Ringerg, Ergnr FROM Schuetzenerg WHERE Disznr=? "
                                          "AND Schnr=? AND Vrnr=? ORDER BY Ergnr ASC ;",
                                          Zahlparameter(disznr, passnr, vrnr));
    std::string zellen;
    // Every round up to m gets its tab, whether there is a result or not, which keeps later scores
    // in their columns: with m = 3 and results in rounds 1 and 3, the second cell is empty. If a
    // round is stored more than once, the first row found is used.
    for (int q = 1; q <= m; ++q) {
        int zeile = 0;
        while (zeile < ergebnisse.Zeilen() && ergebnisse.Int(zeile, 1) != q)
            ++zeile;
        zellen += zeile == ergebnisse.Zeilen()
                      ? "\t"
                      : Ringtext(zehntelflag, ergebnisse.Int(zeile, 0), "%5.1f\t", "%3d\t");
    }
    return zellen;
}

} // namespace

void VereinsErgebnisseText(Programmzustand& z, int disznr, int vrnr, int nurMitErgebnis,
                           int zehntelflag) {
    // The flag picks the form of the director's statement that ends in a blank. The call also
    // starts the text anew, so it comes first.
    const auto leiter = Textkopf(z, disznr, true);
    auto& text = z.zsfl_intdat.zwischenspeichertext;
    // The title line needs a club number above 0 and a stored, non-empty name; otherwise the text
    // goes straight on to the column heading.
    if (vrnr > 0) {
        const auto verein = z.db.Abfragen("SELECT DISTINCT Name FROM Vereine_gau  WHERE Nummer = ?",
                                          Zahlparameter(vrnr));
        const auto name = verein.Leer() ? std::string() : verein.Text(0, 0);
        if (!name.empty())
            text += "Einzelergebnisse " + name + "\r\n\r\n";
    }
    const int m = Rundenzahl(z, disznr, vrnr);
    const std::size_t l = Namensbreite(z, disznr, vrnr);
    text += "   " + Aufgefuellt("Name", l) + "\tErgebnisse\r\n\r\n";

    const auto schuetzen =
        z.db.Abfragen("SELECT Passnr, Name, Gebdat FROM Schuetzen WHERE VrNr=? ORDER BY Name;",
                      Zahlparameter(vrnr));
    for (int s = 0; s < schuetzen.Zeilen(); ++s) {
        const int passnr = schuetzen.Int(s, 0);
        // With the flag set, a shooter is listed only if he has a positive result shot for this
        // very club. With the flag at 0, every shooter of the club gets a row, those without
        // results with empty cells.
        if (nurMitErgebnis != 0 &&
            !MitPositivemErgebnis(z.db.Abfragen(
                "SELECT Ringerg FROM Schuetzenerg WHERE Disznr=? AND Schnr=? AND Vrnr=?;",
                Zahlparameter(disznr, passnr, vrnr))))
            continue;
        text += "   " + Aufgefuellt(schuetzen.Text(s, 1), l) + "\t" +
                Rundenzellen(z, disznr, vrnr, passnr, m, zehntelflag) + "\r\n";
    }
    text += "\r\n";
    Textfuss(z, leiter);
}

} // namespace zsf
