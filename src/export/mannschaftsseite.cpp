/*
 * Builds the body of a team's page out of lists that already exist, by picking the team's rows
 * from them. The places come from row numbers stored with the team, while encounters, line-ups and
 * shooters are found by comparing display names, which needs a name that is unique in its class.
 * MannschaftsInhalt puts the parts in order, has links made for each list, and lets Teil add
 * heading and table; the HTML of the dates goes unchanged to the end.
 */
#include "export/mannschaftsseite.h"

#include "export/html.h"
#include "export/webseite_verweise.h"
#include "storage/cp1252.h"
#include "storage/sprintf.h"
#include "views/gezeigte_listen.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace zsf {
namespace {

// These name columns by their heading, so they have to match the headings of the lists: "DG" is
// what Platzliste and Aufstellungsliste set themselves.
const std::vector<std::string_view> kPlatzspalten = {"DG", "Rang", "Punkte", "Schnitt"};
const std::vector<std::string_view> kBegegnungsspalten = {"Dg Nr.", "Heim", "Gast", "Ringe"};
const std::vector<std::string_view> kAufstellungsspalten = {"DG", "Name", "Ringe"};
const std::vector<std::string_view> kSchuetzenspalten = {"Rang", "Name", "Schnitt", "Erg"};

// The rows of `liste` whose cell in `spalte` names the team, under the same columns.
ListView ZeilenDerMannschaft(const ListView& liste, std::size_t spalte, std::size_t zweite,
                             const std::string& name) {
    // A row that matches in both columns is taken once. For a list with a single team column the
    // caller passes the same index twice.
    ListView auswahl;
    auswahl.Columns = liste.Columns;
    for (const auto& zeile : liste.Items)
        if (OhneRand(Zelltext(zeile, spalte)) == name || OhneRand(Zelltext(zeile, zweite)) == name)
            auswahl.Items.push_back(zeile);
    return auswahl;
}

// Rank, points, rings, results and average of each round's table row of the team.
ListView Platzliste(const Mannschaftsauftritt& m) {
    ListView liste;
    // The pointer must be set, even if it leads to no tables. A list without rows makes Teil leave
    // the part out.
    if (m.tabellen->empty())
        return liste;
    liste.Columns.push_back({"DG", Ausrichtung::Rechts});
    const auto& spalten = m.tabellen->front().Columns;
    for (const std::size_t s : {1u, 3u, 4u, 5u, 6u})
        if (s < spalten.size())
            liste.Columns.push_back(spalten[s]);
    // Stops at the shorter of the two, so every round visited has both a table and a row number.
    for (std::size_t r = 0; r < m.tabellenzeilen.size() && r < m.tabellen->size(); ++r) {
        const int z = m.tabellenzeilen[r];
        // A round without a row is skipped, but the number shown comes from r: a team missing in
        // round 2 is listed with 1 and 3. The check also has to precede the cast to an unsigned
        // index below.
        if (z < 0)
            continue;
        const auto& zeile = (*m.tabellen)[r].Items[static_cast<std::size_t>(z)];
        auto& platz = liste.Add();
        platz.Caption = std::to_string(r + 1);
        for (const std::size_t s : {1u, 3u, 4u, 5u, 6u})
            platz.SubItems.push_back(Zelltext(zeile, s));
    }
    return liste;
}

// The team's side of each encounter in the line-ups: the round and the opponent on the first
// row, then pass number, name and rings of each shooter, and the team's total in bold.
ListView Aufstellungsliste(const Mannschaftsauftritt& m, const std::vector<ListView>& runden) {
    ListView liste;
    liste.Columns = {{"DG", Ausrichtung::Rechts},
                     {"Gegner", Ausrichtung::Links},
                     {"Passnr.", Ausrichtung::Rechts},
                     {"Name", Ausrichtung::Links},
                     {"Ringe", Ausrichtung::Zentriert}};
    for (std::size_t r = 0; r < runden.size(); ++r) {
        const auto& zeilen = runden[r].Items;
        for (std::size_t i = 0; i < zeilen.size(); ++i) {
            // A pairing's header row: " ", home, "", " ", "-", " ", guest.
            const auto& kopf = zeilen[i].SubItems;
            // Rows are passed over until a pairing's header is found; the size check makes cell 6,
            // the guest, readable.
            if (!zeilen[i].Fett || kopf.size() < 7)
                continue;
            const bool heim = kopf[1] == m.name;
            if (!heim && kopf[6] != m.name)
                continue;
            const std::size_t seite = heim ? 0 : 5; // the side's first cell in a shooter row
            std::string durchgang = std::to_string(r + 1), gegner = heim ? kopf[6] : kopf[1];
            // Goes on with the same index from the row after the header up to the next row without
            // cells. In each row the home side starts at cell 0 and the guest at cell 5, with the
            // name one cell and the rings three cells further on. A row whose rings are blank on
            // this side is skipped.
            for (++i; i < zeilen.size() && !zeilen[i].SubItems.empty(); ++i) {
                const auto& zellen = zeilen[i].SubItems;
                if (zellen.size() <= seite + 3 || OhneRand(zellen[seite + 3]).empty())
                    continue;
                auto& zeile = liste.Add();
                // exchange hands over the text and leaves an empty one, so round and opponent
                // stand only on the first row kept. Doing this after the skip above means a
                // skipped row cannot use them up.
                zeile.Caption = std::exchange(durchgang, "");
                // Has to be set before the cells, which read it: the total's row takes over only
                // the rings and leaves pass number and name blank.
                zeile.Fett = zeilen[i].Fett;
                zeile.SubItems = {std::exchange(gegner, ""), zeile.Fett ? "" : zellen[seite],
                                  zeile.Fett ? "" : zellen[seite + 1], zellen[seite + 3]};
            }
            // A round is left after the team's first pairing in it.
            break;
        }
    }
    return liste;
}

// The heading is converted to Windows-1252 first, the encoding of the other texts given to
// HtmlText.
std::string Teil(const char* ueberschrift, const ListView& liste,
                 const std::vector<std::string_view>& hauptspalten, const Zellverweis& verweis) {
    return liste.Items.empty() ? std::string()
                               : "<h2>" + HtmlText(Cp1252(ueberschrift)) + "</h2>\n" +
                                     HtmlTabelle(liste, hauptspalten, verweis);
}

} // namespace

