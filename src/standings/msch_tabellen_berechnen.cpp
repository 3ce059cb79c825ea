#include "standings/msch_tabellen_berechnen.h"

#include "storage/gruppenlesung.h"
#include "storage/lesetransaktion.h"
#include "storage/sprintf.h"
#include "zustand/programmzustand.h"

#include <algorithm>
#include <cstdint>

namespace zsf {
namespace {

// Adds up the team's match results of the rounds before `rundengrenze`. Every row counts, a
// round filed twice twice over; a result of 0 rings brings its points but is no result for
// the average.
void ErgebnisseSummieren(Gruppenlesung& mannschaftsergebnisse, std::int64_t rundengrenze,
                         _mschtabellen& zeile) {
    const auto ergebnisse = mannschaftsergebnisse.Fuer(zeile.mklnr, zeile.vrnr, zeile.rmschnr);
    std::int64_t plus = 0, minus = 0, korrektur = 0, ringe = 0;
    for (int r = 0; r < ergebnisse.Zeilen(); ++r) {
        if (ergebnisse.Int(r, 0) >= rundengrenze)
            continue;
        plus += ergebnisse.Int(r, 1);
        minus += ergebnisse.Int(r, 2);
        korrektur += ergebnisse.Int(r, 3);
        ringe += ergebnisse.Int(r, 4);
        if (ergebnisse.Int(r, 4) > 0)
            ++zeile.anzerg;
    }
    // The sums are 32-bit fields like every number of the row.
    zeile.pluspunkte = static_cast<std::int32_t>(plus);
    zeile.minuspunkte = static_cast<std::int32_t>(minus);
    zeile.korrekturpunkte = static_cast<std::int32_t>(korrektur);
    zeile.ringe = static_cast<std::int32_t>(ringe);
    if (zeile.anzerg > 0)
        zeile.ringschnitt = static_cast<float>(static_cast<double>(zeile.ringe) / zeile.anzerg);
}

// The match results of each team of the discipline in its class by ascending round.
Gruppenlesung Mannschaftsergebnisse(const Datenbank& db, int disznr) {
    return {
        db,
        {.alle = "SELECT Ergnr, Pluspunkte, Minuspunkte, Korrekturpunkte, Ringerg, Mklnr, Vrnr, "
                 "Rmschnr FROM Mscherg WHERE Disznr=? ;",
         .parameter = Zahlparameter(disznr),
         .tabelle = "Mscherg",
         .schluesselspalten = {"Mklnr", "Vrnr", "Rmschnr"},
         .spalten = 5,
         .sortierspalte = 0,
         .absteigend = false,
         .unterschieden = false},
        [&db, disznr](const Gruppenschluessel& mannschaft) {
            return db.Abfragen("SELECT Ergnr, Pluspunkte, Minuspunkte, Korrekturpunkte, "
                               "Ringerg FROM Mscherg WHERE Mklnr = ? AND Disznr=? AND Vrnr=? "
                               "AND Rmschnr=? ORDER BY Ergnr;",
                               Zahlparameter(mannschaft[0], disznr, mannschaft[1], mannschaft[2]));
        }};
}

// Correction points, the number of results and the average take no part in the order.
bool StehtVor(const _mschtabellen& a, const _mschtabellen& b) {
    if (a.pluspunkte != b.pluspunkte)
        return a.pluspunkte > b.pluspunkte;
    if (a.minuspunkte != b.minuspunkte)
        return a.minuspunkte < b.minuspunkte;
    return a.ringe > b.ringe;
}

std::vector<_mschtabellen> KlassentabelleBerechnen(const Datenbank& db,
                                                   Gruppenlesung& mannschaftsergebnisse, int mklnr,
                                                   const std::string& klname, int disznr,
                                                   std::int64_t rundengrenze) {
    const auto mannschaften = db.Abfragen("SELECT Vrnr, Rmschnr FROM Msch_in_klassen  WHERE "
                                          "Mklnr = ? AND Disznr=? ORDER BY Pos_in_mklnr;",
                                          Zahlparameter(mklnr, disznr));
    std::vector<_mschtabellen> tabelle;
    for (int m = 0; m < mannschaften.Zeilen(); ++m) {
        _mschtabellen zeile{.mklnr = mklnr,
                            .rmschnr = mannschaften.Int(m, 1),
                            .klname = klname,
                            .vrnr = mannschaften.Int(m, 0)};
        ErgebnisseSummieren(mannschaftsergebnisse, rundengrenze, zeile);
        tabelle.push_back(std::move(zeile));
    }
    std::stable_sort(tabelle.begin(), tabelle.end(), StehtVor);
    return tabelle;
}

} // namespace

void MschTabellenBerechnen(Programmzustand& z, int kampfindex, int disznr) {
    z.msch_tabellen.clear();
    const std::int64_t rundengrenze = std::int64_t{kampfindex} + 2;
    Lesetransaktion transaktion(z.db);
    const auto klassen = z.db.Abfragen(
        "SELECT Nr, Klname FROM Mschklassen  WHERE Disznr = ? ORDER BY Nr;", Zahlparameter(disznr));
    auto mannschaftsergebnisse = Mannschaftsergebnisse(z.db, disznr);
    for (int k = 0; k < klassen.Zeilen(); ++k) {
        const int mklnr = klassen.Int(k, 0);
        // A class number filed twice keeps the table of its later row.
        z.msch_tabellen[mklnr] = KlassentabelleBerechnen(z.db, mannschaftsergebnisse, mklnr,
                                                         klassen.Text(k, 1), disznr, rundengrenze);
    }
}

} // namespace zsf
