/*
 * Fills the team results list with the line-ups of one class in one round, a block of rows for
 * each pairing. The class is looked up by the text chosen in the selector, and its number then
 * leads to the pairings, the line-ups, the team scores and the date. Blocks are appended to the
 * list in the order the pairings are read, so the list has to be emptied first. Rings are handled
 * in tenths throughout and become text only when a cell is written.
 */
#include "standings/aufstellungsergebnisse.h"
#include "standings/aufstellungsringe.h"
#include "standings/mschname.h"
#include "storage/lesetransaktion.h"
#include "storage/sprintf.h"
#include "views/msch_ergebnisse_modi.h"
#include "zustand/programmzustand.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace zsf {
namespace {

// A team is known by its club number together with its number within that club; neither is enough
// alone.
struct Mannschaft {
    int vrnr;
    int mschnr;
};

struct Klasse {
    int mklnr;
    int wertungsschuetzen; // shooters whose rings make up the team score
};

// Sortflag picks which of the two team sizes counts: above 0 the sorted one, otherwise the
// unsorted one. If several rows match, the lowest Nr wins.
std::optional<Klasse> KlasseLesen(const Programmzustand& z, const std::string& klname, int disznr) {
    const auto klasse = z.db.Abfragen(
        Sprintf("SELECT DISTINCT Nr, SchuetzenproMannschaftUnsort, SchuetzenproMannschaftSort, "
                "Sortflag, MaxSchuetzenproMannschaft FROM Mschklassen  WHERE Klname=? AND "
                "Disznr = \"%d\" ORDER BY Nr;",
                disznr),
        {klname});
    if (klasse.Leer())
        return std::nullopt;
    return Klasse{klasse.Int(0, 0), klasse.Int(0, 3) > 0 ? klasse.Int(0, 2) : klasse.Int(0, 1)};
}

// Takes tenths of rings: 3745 becomes " 374.5" with the flag set and "  374" without it, where the
// division drops the tenth instead of rounding.
std::string Ringtext(int zehntelflag, int ringe) {
    return zehntelflag > 0 ? Sprintf("%6.1f", ringe * 0.1) : Sprintf("%5d", ringe / 10);
}

std::string Schuetzenname(const Programmzustand& z, int passnr, int vrnr) {
    const auto schuetze =
        z.db.Abfragen("SELECT DISTINCT Name FROM Schuetzen WHERE Passnr=? AND VrNr=? ;",
                      Zahlparameter(passnr, vrnr));
    return schuetze.Leer() ? " " : schuetze.Text(0, 0);
}

// Pass number, name, an empty cell and rings of the k-th shooter; blanks without one.
void SchuetzenzellenAnhaengen(const Programmzustand& z, const Abfrageergebnis& aufstellung, int k,
                              int vrnr, std::vector<std::string>& zellen) {
    if (k >= aufstellung.Zeilen()) {
        // Four cells here as well, so that whatever follows stays in its columns.
        zellen.insert(zellen.end(), {" ", " ", "", " "});
        return;
    }
    const int passnr = aufstellung.Int(k, 0);
    zellen.insert(zellen.end(), {Sprintf("%10d ", passnr), Schuetzenname(z, passnr, vrnr), "",
                                 Ringtext(z.zsfl_intdat.zehntelflag, aufstellung.Int(k, 1))});
}

// Home cells take sub-items 0 to 3, the separator 4 and guest cells 5 to 8; heading and totals
// rows follow the same grid. With 4 scoring shooters and line-ups of 5 and 4, the totals come
// after the fourth row and the fifth shooter stands below them. If the longer line-up has fewer
// rows than scoring shooters, no totals row appears.
void BegegnungAnhaengen(Programmzustand& z, const Klasse& klasse, Mannschaft heim, Mannschaft gast,
                        int durchgang, Aufstellungsergebnisse& aufstellungen,
                        const Aufstellungsringe& ringe) {
    auto& zeilen = z.Form1.ListViewSAMschErg.Items;
    zeilen.push_back({"",
                      {" ", MschName(z, heim.vrnr, heim.mschnr), "", " ", "-", " ",
                       MschName(z, gast.vrnr, gast.mschnr)},
                      true});
    const int heimringe = ringe.Fuer(klasse.mklnr, heim.vrnr, heim.mschnr, durchgang);
    const int gastringe = ringe.Fuer(klasse.mklnr, gast.vrnr, gast.mschnr, durchgang);
    const auto heimaufstellung = aufstellungen.Fuer(heim.vrnr, heim.mschnr);
    const auto gastaufstellung = aufstellungen.Fuer(gast.vrnr, gast.mschnr);
    const int zeilenzahl = std::max(heimaufstellung.Zeilen(), gastaufstellung.Zeilen());
    const int zehntelflag = z.zsfl_intdat.zehntelflag;
    for (int k = 0; k < zeilenzahl; ++k) {
        ListItem zeile;
        SchuetzenzellenAnhaengen(z, heimaufstellung, k, heim.vrnr, zeile.SubItems);
        zeile.SubItems.push_back(" ");
        // A missing guest can simply end the row, whereas a missing home shooter needs blanks
        // because guest cells come after it.
        if (k < gastaufstellung.Zeilen())
            SchuetzenzellenAnhaengen(z, gastaufstellung, k, gast.vrnr, zeile.SubItems);
        zeilen.push_back(std::move(zeile));
        // The team totals follow the last scoring shooter.
        if (k + 1 == klasse.wertungsschuetzen)
            zeilen.push_back({"",
                              {" ", " ", "", Ringtext(zehntelflag, heimringe), " ", " ", " ", "",
                               Ringtext(zehntelflag, gastringe)},
                              true});
    }
    zeilen.emplace_back();
}

// The round is matched against Nr_in_klasse; without a row the text is empty and only the label's
// prefix shows.
std::string Termin(const Programmzustand& z, int mklnr, int disznr, int durchgang) {
    const auto termin = z.db.Abfragen(
        "SELECT DISTINCT Termin FROM Termine WHERE Nr_in_klasse=? AND Mklnr=? AND Disznr=? ;",
        Zahlparameter(durchgang, mklnr, disznr));
    return termin.Leer() ? "" : termin.Text(0, 0);
}

} // namespace

