/*
 * Builds the text for a single round of a class: a heading, the team pairings with their scores,
 * then the individual scores. Pairings and team scores are read from the database, while the
 * individual rows come from `z.eerg_liste` as it stands, so that list must already hold the wanted
 * round before the call. Both tables are gone through twice, first to find the widest cell and
 * then to write the padded rows.
 */
#include "clipboard/klassen_ergebnisse_textteile.h"
#include "clipboard/paarungen.h"
#include "clipboard/textbausteine.h"
#include "storage/sprintf.h"
#include "views/einzel_ergebnisse_formate.h"
#include "views/klassen_ergebnisse_listen.h"
#include "zustand/programmzustand.h"

#include <algorithm>

namespace zsf {
namespace {

void Mannschaftsergebnisse(Programmzustand& z, const Klassenangaben& k, int runde,
                           std::string& text) {
    const auto paarungen = GegnerpaareLesen(
        z, Sprintf("SELECT Heimvrnr, Heimmschnr, Gastvrnr, Gastmschnr FROM Gegner WHERE "
                   "Disznr=\"%d\" AND Mklnr=\"%d\" AND Kampfnr=\"%d\" ;",
                   k.disznr, k.klassennr, runde));
    std::size_t p = 0;
    for (const auto& paarung : paarungen)
        p = std::max(p, Paarungstext(z, paarung).size());
    for (const auto& paarung : paarungen) {
        const int heim = Mannschaftsringe(z, kMannschaftsringeAbfrage, k.klassennr,
                                          paarung.heimvrnr, paarung.heimmschnr, k.disznr, runde);
        const int gast = Mannschaftsringe(z, kMannschaftsringeAbfrage, k.klassennr,
                                          paarung.gastvrnr, paarung.gastmschnr, k.disznr, runde);
        text += "\t" + Aufgefuellt(Paarungstext(z, paarung), p + 1) + "\t" +
                Paarungsergebnis(k.zehntelflag, heim, gast) + "\r\n";
    }
}

// The round's scores as the class results view left them in `eerg_liste`, best first.
void Einzelergebnisse(const Programmzustand& z, int zehntelflag, std::string& text) {
    std::size_t n = 0;
    std::size_t t = 0;
    for (const auto& zeile : z.eerg_liste) {
        n = std::max(n, zeile.name.size());
        t = std::max(t, zeile.vrname.size());
    }
    for (std::size_t i = 0; i < z.eerg_liste.size(); ++i) {
        const auto& zeile = z.eerg_liste[i];
        // The place is written only when the average differs from the row above, so a tie leaves
        // the cell empty: averages 950, 940, 940, 930 give 1, 2, blank, 4. This relies on equal
        // averages standing next to each other.
        if (i == 0 || zeile.ringschnitt != z.eerg_liste[i - 1].ringschnitt)
            text += Sprintf("%d", static_cast<int>(i + 1));
        text +=
            "\t" + Aufgefuellt(zeile.name, n + 1) + "\t" + Aufgefuellt(zeile.vrname, t + 1) + "\t";
        text += Ringtext(zehntelflag, zeile.ringschnitt, "%6.1f ", "%d") + "\t\r\n";
    }
}

} // namespace

void KlassendurchgangAnhaengen(Programmzustand& z, const Klassenangaben& k, std::string& text) {
    // `kampfindex` counts from 0 and the stored rounds from 1, so index 2 reads `Kampfnr` 3.
    const int runde = k.kampfindex + 1;
    text += Sprintf("Klassenergebnisse Durchgang %d am %s", runde, k.termin.c_str()) + "\r\n" +
            Sprintf("Klasse: %s", k.klname.c_str()) + "\r\n\r\n" +
            "Mannschaftsergebnisse:" + "\r\n\r\n";
    Mannschaftsergebnisse(z, k, runde, text);
    text += "\r\n\r\n";
    text += "Einzelergebnisse:";
    text += "\r\n\r\n";
    Einzelergebnisse(z, k.zehntelflag, text);
    text += "\r\n\r\n";
}

} // namespace zsf
