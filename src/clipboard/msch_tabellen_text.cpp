/*
 * Builds the text of the team tables tab, either the start order of each class or the standings
 * after a round, between the common head and foot. The start order is read from the database. The
 * standings are taken from `z.msch_tabellen` without computing them, so the tables must already
 * belong to `kampfindex`, which is used here only for the heading.
 */
#include "clipboard/msch_tabellen_text.h"

#include "clipboard/textbausteine.h"
#include "clipboard/textrahmen.h"
#include "platform/mauszeiger.h"
#include "standings/mschname.h"
#include "storage/sprintf.h"
#include "views/einzel_ergebnisse_formate.h"
#include "zustand/programmzustand.h"

#include <algorithm>

namespace zsf {
namespace {

void Starttabellen(Programmzustand& z, int disznr, std::string& text) {
    text += "Starttabellen:\r\n\r\n";
    const auto klassen = AbfragenUndBehalten(
        z.db, "SELECT Nr, Klname FROM Mschklassen  WHERE Disznr = ? ORDER BY Nr;",
        Zahlparameter(disznr));
    for (int k = 0; k < klassen.Zeilen(); ++k) {
        // Place 1 is written on the class's own line and the first team follows directly, which is
        // why the loop adds a number only from the second team on. A class without teams keeps its
        // name and the 1.
        text += Sprintf("%s\t%d", klassen.Text(k, 1).c_str(), 1) + "\t";
        const auto teams = z.db.Abfragen("SELECT Vrnr, Rmschnr FROM Msch_in_klassen  WHERE Mklnr = "
                                         "? AND Disznr=? ORDER BY Pos_in_mklnr;",
                                         Zahlparameter(klassen.Int(k, 0), disznr));
        for (int t = 0; t < teams.Zeilen(); ++t) {
            if (t > 0)
                text += Sprintf("\t%2d\t", t + 1);
            // A team of an unknown club keeps its line, with an empty name.
            text += MschName(z, teams.Int(t, 0), teams.Int(t, 1)) + "\r\n";
        }
        text += "\r\n";
    }
}

void Tabellenstand(Programmzustand& z, int kampfindex, int zehntelflag, std::string& text) {
    text += Sprintf("Tabellenstand nach Durchgang Nr. %d\r\n\r\n", kampfindex + 1);
    std::size_t w = 0;
    for (const auto& [klasse, zeilen] : z.msch_tabellen)
        for (const auto& zeile : zeilen)
            w = std::max(w, MschName(z, zeile.vrnr, zeile.rmschnr).size());
    // w is unsigned, so without the check an empty set of tables would turn w - 1 into a huge
    // number of blanks.
    text += "Klasse\tMannschaft" + std::string(w > 1 ? w - 1 : 0, ' ') + "\t" +
            "Punkte\tRinge\tErg.\tRingschnitt" + "\r\n\r\n";
    for (const auto& [klasse, zeilen] : z.msch_tabellen) {
        for (std::size_t i = 0; i < zeilen.size(); ++i) {
            const auto& zeile = zeilen[i];
            // The class name appears only in the first row of its table; the rows after it start
            // with an empty cell.
            text += (i == 0 ? zeile.klname : "") + "\t";
            text += Aufgefuellt(MschName(z, zeile.vrnr, zeile.rmschnr), w + 1) + "\t";
            text += Sprintf("%2d:%2d", zeile.pluspunkte, zeile.minuspunkte) + "\t";
            text += Ringtext(zehntelflag, zeile.ringe, "%4.1f", "%4d") + "\t";
            text += Sprintf("%2d", zeile.anzerg) + "\t";
            // The average is kept in tenths, so 14253 is shown as 1425.30.
            text += Sprintf("%8.2f", zeile.ringschnitt * 0.1) + "\r\n";
        }
        text += "\r\n";
    }
}

} // namespace

void MschTabellenText(Programmzustand& z, int disznr, int anzeige, int kampfindex,
                      int zehntelflag) {
    Sanduhr sanduhr(z.plattform.mauszeiger);
    // Replaces the clipboard text, so it precedes all appending; the returned director is kept for
    // the foot.
    const auto leiter = Textkopf(z, disznr);
    auto& text = z.zsfl_intdat.zwischenspeichertext;
    text += "\r\n";
    if (anzeige < 1)
        Starttabellen(z, disznr, text);
    else
        Tabellenstand(z, kampfindex, zehntelflag, text);
    text += "\r\n";
    Textfuss(z, leiter);
}

} // namespace zsf
