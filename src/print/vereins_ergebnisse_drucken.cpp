/*
 * Prints the individual results of one club's shooters in a discipline, on landscape pages with
 * one row per shooter and one column per round. Number of rounds, shooters and result texts are
 * gathered before the first row, because the columns are laid out once for the widest text of the
 * whole list. The row loop then only prints and breaks pages. Index i ties a shooter to his texts,
 * so both lists must keep the same order and length.
 */
#include "print/vereins_ergebnisse_drucken.h"

#include "print/druckabfragen.h"
#include "print/rundenspalten.h"
#include "print/seitenelemente.h"
#include "print/tabellenzelle.h"
#include "storage/sprintf.h"
#include "views/vereins_ergebnisse_anzeigen.h"
#include "zustand/programmzustand.h"

#include <algorithm>

namespace zsf {
namespace {

// Indexes into `l.spalten`, in the order of `spalten_einheiten` in `VereinsErgebnisseDrucken`.
enum Spalte { kPassnr, kName, kErgebnisse };

struct Schuetze {
    long passnr = 0;
    std::string name;
};

std::string Vereinsname(const Programmzustand& z, int vrnr) {
    return ErsterText(
        z.db, Sprintf("SELECT DISTINCT Name FROM Vereine_gau  WHERE Nummer = \"%d\"", vrnr));
}

// The highest round in which a shooter of the club has a result in the discipline, for any
// club: a round shot for another club widens the table too. As on the screen, a round number
// from a damaged file adds no more than the most columns a table shows.
int Rundenzahl(const Programmzustand& z, const _druckauftrag& a) {
    const auto passnummern =
        z.db.Abfragen("SELECT Passnr FROM Schuetzen WHERE VrNr=?;", Zahlparameter(a.vrnr));
    int runden = 0;
    for (int s = 0; s < passnummern.Zeilen(); ++s)
        runden = std::max(
            runden, ErsteZahl(z.db, Sprintf("SELECT Ergnr FROM Schuetzenerg WHERE Schnr=\"%ld\" "
                                            "AND Disznr=\"%d\" ORDER BY Ergnr DESC",
                                            static_cast<long>(passnummern.Zahl(s, 0)), a.disznr)));
    return std::min(runden, kHoechsteRundenspalten);
}

// Counts results shot for this club only, and a result of 0 does not count. A shooter whose
// results all belong to another club is thus left out when `nur_mit_erg` is set, though his rounds
// still widen the table.
bool HatErgebnis(const Programmzustand& z, const _druckauftrag& a, long passnr) {
    const auto e =
        z.db.Abfragen("SELECT Ringerg FROM Schuetzenerg WHERE Disznr=? AND Schnr=? AND Vrnr=?;",
                      Zahlparameter(a.disznr, passnr, a.vrnr));
    for (int r = 0; r < e.Zeilen(); ++r)
        if (e.Int(r, 0) > 0)
            return true;
    return false;
}

std::vector<Schuetze> GelisteteSchuetzen(const Programmzustand& z, const _druckauftrag& a) {
    const auto e =
        z.db.Abfragen("SELECT Passnr, Name, Gebdat FROM Schuetzen WHERE VrNr=? ORDER BY Name;",
                      Zahlparameter(a.vrnr));
    std::vector<Schuetze> schuetzen;
    for (int r = 0; r < e.Zeilen(); ++r) {
        const Schuetze s{static_cast<long>(e.Zahl(r, 0)), e.Text(r, 1)};
        // With `nur_mit_erg` at 0 the check is skipped and everyone in the club is listed;
        // otherwise it costs one more query per shooter.
        if (a.nur_mit_erg == 0 || HatErgebnis(z, a, s.passnr))
            schuetzen.push_back(s);
    }
    return schuetzen;
}

// The shooter's result of every round.
std::vector<std::string> Ergebnistexte(const Programmzustand& z, const _druckauftrag& a,
                                       const Schuetze& s, int runden) {
    // The column order matters, as `Rundentexte` reads the rings from column 0 and the round from
    // column 1. Because of the filter on the club, a round shot for another club stays blank here.
    const auto e = z.db.Abfragen("SELECT Ringerg, Ergnr FROM Schuetzenerg WHERE Disznr=? AND "
                                 "Schnr=? AND Vrnr=? ORDER BY Ergnr ASC ;",
                                 Zahlparameter(a.disznr, s.passnr, a.vrnr));
    return Rundentexte(e, runden, a.zehntelflag, "%d");
}

} // namespace

// Used for the first page and again after each page break. It returns the y of the first row and
// leaves size 12 set, whatever the page number and the headings used in between.
int VereinsKopfDrucken(const Programmzustand& z, Druckflaeche& d, const _drucklayout& l, int y,
                       const _druckauftrag& a, int gesamt) {
    const int h = l.zeilenhoehe;
    d.FontSize(14);
    d.TextOut(l.links, Versetzt(y, -18, h),
              Sprintf("Einzelergebnisse %s", Vereinsname(z, a.vrnr).c_str()));
    d.FontSize(12);
    BlattnummerDrucken(d, l, y - h, gesamt);
    return SpaltenkopfDrucken(d, l, Versetzt(y - h, 15, h),
                              {{"Passnr.", l.spalten[kPassnr]},
                               {"Name", l.spalten[kName]},
                               {"Ergebnisse", l.spalten[kErgebnisse]}});
}

void VereinsErgebnisseDrucken(const Programmzustand& z, Druckflaeche& d, _druckauftrag a) {
    const auto titel = Sprintf("Einzelergebnisse %s %s", Disziplinname(z, a.disznr).c_str(),
                               Vereinsname(z, a.vrnr).c_str());
    const auto l = DruckjobBeginnen(d, titel,
                                    {.ausrichtung = Druckausrichtung::Querformat,
                                     .einheiten_pro_breite = 140,
                                     .zeilen_pro_hoehe = 44,
                                     .zeilen_pro_seite = 32,
                                     .spalten_einheiten = {3, 12, 31}});
    // If no one has a result this is 0; the text lists are then empty and the rows show just pass
    // number and name.
    const int runden = Rundenzahl(z, a);
    const auto schuetzen = GelisteteSchuetzen(z, a);
    const int anzahl = static_cast<int>(schuetzen.size());
    const int proSeite = l.zeilen_pro_seite;
    // Rounds up: 32 shooters give 63 / 32 = 1 page, 33 give 64 / 32 = 2. An empty list gives 0 and
    // no page number.
    const int gesamt = (anzahl + proSeite - 1) / proSeite;

    int y = TitelblockDrucken(z, d, l, a.disznr);
    y = VereinsKopfDrucken(z, d, l, y, a, gesamt);
    std::vector<std::vector<std::string>> ergebnisse;
    for (const auto& s : schuetzen)
        ergebnisse.push_back(Ergebnistexte(z, a, s, runden));
    // From the results column on, 5 units apart.
    const Rundenspalten spalten(d, l.spalten[kErgebnisse], 5 * l.einheit, 12, ergebnisse);
    d.FontSize(12);
    int zeile = 1, gedruckt = 0;
    for (std::size_t i = 0; i < schuetzen.size(); ++i) {
        const auto& s = schuetzen[i];
        d.TextOut(l.spalten[kPassnr], y, Sprintf("%ld", s.passnr));
        // The name is cut before the results column, so a long one cannot run into the first
        // round.
        ZelleDrucken(d, l.spalten[kName], y, s.name, l.spalten[kErgebnisse]);
        spalten.Drucken(d, y, ergebnisse[i]);
        y += l.zeilenhoehe;
        ++zeile;
        ++gedruckt;
        // The second condition keeps a list that ends exactly at the foot of a page from opening
        // an empty one.
        if (zeile > proSeite && gedruckt < anzahl) {
            zeile = 1;
            // The footer belongs to the page just filled, so it comes before `NewPage`.
            FusszeileDrucken(z, d, l, a.disznr);
            d.NewPage();
            y = TitelblockDrucken(z, d, l, a.disznr);
            y = VereinsKopfDrucken(z, d, l, y, a, gesamt);
        }
    }
    // Closes the last page, which the loop leaves without a footer; an empty list gets it here
    // too.
    FusszeileDrucken(z, d, l, a.disznr);
    d.EndDoc();
}

} // namespace zsf
