/*
 * Builds the team results text in one of three forms, chosen by `anzeige`, between a common head
 * and foot. `Textkopf` starts the shared clipboard text and yields the competition director, the
 * chosen part appends to that text, and `Textfuss` closes it with the director's line. The
 * pairings of all classes and the team averages are written here, while the line-ups are left to
 * `MannschaftsaufstellungenAnhaengen`.
 */
#include "clipboard/msch_ergebnisse_text.h"

#include "clipboard/mannschaftsaufstellungen_text.h"
#include "clipboard/paarungen.h"
#include "clipboard/textbausteine.h"
#include "clipboard/textrahmen.h"
#include "platform/mauszeiger.h"
#include "standings/merg_sortdaten_berechnen.h"
#include "standings/rundenringe.h"
#include "storage/sprintf.h"
#include "zustand/programmzustand.h"

#include <algorithm>

namespace zsf {
namespace {

// `Begegnungen` reads the pairings twice, once for the widths and once for the rows; building the
// statement in one place keeps both passes on the same pairings.
std::string Paarungsabfrage(int disznr, int mklnr, int runde) {
    return Sprintf("SELECT Heimvrnr, Heimmschnr, Gastvrnr, Gastmschnr FROM Gegner WHERE "
                   "Disznr=\"%d\" AND Mklnr=\"%d\" AND Kampfnr=\"%d\" ;",
                   disznr, mklnr, runde);
}

void Begegnungen(Programmzustand& z, int disznr, int runde, int zehntelflag, std::string& text) {
    text += Sprintf("Begegnungen Durchgang Nr. %d", runde) + "\r\n\r\n";
    const auto klassen = AbfragenUndBehalten(
        z.db, "SELECT Nr, Klname FROM Mschklassen  WHERE Disznr = ? ORDER BY Nr;",
        Zahlparameter(disznr));
    std::size_t k = 0;
    std::size_t g = 0;
    for (int i = 0; i < klassen.Zeilen(); ++i) {
        k = std::max(k, klassen.Text(i, 1).size());
        // The width is taken over all classes, because they share one table under a single
        // heading.
        for (const auto& p : GegnerpaareLesen(z, Paarungsabfrage(disznr, klassen.Int(i, 0), runde)))
            g = std::max(g, Paarungstext(z, p).size());
    }
    text +=
        Aufgefuellt("Klasse", k + 1) + "\t" + Aufgefuellt("Gegner", g + 1) + "\tErgebnisse\r\n\r\n";
    // Created once for the round and then asked for every team, with the class passed on each
    // call.
    Rundenringe ringe(z.db, disznr, runde);
    for (int i = 0; i < klassen.Zeilen(); ++i) {
        const int mklnr = klassen.Int(i, 0);
        const auto paarungen = GegnerpaareLesen(z, Paarungsabfrage(disznr, mklnr, runde));
        for (std::size_t j = 0; j < paarungen.size(); ++j) {
            const auto& p = paarungen[j];
            // The class name stands only in the first row of its pairings. A class without
            // pairings in this round therefore shows no name and leaves just an empty line.
            text += j == 0 ? Sprintf("%s\t", klassen.Text(i, 1).c_str()) : "\t";
            text += Aufgefuellt(Paarungstext(z, p), g + 1) + "\t";
            const int heim = ringe.Fuer(mklnr, p.heimvrnr, p.heimmschnr);
            const int gast = ringe.Fuer(mklnr, p.gastvrnr, p.gastmschnr);
            text += Paarungsergebnis(zehntelflag, heim, gast) + "\r\n";
        }
        text += "\r\n";
    }
}

// Widths come from the list as the tab's view left it, which it computed for the same round;
// the rows from the list computed anew.
void Ringschnitte(Programmzustand& z, int disznr, int kampfindex, std::string& text) {
    text += Sprintf("Mannschafts-Ringschnitte nach Durchgang Nr. %d", kampfindex + 1) + "\r\n\r\n";
    std::size_t m = 0;
    std::size_t k = 0;
    // Applies the same condition as the rows below, so teams without a positive average do not
    // widen the columns.
    for (const auto& zeile : z.merg_liste)
        if (zeile.ringschnitt > 0) {
            m = std::max(m, zeile.mschname.size());
            k = std::max(k, zeile.klname.size());
        }
    text += "Rang\t" + Aufgefuellt("Mannschaft", m + 1) + "\t" + Aufgefuellt("Klasse", k + 1) +
            "\t" + "Schnitt\tErg" + "\r\n\r\n";
    MergSortdatenBerechnen(z, kampfindex, disznr);
    float vorher = 0;
    for (std::size_t i = 0; i < z.merg_liste.size(); ++i) {
        const auto& zeile = z.merg_liste[i];
        // A skipped entry still counts for the place, which is the position in the list, and
        // `vorher` keeps the average of the last row written.
        if (!(zeile.ringschnitt > 0))
            continue;
        // Tenths become rings: 14253 is shown as 1425.30. Both sides of the comparison below went
        // through this same conversion, so equal averages also compare equal as `float`. Two teams
        // sharing place 1 are written as 1 and blank, and the next is 3.
        const auto schnitt = static_cast<float>(zeile.ringschnitt * 0.1);
        // Equal averages share the place of the first of them.
        text += i > 0 && schnitt == vorher ? " \t" : Sprintf("%3d\t", static_cast<int>(i + 1));
        vorher = schnitt;
        text += Aufgefuellt(zeile.mschname, m + 1) + "\t" + Aufgefuellt(zeile.klname, k + 1) +
                "\t" + Sprintf("%6.2f", schnitt) + "\t" + Sprintf("%3d", zeile.anzerg) + "\r\n";
    }
}

} // namespace

void MschErgebnisseText(Programmzustand& z, int disznr, int anzeige, int kampfindex, int klassennr,
                        int zehntelflag) {
    Sanduhr sanduhr(z.plattform.mauszeiger);
    // Must come before any appending, because it replaces the whole clipboard text.
    const auto leiter = Textkopf(z, disznr);
    auto& text = z.zsfl_intdat.zwischenspeichertext;
    text += "\r\n";
    // A value above 2 matches no branch and gives a text of head and foot only.
    if (anzeige <= 0)
        Begegnungen(z, disznr, kampfindex + 1, zehntelflag, text);
    else if (anzeige == 1)
        Ringschnitte(z, disznr, kampfindex, text);
    else if (anzeige == 2)
        MannschaftsaufstellungenAnhaengen(z, disznr, kampfindex + 1, klassennr, zehntelflag, text);
    text += "\r\n";
    Textfuss(z, leiter);
}

} // namespace zsf
