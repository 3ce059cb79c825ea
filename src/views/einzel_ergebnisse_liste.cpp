/*
 * Lays out the columns of the individual results list and fills its rows from z.eerg_liste. Both
 * functions switch on the same display mode and have to agree: the caption is the first column,
 * and sub-items follow in column order. In mode 2 the rows also get one cell per round, looked up
 * for each shooter and club.
 */
#include "views/einzel_ergebnisse_liste.h"

#include "storage/sprintf.h"
#include "views/einzel_ergebnisse_formate.h"
#include "views/rundenergebnisse.h"
#include "zustand/programmzustand.h"

namespace zsf {
namespace {

constexpr int kText = Spaltenbreite::kText;
constexpr int kKopf = Spaltenbreite::kKopf;

// The shooter's score of every round 1 to `runden`, " " for a round without one. Only the
// results shot for the club of the ranking row are read.
void RundenzellenAnhaengen(const Programmzustand& z, Rundenergebnisse& ergebnisseJeSchuetze,
                           ListItem& zeile, const _eerg_sortdaten& e, int runden) {
    // In the result rows column 0 is the score in tenths and column 1 the round number.
    const auto ergebnisse = ergebnisseJeSchuetze.Fuer(e.schnr, e.vrnr);
    for (int runde = 1; runde <= runden; ++runde) {
        std::string zelle = " ";
        for (int r = 0; r < ergebnisse.Zeilen(); ++r) {
            // Matched by round number, not by row position, so a gap stays in its place: results
            // for rounds 1 and 3 of 3 give score, blank, score. If a round occurs twice, the first
            // row counts.
            if (ergebnisse.Zahl(r, 1) == runde) {
                zelle = Ringtext(z.zsfl_intdat.zehntelflag, ergebnisse.Int(r, 0), "%4.1f", "%4d");
                break;
            }
        }
        zeile.SubItems.push_back(std::move(zelle));
    }
}

} // namespace

void EinzelSpaltenEinrichten(ListView& liste, int anzeige, int runden) {
    using A = Ausrichtung;
    liste.Columns = {
        {"Rang", A::Rechts, kKopf}, {"Name", A::Links, kText}, {"Verein", A::Links, kText}};
    switch (anzeige) {
    case 1:
        liste.Columns.push_back({"Schnitt", A::Zentriert, kKopf});
        liste.Columns.push_back({"Erg", A::Zentriert, kKopf});
        // The last column has neither header text nor cells; the rows carry no sub-item for it.
        liste.Columns.push_back({"", A::Zentriert, kText});
        break;
    case 2:
        liste.Columns.push_back({"Schnitt", A::Zentriert, kKopf});
        // E1 is there even when `runden` is 0; the rows then have no cell under it.
        liste.Columns.push_back({"E1", A::Zentriert, kText});
        for (int runde = 2; runde <= runden; ++runde)
            liste.Columns.push_back({Sprintf("E%d", runde), A::Zentriert, kText});
        break;
    default:
        liste.Columns.push_back({"Ringe", A::Zentriert, kKopf});
        liste.Columns.push_back({"", A::Zentriert, kText});
        break;
    }
}

void EinzelZeilenFuellen(Programmzustand& z, int anzeige, int mklnr, int runden, int disznr) {
    auto& liste = z.Form1.ListViewEErg;
    liste.Items.clear();
    const int zehntelflag = z.zsfl_intdat.zehntelflag;
    // Points into z.eerg_liste, which therefore must not change while the loop runs.
    const _eerg_sortdaten* vorige = nullptr;
    int position = 0;
    // Created once ahead of the loop and shared by the rows; only mode 2 asks it for results.
    Rundenergebnisse ergebnisseJeSchuetze(z.db, disznr, mklnr);
    for (const auto& e : z.eerg_liste) {
        ++position;
        auto& zeile = liste.Add();
        // Ties are found by exact equality with the row directly before, so equal values must
        // stand next to each other. The position counts on through a tie: 920, 920, 900 show 1,
        // blank, 3.
        zeile.Caption = Platztext(position, vorige && e.ringschnitt == vorige->ringschnitt);
        zeile.SubItems = {e.name, e.vrname};
        switch (anzeige) {
        case 1:
            // Averages are held in tenths: 935.5 is shown as 93.55. They keep two decimals
            // whatever the tenths flag says.
            zeile.SubItems.push_back(Sprintf("%5.2f", e.ringschnitt * 0.1));
            zeile.SubItems.push_back(Sprintf("%d", e.anzerg));
            break;
        case 2:
            zeile.SubItems.push_back(Sprintf("%5.2f", e.ringschnitt * 0.1));
            RundenzellenAnhaengen(z, ergebnisseJeSchuetze, zeile, e, runden);
            break;
        default:
            // In mode 0 `ringschnitt` is shown as the round's score and follows the tenths flag.
            zeile.SubItems.push_back(Ringtext(zehntelflag, e.ringschnitt, "%3.1f", "%d"));
            break;
        }
        vorige = &e;
    }
}

} // namespace zsf
