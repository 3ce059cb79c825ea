/*
 * Appends the individual results to the clipboard text held in the program state: head, title,
 * class line, one tab-separated line per shooter and foot. Order and averages are taken from
 * eerg_liste as they stand; only the class name and the scores per round are looked up here.
 * Textkopf must run first, since its result is needed for the foot.
 */
#include "clipboard/einzel_ergebnisse_text.h"

#include "clipboard/textbausteine.h"
#include "clipboard/textrahmen.h"
#include "platform/mauszeiger.h"
#include "storage/sprintf.h"
#include "views/einzel_ergebnisse_formate.h"
#include "views/rundenergebnisse.h"
#include "zustand/programmzustand.h"

#include <algorithm>

namespace zsf {
namespace {

std::string Klassenzeile(const Programmzustand& z, int disznr, int klassennr, int min_anzerg,
                         int endwertung) {
    // For all classes the line ends here, without the minimum number of results or the final
    // standing.
    if (klassennr <= 0)
        return "Alle Klassen";
    const auto klasse =
        z.db.Abfragen("SELECT DISTINCT Klname FROM Mschklassen  WHERE Nr=? AND Disznr = ?",
                      Zahlparameter(klassennr, disznr));
    // An unknown class number still gives a line, with an empty name.
    const auto name = klasse.Leer() ? std::string() : klasse.Text(0, 0);
    return Sprintf(endwertung <= 0 ? "Klasse: %s, Mindestanzahl Ergebnisse %d"
                                   : "Endwertung Klasse %s, Mindestanzahl Ergebnisse %d",
                   name.c_str(), min_anzerg);
}

// One cell per round 1 to `runde`: the score of the round's last result row, or a blank.
std::string Rundenzellen(Rundenergebnisse& runden, const _eerg_sortdaten& zeile, int runde,
                         int zehntelflag) {
    const auto ergebnisse = runden.Fuer(zeile.schnr, zeile.vrnr);
    std::string zellen;
    // A round without a result keeps its blank cell, so later rounds stay in their columns: scores
    // in rounds 1 and 3 give score, blank, score.
    for (int q = 1; q <= runde; ++q) {
        std::string zelle = " ";
        for (int r = 0; r < ergebnisse.Zeilen(); ++r)
            if (ergebnisse.Int(r, 1) == q)
                zelle = Ringtext(zehntelflag, ergebnisse.Int(r, 0), "%3.1f", "%d");
        zellen += zelle + "\t";
    }
    return zellen;
}

} // namespace

void EinzelErgebnisseText(Programmzustand& z, int disznr, int anzeige, int kampfindex,
                          int klassennr, int min_anzerg, int endwertung, int zehntelflag) {
    Sanduhr sanduhr(z.plattform.mauszeiger);
    const auto leiter = Textkopf(z, disznr);
    auto& text = z.zsfl_intdat.zwischenspeichertext;
    // The index counts from 0, so index 4 is round 5.
    const int runde = kampfindex + 1;
    text += "\r\n";
    text += Sprintf(anzeige > 0 ? "Ringschnitte Einzelwertung nach Durchgang %d"
                                : "Einzelergebnisse Durchgang %d",
                    runde) +
            "\r\n";
    text += Klassenzeile(z, disznr, klassennr, min_anzerg, endwertung) + "\r\n\r\n";

    // The widths are measured over the whole list before the first row is written, so that the
    // rows share them.
    std::size_t n = 0;
    std::size_t v = 0;
    for (const auto& zeile : z.eerg_liste) {
        n = std::max(n, zeile.name.size());
        v = std::max(v, zeile.vrname.size());
    }
    Rundenergebnisse runden(z.db, disznr, klassennr);
    for (std::size_t i = 0; i < z.eerg_liste.size(); ++i) {
        // The place comes from the position: averages of 980, 970, 970 and 950 give 1, 2, nothing
        // and 4. Equal averages must therefore stand next to each other.
        const auto& zeile = z.eerg_liste[i];
        // Tied shooters show the place only on the first of them.
        if (i == 0 || zeile.ringschnitt != z.eerg_liste[i - 1].ringschnitt)
            text += Sprintf("%d", static_cast<int>(i + 1));
        text += "\t" + Aufgefuellt(zeile.name, n + 1) + "\t" + Aufgefuellt(zeile.vrname, v + 1);
        if (anzeige <= 0) {
            text += Ringtext(zehntelflag, zeile.ringschnitt, " %6.1f ", " %d") + "\t";
        } else if (anzeige == 1) {
            // The average is held in tenths, so 3754 appears as 375.40.
            text += Sprintf("%5.2f", zeile.ringschnitt * 0.1) + "\t" + Sprintf("%d", zeile.anzerg);
        } else if (anzeige == 2) {
            text += Sprintf("%5.2f", zeile.ringschnitt * 0.1) + "\t" +
                    Rundenzellen(runden, zeile, runde, zehntelflag);
        }
        text += "\r\n";
    }
    text += "\r\n\r\n";
    Textfuss(z, leiter);
}

} // namespace zsf
