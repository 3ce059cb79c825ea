/*
 * Builds the class standing after a round: the team table followed by the individual averages.
 * Each half first calls its calculation, which works on the lists in `z`, and then formats what
 * those lists hold, so the calculation has to stay ahead of the reading. The team table is a part
 * of its own because the text covering all rounds up to a round uses it too.
 */
#include "clipboard/klassen_ergebnisse_textteile.h"
#include "clipboard/textbausteine.h"
#include "standings/eerg_sortdaten_berechnen.h"
#include "standings/msch_tabellen_berechnen.h"
#include "standings/mschname.h"
#include "storage/sprintf.h"
#include "views/einzel_ergebnisse_formate.h"
#include "zustand/programmzustand.h"

#include <algorithm>

namespace zsf {
namespace {

void Einzelringschnitte(Programmzustand& z, const Klassenangaben& k, int min_ringe, int min_anzerg,
                        std::string& text) {
    // Runs before the list is measured, so the widths and the rows below come from the same
    // entries.
    EergSortdatenBerechnen(z, 1, k.klassennr, k.kampfindex, min_ringe, min_anzerg, k.disznr);
    const auto& liste = z.eerg_liste;
    std::size_t r = 0;
    std::size_t n = 0;
    std::size_t t = 0;
    std::size_t s = 0;
    for (std::size_t i = 0; i < liste.size(); ++i) {
        r = std::max(r, Sprintf("%4d", static_cast<int>(i + 1)).size());
        n = std::max(n, liste[i].name.size());
        t = std::max(t, MschName(z, liste[i].vrnr, liste[i].mschnr).size());
        // Averages are kept in tenths of a ring: 957 is written as 95.70.
        s = std::max(s, Sprintf("%5.2f", liste[i].ringschnitt * 0.1).size());
    }
    for (std::size_t i = 0; i < liste.size(); ++i) {
        const auto& zeile = liste[i];
        // A shooter tied with the one before gets blanks instead of a place.
        text += i > 0 && zeile.ringschnitt == liste[i - 1].ringschnitt
                    ? std::string(r + 1, ' ')
                    : Aufgefuellt(Sprintf("%4d", static_cast<int>(i + 1)), r + 1);
        text += "\t" + Aufgefuellt(zeile.name, n + 1) + "\t" +
                Aufgefuellt(MschName(z, zeile.vrnr, zeile.mschnr), t + 1) + "\t" +
                Aufgefuellt(Sprintf("%5.2f", zeile.ringschnitt * 0.1), s + 1) + "\t" + "\t" +
                Sprintf("%d", zeile.anzerg) + "\r\n";
    }
}

} // namespace

void KlassentabelleAnhaengen(Programmzustand& z, const Klassenangaben& k, std::string& text) {
    MschTabelleBerechnen(z, k.klassennr, k.kampfindex, k.disznr);
    // Looked up with `find`, so a class without a table adds no entry to `msch_tabellen`; it falls
    // back to the empty list and yields no rows.
    const auto tabelle = z.msch_tabellen.find(k.klassennr);
    static const std::vector<_mschtabellen> kOhneMannschaften;
    const auto& zeilen = tabelle == z.msch_tabellen.end() ? kOhneMannschaften : tabelle->second;
    std::vector<std::string> mannschaften;
    std::size_t m = 0;
    for (const auto& zeile : zeilen) {
        // The blank added here counts towards the width, and `m + 1` adds another, so even the
        // longest name is followed by two blanks before the tab.
        mannschaften.push_back(MschName(z, zeile.vrnr, zeile.rmschnr) + " ");
        m = std::max(m, mannschaften.back().size());
    }
    text += "\r\n";
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        const auto& zeile = zeilen[i];
        // Teams are numbered straight through by their position; equal teams do not share a place
        // here, unlike the shooters above.
        text += Sprintf("%4d\t", static_cast<int>(i + 1)) + Aufgefuellt(mannschaften[i], m + 1) +
                "\t" + Sprintf("%d : %d\t", zeile.pluspunkte, zeile.minuspunkte) +
                Ringtext(k.zehntelflag, zeile.ringe, "%4.1f", "%d") + "\r\n";
    }
}

void KlassenstandAnhaengen(Programmzustand& z, const Klassenangaben& k, int min_ringe,
                           int min_anzerg, std::string& text) {
    text +=
        Sprintf("Klassenergebnisse nach Durchgang %d am %s", k.kampfindex + 1, k.termin.c_str()) +
        "\r\n";
    // For an unknown class the whole "Klasse" line is dropped, but the line breaks after it stay.
    if (k.klasseGefunden)
        text += Sprintf("Klasse: %s", k.klname.c_str());
    text += "\r\n\r\n";
    text += "Mannschaftstabelle:";
    text += "\r\n";
    KlassentabelleAnhaengen(z, k, text);
    text += "\r\n\r\n";
    text += Sprintf("Ringschnitte Einzelwertung, Mindestanzahl Ergebnisse: %d", min_anzerg);
    text += "\r\n\r\n";
    Einzelringschnitte(z, k, min_ringe, min_anzerg, text);
    text += "\r\n\r\n";
}

} // namespace zsf