std::string MannschaftsDatei(long long vrnr, long long mschnr) {
    return Sprintf("mannschaft-%lld-%lld.html", vrnr, mschnr);
}

std::string MannschaftsInhalt(const Mannschaftsauftritt& m, const Klassenlisten& listen,
                              const Verweisziele& ziele, const std::string& termine) {
    const auto verweise = [&](const ListView& liste) {
        return ziele.Fuer(liste, m.disznr, "../", m.vrnr);
    };
    const auto platz = Platzliste(m);
    std::string html = Teil("Platz nach jedem Durchgang", platz, kPlatzspalten, verweise(platz));
    // The places above need no such test, as they go by row number and not by name.
    if (m.eindeutig) {
        // Round, home, guest and score; the shooters' rank, name, team, average and results.
        const auto begegnungen = ZeilenDerMannschaft(listen.begegnungen, 2, 3, m.name);
        const auto aufstellungen = Aufstellungsliste(m, listen.aufstellungen);
        const auto schuetzen = ZeilenDerMannschaft(listen.schuetzen, 3, 3, m.name);
        html +=
            Teil("Begegnungen", begegnungen, kBegegnungsspalten, verweise(begegnungen)) +
            Teil("Aufstellungen", aufstellungen, kAufstellungsspalten, verweise(aufstellungen)) +
            Teil("Schützen und Ringschnitte", schuetzen, kSchuetzenspalten, verweise(schuetzen));
    }
    return html + termine;
}

} // namespace zsf
