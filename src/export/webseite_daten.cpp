/*
 * Writes the data of a discipline as one JSON object through a single JsonSchreiber that all
 * functions here share. NachKlassen and Ganz first choose rows and columns from the lists, then
 * TeilSchreiben and TermineSchreiben write them at the place where WebdatenJson has left the
 * writer. The nesting therefore depends on the order of calls: each Objekt or Liste needs its Ende
 * before the next member of the outer level is named.
 */
#include "export/webseite_daten.h"

#include "export/html.h"
#include "export/json.h"
#include "export/kalender.h"
#include "storage/sprintf.h"
#include "views/gezeigte_listen.h"

#include <algorithm>
#include <chrono>

namespace zsf {
namespace {

// Some columns and rows of a list.
struct Teil {
    // Points into the caller's list, as do the rows, so a Teil is valid only while that list lives
    // and its items stay where they are.
    const ListView* liste;
    std::vector<std::size_t> spalten;
    std::vector<const ListItem*> zeilen;
};

// Also true when there are no columns to look at, so a list without shown columns yields no rows.
bool Leer(const ListItem& zeile, const std::vector<std::size_t>& spalten) {
    return std::all_of(spalten.begin(), spalten.end(),
                       [&](std::size_t s) { return OhneRand(Zelltext(zeile, s)).empty(); });
}

void TeilSchreiben(JsonSchreiber& j, const Teil& t) {
    // One flag per column, settled over all rows before the first cell is written, so that a
    // column does not mix numbers and texts: one word among its cells turns the whole column into
    // texts.
    std::vector<bool> zahlen;
    for (const auto s : t.spalten)
        zahlen.push_back(std::all_of(t.zeilen.begin(), t.zeilen.end(), [&](const ListItem* z) {
            const std::string zelle(OhneRand(Zelltext(*z, s)));
            return zelle.empty() || IstJsonZahl(zelle);
        }));
    j.Name("spalten").Liste();
    for (const auto s : t.spalten)
        j.Text(OhneRand(t.liste->Columns[s].Caption));
    j.Ende().Name("zeilen").Liste();
    for (const auto* zeile : t.zeilen) {
        j.Liste();
        // Counts the chosen columns, as zahlen does; the column's number in the list is
        // t.spalten[i].
        for (std::size_t i = 0; i < t.spalten.size(); ++i) {
            const std::string zelle(OhneRand(Zelltext(*zeile, t.spalten[i])));
            // Asked before the flag, because a column of numbers may have empty cells and these
            // have no digits to write.
            if (zelle.empty())
                j.Nichts();
            else if (zahlen[i])
                j.Zahltext(zelle);
            else
                j.Text(zelle);
        }
        j.Ende();
    }
    j.Ende();
}

// The whole list, without its empty rows.
Teil Ganz(const ListView& liste) {
    Teil t{&liste, GezeigteSpalten(liste), {}};
    for (const auto& zeile : liste.Items)
        if (!Leer(zeile, t.spalten))
            t.zeilen.push_back(&zeile);
    return t;
}

// A list whose first column names the class in the first row of each: per class its name and
// rows without that column.
std::vector<std::pair<std::string, Teil>> NachKlassen(const ListView& liste) {
    auto spalten = GezeigteSpalten(liste);
    std::vector<std::pair<std::string, Teil>> klassen;
    if (spalten.empty())
        return klassen;
    const auto klassenspalte = spalten.front();
    spalten.erase(spalten.begin());
    for (const auto& zeile : liste.Items) {
        if (Leer(zeile, spalten))
            continue;
        const std::string klasse(OhneRand(Zelltext(zeile, klassenspalte)));
        // A filled class cell opens a class and an empty one continues the last: "A", "", "B" give
        // two classes with two rows and one. If the first row kept has no name, it opens a class
        // with an empty one, so that back() has an element.
        if (!klasse.empty() || klassen.empty())
            klassen.emplace_back(klasse, Teil{&liste, spalten, {}});
        klassen.back().second.zeilen.push_back(&zeile);
    }
    return klassen;
}

void TermineSchreiben(JsonSchreiber& j, const Kalender& k) {
    j.Liste();
    for (const auto& t : k.termine) {
        j.Objekt()
            .Name("klasse")
            .Text(t.klasse)
            .Name("durchgang")
            .Zahl(t.durchgang)
            .Name("datum")
            .Text(Sprintf("%04d-%02u-%02u", static_cast<int>(t.datum.tag.year()),
                          static_cast<unsigned>(t.datum.tag.month()),
                          static_cast<unsigned>(t.datum.tag.day())))
            .Name("uhrzeit");
        if (t.datum.uhrzeit) {
            // Splits the time into hours and minutes: 570 minutes become "09:30".
            const std::chrono::hh_mm_ss zeit(*t.datum.uhrzeit);
            j.Text(Sprintf("%02d:%02d", static_cast<int>(zeit.hours().count()),
                           static_cast<int>(zeit.minutes().count())));
        } else {
            j.Nichts();
        }
        j.Name("heim").Text(t.heim).Name("gast").Text(t.gast).Ende();
    }
    j.Ende();
}

} // namespace

std::string WebdatenJson(const Webdatenquelle& q) {
    JsonSchreiber j;
    j.Objekt()
        .Name("format")
        .Zahl(1)
        .Name("disziplin")
        .Text(q.disziplin)
        .Name("kopfzeile")
        .Text(q.kopfzeile)
        .Name("wettkampfleiter")
        .Text(q.leiterzeile)
        .Name("datenstand")
        .Text(q.datenstand)
        .Name("durchgang")
        .Zahl(q.durchgang)
        .Name("klassen")
        .Liste();
    for (const auto& [name, teil] : NachKlassen(q.tabellen)) {
        j.Objekt().Name("name").Text(name).Name("tabelle").Objekt();
        // Adds "spalten" and "zeilen" to the object just opened; the two Ende after it close the
        // table and the class.
        TeilSchreiben(j, teil);
        j.Ende().Ende();
    }
    j.Ende().Name("einzel").Objekt().Name("titel").Text(q.einzeltitel);
    TeilSchreiben(j, Ganz(q.einzel));
    j.Ende().Name("durchgaenge").Liste();
    // The index starts at 0 and the written round at 1; a round without encounters still gets its
    // object, with an empty list of classes.
    for (std::size_t r = 0; r < q.begegnungen.size(); ++r) {
        j.Objekt().Name("durchgang").Zahl(static_cast<long long>(r + 1)).Name("klassen").Liste();
        for (const auto& [name, teil] : NachKlassen(q.begegnungen[r])) {
            j.Objekt().Name("name").Text(name).Name("begegnungen").Objekt();
            TeilSchreiben(j, teil);
            j.Ende().Ende();
        }
        j.Ende().Ende();
    }
    j.Ende().Name("termine");
    if (q.kalender)
        TermineSchreiben(j, *q.kalender);
    else
        j.Liste().Ende();
    return j.Ende().Fertig();
}

} // namespace zsf
