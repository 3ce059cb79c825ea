/*
 * Builds the ranking of a discipline's teams by their average rings per round. Each row of the
 * team assignments becomes one list row: the name comes from a club query, the average from the
 * grouped team results and the class name from the grouped classes. These reads share one read
 * transaction; the sort that follows works on the filled list alone.
 */
#include "standings/merg_sortdaten_berechnen.h"

#include "standings/mschname.h"
#include "storage/gruppenlesung.h"
#include "storage/lesetransaktion.h"
#include "storage/sprintf.h"
#include "zustand/programmzustand.h"

#include <algorithm>
#include <cstdint>
#include <map>

namespace zsf {
namespace {

// Takes the first result row of each round from 1 to kampfindex + 1, whatever class it was
// filed under; a row of 0 rings counts as a result. The rings are summed round by round in
// single precision.
void RingschnittBerechnen(Gruppenlesung& mannschaftsergebnisse, int vrnr, int rmschnr,
                          int kampfindex, _merg_sortdaten& zeile) {
    const auto ergebnisse = mannschaftsergebnisse.Fuer(vrnr, rmschnr);
    // Widened to 64 bits before adding 1, so that the largest int as `kampfindex` does not
    // overflow.
    const std::int64_t letzterDurchgang = std::int64_t{kampfindex} + 1;
    // Keyed by round, so the map both keeps one row per round and hands the rounds to the float
    // sum in ascending order, where a different order could round differently.
    std::map<std::int32_t, std::int32_t> ringeProDurchgang;
    for (int r = 0; r < ergebnisse.Zeilen(); ++r) {
        const std::int32_t ergnr = ergebnisse.Int(r, 1);
        // `try_emplace` leaves an existing entry alone: rows of 950 and then 940 rings for round 2
        // count as 950.
        if (ergnr >= 1 && ergnr <= letzterDurchgang)
            ringeProDurchgang.try_emplace(ergnr, ergebnisse.Int(r, 0));
    }
    float summe = 0;
    for (const auto& [ergnr, ringe] : ringeProDurchgang) {
        summe += static_cast<float>(ringe);
        ++zeile.anzerg;
    }
    // Without a positive sum the average stays 0, which also keeps an `anzerg` of 0 out of the
    // division. Rounds of 900, 0 and 930 rings give 1830 / 3 = 610.
    if (summe > 0)
        zeile.ringschnitt = summe / static_cast<float>(zeile.anzerg);
}

// `Ringerg` and `Ergnr` of each team of the discipline by ascending round.
Gruppenlesung Mannschaftsergebnisse(const Datenbank& db, int disznr) {
    // The class is not part of the key, so a team's results count whichever class they were filed
    // under. The key columns stand after the two value columns, and sort column 1 is `Ergnr`,
    // matching the ORDER BY of the query for one team.
    return {db,
            {.alle = "SELECT Ringerg, Ergnr, Vrnr, Rmschnr FROM Mscherg WHERE Disznr = ? ;",
             .parameter = Zahlparameter(disznr),
             .tabelle = "Mscherg",
             .schluesselspalten = {"Vrnr", "Rmschnr"},
             .spalten = 2,
             .sortierspalte = 1,
             .absteigend = false,
             .unterschieden = false},
            [&db, disznr](const Gruppenschluessel& mannschaft) {
                return db.Abfragen("SELECT Ringerg, Ergnr FROM Mscherg  WHERE Vrnr=? AND "
                                   "Rmschnr=? AND Disznr = ? ORDER BY Ergnr;",
                                   Zahlparameter(mannschaft[0], mannschaft[1], disznr));
            }};
}

// `Klname` of each class of the discipline, as the query of one class returns it.
Gruppenlesung Klassennamen(const Datenbank& db, int disznr) {
    return {db,
            {.alle = "SELECT Klname, Nr FROM Mschklassen  WHERE Disznr = ? ;",
             .parameter = Zahlparameter(disznr),
             .tabelle = "Mschklassen",
             .schluesselspalten = {"Nr"},
             .spalten = 1,
             .sortierspalte = -1,
             .absteigend = false,
             .unterschieden = false},
            [&db, disznr](const Gruppenschluessel& klasse) {
                return db.Abfragen("SELECT Klname FROM Mschklassen  WHERE Nr=? AND Disznr = ? ;",
                                   Zahlparameter(klasse[0], disznr));
            }};
}

} // namespace

void MergSortdatenBerechnen(Programmzustand& z, int kampfindex, int disznr) {
    z.merg_liste.clear();
    {
        Lesetransaktion transaktion(z.db);
        auto klassennamen = Klassennamen(z.db, disznr);
        auto mannschaftsergebnisse = Mannschaftsergebnisse(z.db, disznr);
        const auto mannschaften =
            z.db.Abfragen("SELECT Mklnr, Vrnr, Rmschnr FROM Msch_in_klassen  WHERE Disznr = ?;",
                          Zahlparameter(disznr));
        for (int m = 0; m < mannschaften.Zeilen(); ++m) {
            const int mklnr = mannschaften.Int(m, 0);
            const int vrnr = mannschaften.Int(m, 1);
            const int rmschnr = mannschaften.Int(m, 2);
            // A team assigned to two classes gets two rows, which share the same average and
            // differ in the class name.
            _merg_sortdaten zeile;
            zeile.mschname = MschName(z, vrnr, rmschnr);
            RingschnittBerechnen(mannschaftsergebnisse, vrnr, rmschnr, kampfindex, zeile);
            const auto klasse = klassennamen.Fuer(mklnr);
            // A class number without a row in `Mschklassen` does not drop the team; it is ranked
            // with an empty class name.
            zeile.klname = klasse.Leer() ? "" : klasse.Text(0, 0);
            z.merg_liste.push_back(std::move(zeile));
        }
    }
    std::stable_sort(z.merg_liste.begin(), z.merg_liste.end(),
                     [](const _merg_sortdaten& a, const _merg_sortdaten& b) {
                         // The comparison must be strict for `stable_sort`: with >= two equal
                         // averages would each have to precede the other. Teams without rings have
                         // the average 0 and so come last.
                         return a.ringschnitt > b.ringschnitt;
                     });
}

} // namespace zsf
