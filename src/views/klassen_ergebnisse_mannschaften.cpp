/*
 * Builds the team table that the table modes put in the upper list, and supplies the score lookup
 * and score text for pairings. The table is recomputed for the requested round before
 * msch_tabellen is read. The callers' format strings go straight to Sprintf, so their placeholders
 * must match the arguments used here in type and order.
 */
#include "standings/msch_tabellen_berechnen.h"
#include "standings/mschname.h"
#include "storage/sprintf.h"
#include "views/einzel_ergebnisse_formate.h"
#include "views/klassen_ergebnisse_listen.h"
#include "zustand/programmzustand.h"

namespace zsf {

void MannschaftstabelleAnzeigen(Programmzustand& z, int mklnr, int kampfindex, int disznr,
                                const Tabellenformate& formate) {
    MschTabelleBerechnen(z, mklnr, kampfindex, disznr);
    auto& liste = z.Form1.ListViewMergKlerg;
    liste.Items.clear();
    // A lookup with find adds no entry for a class without a table; the list, cleared above, then
    // stays empty.
    const auto tabelle = z.msch_tabellen.find(mklnr);
    if (tabelle == z.msch_tabellen.end())
        return;
    int rang = 0;
    for (const auto& m : tabelle->second) {
        auto& zeile = liste.Add();
        if (formate.klasseAlsBeschriftung && rang == 0)
            zeile.Caption = m.klname;
        ++rang;
        zeile.SubItems = {
            Sprintf("%d", rang),
            Sprintf(formate.mannschaft, MschName(z, m.vrnr, m.rmschnr).c_str()),
            Sprintf(formate.punkte, m.pluspunkte, m.minuspunkte),
            Ringtext(z.zsfl_intdat.zehntelflag, m.ringe, formate.ringeMitZehnteln,
                     formate.ringeGanz),
            Sprintf("%d", m.anzerg),
            Sprintf(formate.schnitt, m.ringschnitt * 0.1),
        };
    }
}

int Mannschaftsringe(const Programmzustand& z, const char* abfrage, int mklnr, int vrnr,
                     int rmschnr, int disznr, int runde) {
    const auto ergebnis =
        z.db.Abfragen(abfrage, Zahlparameter(mklnr, vrnr, rmschnr, disznr, runde));
    return ergebnis.Leer() ? 0 : ergebnis.Int(0, 0);
}

std::string Paarungsringe(int zehntelflag, int heim, int gast, const char* mitZehnteln,
                          const char* ganz) {
    // Scores are stored in tenths of a ring. With tenths, 14325 becomes 1432.5; without them the
    // integer division drops the last digit and gives 1432, with no rounding.
    return zehntelflag > 0 ? Sprintf(mitZehnteln, heim * 0.1, gast * 0.1)
                           : Sprintf(ganz, heim / 10, gast / 10);
}

} // namespace zsf
