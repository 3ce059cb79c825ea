/*
 * Builds two HTML fragments for a start page: a card per class of a discipline, and a short list
 * of what changed since the last import. For the cards, UebersichtHtml calls Kachel per class,
 * which picks the class's rows out of the lists for all classes, cuts them down to a few named
 * columns and hands the result to HtmlTabelle. The headlines take a separate path that counts the
 * changes of a Vergleich by kind. Nothing is kept between calls, and the lists are only read.
 * Names and fixed texts stay Windows-1252 until they are turned into HTML, while markup is
 * appended directly.
 */
#include "export/webseite_startseite.h"

#include "auswertung/vergleich.h"
#include "export/html.h"
#include "storage/cp1252.h"
#include "storage/sprintf.h"
#include "views/gezeigte_listen.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <optional>

namespace zsf {
namespace {

constexpr std::size_t kFuehrende = 3;
constexpr std::size_t kNeueFuehrende = 5;
// These captions both select the columns in Auszug and go to HtmlTabelle. They must match the
// captions of the views exactly, otherwise Auszug returns nothing and the card leaves that table
// out.
const std::vector<std::string_view> kSpitzenspalten = {"Rang", "Mannschaft", "Punkte"};
const std::vector<std::string_view> kErgebnisspalten = {"Heimmannschaft", "Gastmannschaft",
                                                        "Ringe"};

// Columns of width 0 count as absent, so a hidden column is never found even if its caption
// matches. The result is an index into all columns, hidden ones included, as Zelltext is given it.
std::optional<std::size_t> Spalte(const ListView& liste, std::string_view kopf) {
    for (std::size_t s = 0; s < liste.Columns.size(); ++s)
        if (liste.Columns[s].Width != 0 && OhneRand(liste.Columns[s].Caption) == kopf)
            return s;
    return std::nullopt;
}

// The rows of a class in a list of all classes: the first names it in its first column, those
// after it leave that empty, and a blank row or the next class ends them.
std::vector<const ListItem*> Klassenzeilen(const ListView& liste, const std::string& klasse) {
    // The pointers lead into liste.Items, so the list must outlive them and stay unchanged while
    // they are in use.
    std::vector<const ListItem*> zeilen;
    // An empty name would otherwise match the first row with an empty first column, which is a
    // blank row or a later row of some other class.
    if (klasse.empty())
        return zeilen;
    auto z = std::find_if(liste.Items.begin(), liste.Items.end(),
                          [&](const ListItem& zeile) { return zeile.Caption == klasse; });
    if (z == liste.Items.end())
        return zeilen;
    zeilen.push_back(&*z);
    for (++z; z != liste.Items.end() && z->Caption.empty() && !z->SubItems.empty(); ++z)
        zeilen.push_back(&*z);
    return zeilen;
}

// Those rows with the named columns only, as a list of their own; nothing when the list lacks
// one of them.
std::optional<ListView> Auszug(const ListView& liste, const std::vector<const ListItem*>& zeilen,
                               const std::vector<std::string_view>& namen) {
    ListView auszug;
    std::vector<std::size_t> spalten;
    for (const auto name : namen) {
        const auto s = Spalte(liste, name);
        if (!s)
            return std::nullopt;
        spalten.push_back(*s);
        auszug.Columns.push_back(liste.Columns[*s]);
    }
    for (const auto* zeile : zeilen) {
        // The new row follows the layout of a ListItem: the first chosen column becomes the
        // Caption, the others the SubItems in the order of `namen`. `namen` must therefore not be
        // empty once there are rows, as spalten[0] is read unchecked.
        auto& neu = auszug.Add();
        neu.Fett = zeile->Fett;
        neu.Caption = Zelltext(*zeile, spalten[0]);
        for (std::size_t i = 1; i < spalten.size(); ++i)
            neu.SubItems.push_back(Zelltext(*zeile, spalten[i]));
    }
    return auszug;
}

// A list without a visible "Ringe" column has no results at all, whatever its rows hold.
bool HatErgebnis(const ListView& begegnungen, const ListItem& zeile) {
    const auto ringe = Spalte(begegnungen, "Ringe");
    return ringe && !OhneRand(Zelltext(zeile, *ringe)).empty();
}

// "Do., 29.10.2026" or "Do., 29.10.2026, 19:30 Uhr" in a time element.
std::string Datum(const Termindatum& d) {
    using namespace std::chrono;
    // Starts with Sunday because c_encoding() counts from Sunday = 0; Thursday 29.10.2026 gives 4,
    // hence "Do.".
    static constexpr std::array<const char*, 7> kTage = {"So.", "Mo.", "Di.", "Mi.",
                                                         "Do.", "Fr.", "Sa."};
    const auto jahr = static_cast<int>(d.tag.year());
    const auto monat = static_cast<unsigned>(d.tag.month());
    const auto tag = static_cast<unsigned>(d.tag.day());
    std::string maschinell = Sprintf("%04d-%02u-%02u", jahr, monat, tag);
    std::string text = Sprintf("%s, %02u.%02u.%04d", kTage[weekday(sys_days(d.tag)).c_encoding()],
                               tag, monat, jahr);
    // Without a time both forms carry the date alone. With 19:30 the attribute becomes
    // "2026-10-29T19:30" and the visible text gains ", 19:30 Uhr".
    if (d.uhrzeit) {
        const hh_mm_ss zeit(*d.uhrzeit);
        const auto uhr = Sprintf("%02d:%02d", static_cast<int>(zeit.hours().count()),
                                 static_cast<int>(zeit.minutes().count()));
        maschinell += "T" + uhr;
        text += ", " + uhr + " Uhr";
    }
    return "<time datetime=\"" + maschinell + "\">" + text + "</time>";
}

// Calling an empty std::function would throw, so a discipline without links gets a default
// Zellverweis. Callers pass the excerpt rather than the full list, since the links must fit the
// columns that are really printed.
Zellverweis Verweise(const Uebersichtsdisziplin& d, const ListView& liste) {
    return d.verweise ? d.verweise(liste) : Zellverweis();
}

std::string Ueberschrift(const std::string& text, const std::string& seite = {}) {
    return "<h4>" + (seite.empty() ? HtmlText(text) : HtmlVerweis(seite, text)) + "</h4>\n";
}

std::string Kachel(const Uebersichtsdisziplin& d, const Uebersichtsklasse& k) {
    std::string html = "<section class=\"kachel\">\n<h3>" +
                       (k.seite.empty() ? HtmlText(k.name) : HtmlVerweis(k.seite, k.name)) +
                       "</h3>\n";
    // As the rounds come latest first, the first hit is the class's own latest round with results,
    // which can lie before that of the discipline. The test also ensures that `begegnungen` is not
    // null wherever `runde` is dereferenced below.
    const auto runde = std::find_if(d.runden.begin(), d.runden.end(), [&](const auto& r) {
        return r.begegnungen && KlasseHatErgebnis(*r.begegnungen, k.name);
    });
    // If the class last had results in round 4, the dates of round 5 are looked up; without any
    // result it is round 1.
    const int naechster = runde == d.runden.end() ? 1 : runde->durchgang + 1;
    if (runde != d.runden.end() && d.tabelle) {
        // The tables stay as they are after the class's last results.
        auto zeilen = Klassenzeilen(*d.tabelle, k.name);
        // The minimum keeps resize from growing the vector: a class with two teams would otherwise
        // get a null pointer as third row, which Auszug would dereference.
        zeilen.resize(std::min(zeilen.size(), kFuehrende));
        const auto spitze = Auszug(*d.tabelle, zeilen, kSpitzenspalten);
        if (!zeilen.empty() && spitze)
            html += Ueberschrift(Sprintf("Tabellenspitze nach Durchgang %d", runde->durchgang)) +
                    HtmlTabelle(*spitze, kSpitzenspalten, Verweise(d, *spitze));
    }
    if (runde != d.runden.end()) {
        // At least one row survives the filter, because `runde` was chosen by the same test on the
        // same rows. Encounters still without rings are dropped.
        auto zeilen = Klassenzeilen(*runde->begegnungen, k.name);
        std::erase_if(zeilen,
                      [&](const ListItem* z) { return !HatErgebnis(*runde->begegnungen, *z); });
        if (const auto ergebnisse = Auszug(*runde->begegnungen, zeilen, kErgebnisspalten))
            html +=
                Ueberschrift(Sprintf("Ergebnisse Durchgang %d", runde->durchgang), runde->seite) +
                "<div class=\"ergebnisse\">" +
                HtmlTabelle(*ergebnisse, kErgebnisspalten, Verweise(d, *ergebnisse)) + "</div>\n";
    }
    std::string paarungen;
    const Kalendertermin* erster = nullptr;
    for (const auto& t : d.termine)
        if (t.durchgang == naechster && t.klasse == k.name) {
            // Keeps the first match in the order of `termine`; its date stands for the whole
            // round, while every match adds a pairing.
            erster = erster ? erster : &t;
            paarungen += "<li>" + HtmlText(t.heim + " \x96 " + t.gast) + "</li>\n";
        }
    // A class that has results but no dated encounter in the next round gets neither a date nor a
    // notice here.
    if (erster)
        html += Ueberschrift(Cp1252("Nächster Termin: Durchgang ") + std::to_string(naechster)) +
                "<p>" + Datum(erster->datum) + "</p>\n<ul class=\"paarungen\">\n" + paarungen +
                "</ul>\n";
    else if (runde == d.runden.end())
        html += "<p>Noch keine Ergebnisse</p>\n";
    return html + "</section>\n";
}

// The kinds of change that the dashboard counts, in this order; a new leader has a line of its
// own.
constexpr std::array<const char*, 7> kZaehlarten = {
    "Neue Mannschaftsergebnisse", "Neue Einzelergebnisse",          "Korrekturen",
    "Entfernte Ergebnisse",       "Ge\xE4nderte Tabellenpl\xE4tze", "Ge\xE4nderte Termine",
    "Weitere \xC4nderungen"};

// Gives the index into kZaehlarten, so the numbers here and the order there must change together.
// No value means a new leader, which is not counted; kinds not named here fall under the last
// entry.
std::optional<std::size_t> Zaehlart(const Aenderung& a) {
    switch (a.art) {
    case Aenderungsart::NeuesErgebnis:
        return a.mannschaft ? 0 : 1;
    case Aenderungsart::Korrektur:
        return 2;
    case Aenderungsart::EntferntesErgebnis:
        return 3;
    case Aenderungsart::Tabellenplatz:
        return 4;
    case Aenderungsart::Termin:
        return 5;
    case Aenderungsart::NeuerTabellenfuehrer:
        return std::nullopt;
    default:
        return 6;
    }
}

// `klasse` is the CSS class of the list and is written as it stands, whereas the lines pass
// through HtmlText.
std::string Punkte(const std::vector<std::string>& zeilen, const char* klasse) {
    std::string html = std::string("<ul class=\"") + klasse + "\">\n";
    for (const auto& zeile : zeilen)
        html += "<li>" + HtmlText(zeile) + "</li>\n";
    return html + "</ul>\n";
}

} // namespace

bool KlasseHatErgebnis(const ListView& begegnungen, const std::string& klasse) {
    const auto zeilen = Klassenzeilen(begegnungen, klasse);
    return std::any_of(zeilen.begin(), zeilen.end(),
                       [&](const ListItem* z) { return HatErgebnis(begegnungen, *z); });
}

std::string UebersichtHtml(const Uebersichtsdisziplin& d) {
    if (d.klassen.empty())
        return {};
    // Looks at the rows of all classes, unlike the check per class in Kachel. It decides both the
    // status text and whether the links to tables and encounters appear.
    const bool ergebnisse = std::any_of(d.runden.begin(), d.runden.end(), [](const auto& r) {
        return r.begegnungen &&
               std::any_of(r.begegnungen->Items.begin(), r.begegnungen->Items.end(),
                           [&](const ListItem& z) { return HatErgebnis(*r.begegnungen, z); });
    });
    std::string html =
        "<section class=\"uebersicht\">\n<h2>" +
        (d.index.empty() ? std::string("Aktueller Stand") : HtmlVerweis(d.index, d.name)) +
        "</h2>\n<p class=\"verweise\">" +
        (ergebnisse ? Sprintf("Stand nach Durchgang %d", d.durchgang)
                    : std::string("Noch keine Ergebnisse"));
    // The first round is the latest one, so its page is where the link to all encounters leads.
    const auto begegnungsseite = d.runden.empty() ? std::string() : d.runden.front().seite;
    if (ergebnisse)
        for (const auto& [seite, text] :
             {std::pair{d.tabellenseite, "Alle Tabellen"}, {begegnungsseite, "Alle Begegnungen"}})
            if (!seite.empty())
                html += " \xC2\xB7 " + HtmlVerweis(seite, text);
    html += "</p>\n<div class=\"kacheln\">\n";
    for (const auto& k : d.klassen)
        html += Kachel(d, k);
    return html + "</div>\n</section>\n";
}

std::string NeuigkeitenHtml(const Vergleich& v, const std::string& seite) {
    std::string html = "<section class=\"neuigkeiten\">\n<h2>Was ist neu?</h2>\n";
    // A failed comparison shows its message instead of the headlines; the link to the page of all
    // changes follows in either case.
    if (!v.fehler.empty()) {
        html += "<p>" + HtmlText(v.fehler) + "</p>\n";
    } else {
        html += "<p>" +
                HtmlText("Datenstand " + v.datenstand_neu +
                         (v.datenstand_alt.empty() ? "" : ", verglichen mit " + v.datenstand_alt)) +
                "</p>\n";
        std::vector<std::string> zeilen;
        std::array<int, kZaehlarten.size()> anzahl{};
        for (const auto& a : v.aenderungen) {
            // Tests whether there is an index, not its value, so kind 0 is counted too.
            if (const auto art = Zaehlart(a)) {
                ++anzahl[*art];
            } else if (zeilen.size() < kNeueFuehrende) {
                // Leaders are listed in the order of the changes, and those after the fifth get no
                // line. If the class is not found in `klassen`, its prefix is left out.
                const auto klasse = v.klassen.find({a.disznr, a.mklnr});
                zeilen.push_back((klasse != v.klassen.end() ? klasse->second + ": " : "") +
                                 Cp1252("neuer Tabellenführer ") + a.wer + " (vorher " + a.alt +
                                 ")");
            }
        }
        // Runs after the loop over the changes, so the counts always stand below the leaders;
        // kinds that did not occur are omitted.
        for (std::size_t art = 0; art < kZaehlarten.size(); ++art)
            if (anzahl[art] > 0)
                zeilen.push_back(Sprintf("%s: %d", kZaehlarten[art], anzahl[art]));
        if (v.aenderungen.empty())
            zeilen.push_back(Cp1252("Keine Änderungen."));
        html += Punkte(zeilen, "schlagzeilen");
    }
    return html + "<p>" + HtmlVerweis(seite, Cp1252("Alle Änderungen seit der letzten Einlesung")) +
           "</p>\n</section>\n";
}

} // namespace zsf