void AufstellungenFuellen(Programmzustand& z, int kampfindex, int disznr) {
    auto& f = z.Form1;
    f.ListViewSAMschErg.Items.clear();
    const int durchgang = kampfindex + 1;
    // Held until the function returns, so the name lookups made for each shooter also run inside
    // it.
    Lesetransaktion transaktion(z.db);
    const auto& klassen = f.ComboBoxMklRingErg;
    const auto klasse = KlasseLesen(z, AuswahlEintrag(klassen, klassen.ItemIndex), disznr);
    if (!klasse) {
        // Removes the date of a previously shown class; the list stays empty.
        f.LabelTermin.Caption = "Termin: ";
        return;
    }
    const auto paarungen = z.db.Abfragen("SELECT Heimvrnr, Heimmschnr, Gastvrnr, Gastmschnr FROM "
                                         "Gegner WHERE Mklnr=? AND Disznr=? AND Kampfnr=? ;",
                                         Zahlparameter(klasse->mklnr, disznr, durchgang));
    // Bound to this round and class, while the ring totals below are given both with each call.
    Aufstellungsergebnisse aufstellungen(z.db, disznr, durchgang, klasse->mklnr);
    const Aufstellungsringe ringe(z.db, disznr);
    for (int p = 0; p < paarungen.Zeilen(); ++p) {
        const Mannschaft heim{paarungen.Int(p, 0), paarungen.Int(p, 1)};
        const Mannschaft gast{paarungen.Int(p, 2), paarungen.Int(p, 3)};
        // A pairing is left out whole when either club number is 0 or less.
        if (heim.vrnr > 0 && gast.vrnr > 0)
            BegegnungAnhaengen(z, *klasse, heim, gast, durchgang, aufstellungen, ringe);
    }
    f.LabelTermin.Caption = "Termin: " + Termin(z, klasse->mklnr, disznr, durchgang);
}

} // namespace zsf
