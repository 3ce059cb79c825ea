/*
 * Follows the table of a class round by round and regroups it by team, so that each team carries
 * its own series of places and points. The first KlassenverlaufBerechnen sets up the transaction
 * and the tables and hands over to the second, which does the work and can be called directly with
 * shared tables. KlassenverlaufText turns the result back into one table per round.
 */
#include "auswertung/klassenverlauf.h"

#include "standings/msch_tabellen_berechnen.h"
#include "standings/mschname.h"
#include "storage/datenbank.h"
#include "storage/lesetransaktion.h"
#include "storage/sprintf.h"

#include <algorithm>

namespace zsf {

std::optional<Klassenverlauf> KlassenverlaufBerechnen(Datenbank& db, int disznr,
                                                      const std::string& klname) {
    // Declared before the tables, so it is destroyed after them and spans every read made here.
    Lesetransaktion transaktion(db);
    Tabellenverlauf tabellen(db, disznr);
    return KlassenverlaufBerechnen(db, tabellen, disznr, klname);
}

std::optional<Klassenverlauf> KlassenverlaufBerechnen(Datenbank& db, Tabellenverlauf& tabellen,
                                                      int disznr, const std::string& klname) {
    const auto klasse = db.Abfragen("SELECT DISTINCT Nr FROM Mschklassen WHERE Klname = ? AND "
                                    "Disznr = ? ORDER BY Nr;",
                                    {klname, std::to_string(disznr)});
    if (klasse.Leer())
        return std::nullopt;
    // A name may belong to several class numbers; the lowest one is used.
    Klassenverlauf v{.disznr = disznr, .mklnr = klasse.Int(0, 0), .klasse = klname};
    const auto disziplin = db.Abfragen(
        "SELECT Zehntelflag FROM Disznamen WHERE Nr=? ORDER BY rowid;", Zahlparameter(disznr));
    v.zehntel = !disziplin.Leer() && disziplin.Zahl(0, 0) > 0;
    // A negative last round becomes 0, which leaves the teams listed without any states. More than
    // 1000 rounds are cut off.
    v.runden = std::clamp(static_cast<int>(tabellen.LetzteRunde(v.mklnr)), 0, 1000);

    // The start order is the table before the first round.
    for (const auto& t : tabellen.Nach(v.mklnr, -1))
        v.mannschaften.push_back({t.vrnr, t.rmschnr, MschName(db, t.vrnr, t.rmschnr), {}});
    for (int runde = 1; runde <= v.runden; ++runde) {
        const auto tabelle = tabellen.Nach(v.mklnr, runde - 1);
        // The table holds the same teams in another order; a team entered twice stands twice.
        for (std::size_t p = 0; p < tabelle.size(); ++p) {
            const auto& t = tabelle[p];
            // Asking for fewer states than the current round keeps double entries apart. In round
            // 2 both entries of such a team hold one state; its first row fills the first entry,
            // which then has two and no longer matches, so the second row goes to the other.
            const auto m = std::find_if(
                v.mannschaften.begin(), v.mannschaften.end(), [&t, runde](const auto& m) {
                    return m.vrnr == t.vrnr && m.rmschnr == t.rmschnr &&
                           m.staende.size() < static_cast<std::size_t>(runde);
                });
            if (m != v.mannschaften.end())
                m->staende.push_back(
                    {static_cast<int>(p) + 1, t.pluspunkte, t.minuspunkte, t.ringe, t.ringschnitt});
        }
    }
    return v;
}

std::vector<std::string> KlassennamenLesen(Datenbank& db, int disznr) {
    // Grouping gives a name with several class numbers once, placed by its lowest: numbers 2 and 5
    // sort as 2, the same number KlassenverlaufBerechnen picks.
    const auto klassen =
        db.Abfragen("SELECT Klname FROM Mschklassen WHERE Disznr = ? GROUP BY Klname ORDER BY "
                    "min(Nr), Klname;",
                    Zahlparameter(disznr));
    std::vector<std::string> namen;
    for (int r = 0; r < klassen.Zeilen(); ++r)
        namen.push_back(klassen.Text(r, 0));
    return namen;
}

std::string KlassenverlaufText(const Klassenverlauf& v) {
    if (v.runden == 0)
        return "Noch keine Ergebnisse.\r\n";
    std::string text = "Durchgang\tMannschaft\tPlatz\tPunkte\tRingschnitt\r\n";
    for (int r = 0; r < v.runden; ++r) {
        std::vector<const Mannschaftsverlauf*> reihe;
        for (const auto& m : v.mannschaften)
            reihe.push_back(&m);
        // Each team must have a state for every round up to v.runden, as the index is not checked.
        // Places within a round are distinct, so the order is definite.
        std::sort(reihe.begin(), reihe.end(), [r](const auto* a, const auto* b) {
            return a->staende[static_cast<std::size_t>(r)].platz <
                   b->staende[static_cast<std::size_t>(r)].platz;
        });
        for (const auto* m : reihe) {
            // The average is held in tenths: 3654 is written as 365.40.
            const auto& s = m->staende[static_cast<std::size_t>(r)];
            text += Sprintf("%d\t", r + 1) + m->name +
                    Sprintf("\t%d\t%d:%d\t%.2f\r\n", s.platz, s.pluspunkte, s.minuspunkte,
                            s.ringschnitt * 0.1);
        }
    }
    return text;
}

} // namespace zsf
