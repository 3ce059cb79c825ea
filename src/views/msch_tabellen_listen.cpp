/*
 * Fills the list of the team tables tab in one of two ways. StarttabellenFuellen reads classes and
 * teams straight from the database, while RangtabellenFuellen has MschTabellenBerechnen compute
 * `msch_tabellen` and writes out its rows. Both use the same list, so each sets the captions of
 * the four value columns anew, and both end every class with a blank row.
 */
#include "views/msch_tabellen_listen.h"

#include "standings/msch_tabellen_berechnen.h"
#include "standings/mschname.h"
#include "storage/lesetransaktion.h"
#include "storage/sprintf.h"
#include "zustand/programmzustand.h"

#include <array>

namespace zsf {
namespace {

// The value columns are 3 to 6, after class, rank and team. `at` throws when the list has fewer
// columns, so the window must have been set up before.
void WertspaltenBeschriften(ListView& liste, const std::array<const char*, 4>& texte) {
    for (std::size_t i = 0; i < texte.size(); ++i)
        liste.Columns.at(3 + i).Caption = texte[i];
}

// `ringe` is in tenths: 3875 gives " 387.5" with the flag on and "   387" with it off, where the
// last digit is cut, not rounded.
std::string Ringtext(int zehntelflag, int ringe) {
    return zehntelflag > 0 ? Sprintf("%6.1f", ringe * 0.1) : Sprintf("%6d", ringe / 10);
}

} // namespace

void StarttabellenFuellen(Programmzustand& z, int disznr) {
    auto& liste = z.Form1.ListViewMschTabelle;
    liste.Items.clear();
    WertspaltenBeschriften(liste, {"", "", "", ""});
    Lesetransaktion transaktion(z.db);
    const auto klassen = AbfragenUndBehalten(
        z.db, "SELECT Nr, Klname FROM Mschklassen  WHERE Disznr = ? ORDER BY Nr;",
        Zahlparameter(disznr));
    for (int k = 0; k < klassen.Zeilen(); ++k) {
        // The class name and position 1 stand on the first row even when the class has no team.
        liste.Items.push_back({Sprintf("%s", klassen.Text(k, 1).c_str()), {"1"}});
        const auto mannschaften = z.db.Abfragen("SELECT Vrnr, Rmschnr FROM Msch_in_klassen  WHERE "
                                                "Mklnr = ? AND Disznr=? ORDER BY Pos_in_mklnr;",
                                                Zahlparameter(klassen.Int(k, 0), disznr));
        // The first team completes the row already added for its class; each later team opens its
        // own, so m = 1 shows position 2.
        for (int m = 0; m < mannschaften.Zeilen(); ++m) {
            if (m > 0)
                liste.Items.push_back({"", {Sprintf("%d", m + 1)}});
            const auto name = MschName(z, mannschaften.Int(m, 0), mannschaften.Int(m, 1));
            // A team without a name leaves its row with the position alone.
            if (!name.empty())
                liste.Items.back().SubItems.push_back(name);
        }
        liste.Add();
    }
}

void RangtabellenFuellen(Programmzustand& z, int kampfindex, int disznr) {
    auto& liste = z.Form1.ListViewMschTabelle;
    WertspaltenBeschriften(liste, {"Punkte", "Ringe", "Erg", "   Schnitt   "});
    // The loop below reads `msch_tabellen`, so the computation has to come first.
    MschTabellenBerechnen(z, kampfindex, disznr);
    liste.Items.clear();
    const int zehntelflag = z.zsfl_intdat.zehntelflag;
    for (const auto& [mklnr, tabelle] : z.msch_tabellen) {
        // The rank is simply the position in the computed table, so teams that are level still get
        // consecutive numbers. A class with an empty table adds only the blank row, without its
        // name.
        int rang = 1;
        for (const auto& m : tabelle) {
            liste.Items.push_back({rang == 1 ? m.klname : "",
                                   {Sprintf("%d", rang), MschName(z, m.vrnr, m.rmschnr),
                                    Sprintf("  %d : %d  ", m.pluspunkte, m.minuspunkte),
                                    Ringtext(zehntelflag, m.ringe), Sprintf("%d", m.anzerg),
                                    Sprintf("%9.2f", m.ringschnitt * 0.1)}});
            ++rang;
        }
        liste.Add();
    }
}

} // namespace zsf
