#include "export/webseite_seiten.h"

#include "auswertung/klassenverlauf.h"
#include "auswertung/schuetzenkarte.h"
#include "auswertung/schuetzenkarte_text.h"
#include "auswertung/vergleich.h"
#include "export/einmalwerte.h"
#include "export/html.h"
#include "export/kalender.h"
#include "export/kartenseite.h"
#include "export/mannschaftsseite.h"
#include "export/veroeffentlichung.h"
#include "export/webseite_daten.h"
#include "export/webseite_diagramme.h"
#include "export/webseite_einbetten.h"
#include "export/webseite_feed.h"
#include "export/webseite_kalender.h"
#include "export/webseite_startseite.h"
#include "export/webseite_suche.h"
#include "export/webseite_verweise.h"
#include "export/webseitenhelfer.h"
#include "standings/msch_tabellen_berechnen.h"
#include "standings/mschname.h"
#include "storage/abfrageergebnis.h"
#include "storage/cp1252.h"
#include "storage/datenbank.h"
#include "storage/feldtext.h"
#include "storage/sprintf.h"
#include "storage/vergleichsbasis.h"
#include "views/rahmen.h"
#include "zustand/programmzustand.h"

#include <algorithm>
#include <future>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <tuple>

namespace zsf {
namespace {

constexpr const char* kAenderungsseite = "neu.html";

// The values are tab positions in PageControl1, so they must follow the order of the window's
// tabs.
enum Reiter { kTabellen = 0, kMschErgebnisse = 1, kEinzel = 2, kKlassen = 3, kVereine = 4 };

// A view's title and lists as a page shows them.
struct Gezeigt {
    std::string titel;
    std::vector<ListView> listen;
};

// A team of the discipline, with the 1-based position of its class.
struct Mannschaftseintrag {
    std::string name;
    int klasse = 0;
    long long vrnr = 0, mschnr = 0;
};

// What a discipline offers, as its views show it.
struct Disziplin {
    int nr = 0;
    std::string name, kopfzeile, leiterzeile, datenstand;
    std::vector<ListView> tabellen; // the team tables after round 1, 2, ...
    // Per table the row of each team by club and team number.
    std::vector<std::map<std::pair<long long, long long>, int>> tabellenzeilen;
    int letzterDurchgang = 1;                     // the last round that changed the tables
    std::vector<std::string> klassen;             // in the order of the class selectors
    std::vector<std::string> vereine;             // entries of the club selector
    std::vector<int> klassenDesVereins;           // 1-based positions, with a club chosen
    std::vector<Mannschaftseintrag> mannschaften; // by class
    // The tables of every class after every round, read once per connection for the courses of
    // all classes: pages are built on several threads, each with a connection of its own.
    std::mutex verlaufSperre;
    std::map<const Datenbank*, std::unique_ptr<Tabellenverlauf>> tabellenverlaeufe;
    // Every discipline of the site for the switcher: its index and name.
    std::vector<std::pair<std::string, std::string>> umschalter;
    // What the pages show of the shooters, the same for every discipline.
    std::shared_ptr<const Veroeffentlichungsregeln> regeln;
    // Of the whole site, not a club's: the folder has the feed of what each import brought and
    // the data for other sites.
    bool ganzeSeite = false;
    // The encounters of the latest round and of those before it, latest first, as far as a class
    // had its last results there.
    std::vector<std::pair<int, ListView>> begegnungen;
    Kalender kalender;             // its dated encounters
    std::set<std::string> dateien; // its pages, without the folder
    // Where the names of its lists lead, once the whole site is planned.
    std::shared_ptr<const Verweisziele> ziele;
    // The lists of each class for its teams' pages, by the class's position.
    Einmalwerte<int, Klassenlisten> klassenlisten;
    // What the page of a class (by its position) and of a club (by its entry) show, for that
    // page and the one to embed.
    Einmalwerte<int, Gezeigt> klassenansichten, vereinsansichten;

    Tabellenverlauf& VerlaufFuer(Datenbank& db) {
        const std::lock_guard sperre(verlaufSperre);
        auto& verlauf = tabellenverlaeufe[&db];
        if (!verlauf)
            verlauf = std::make_unique<Tabellenverlauf>(db, nr);
        return *verlauf;
    }

    std::string Ordner() const { return Sprintf("d%d/", nr); }
    std::string Index() const { return Ordner() + "index.html"; }
};

// The columns that a phone shows of each kind of list.
const std::vector<std::string_view> kTabellenspalten = {"Klasse", "Rang", "Mannschaft", "Punkte",
                                                        "Schnitt"};
const std::vector<std::string_view> kBegegnungsspalten = {"Heimmannschaft", "Gastmannschaft",
                                                          "Heim", "Gast", "Ringe"};
const std::vector<std::string_view> kRingschnittspalten = {"Rang", "Mannschaft", "Ringschnitt"};
const std::vector<std::string_view> kEinzelspalten = {"Rang", "Name", "Verein", "Schnitt"};
// A club's results show every round: they scroll sideways on a phone.
const std::vector<std::string_view> kAlleSpalten;

void DisziplinZeigen(Programmzustand& z, int nr) {
    // Spares a refresh for each further page of the same discipline. Both values must match, since
    // the number can already be set while the selector has not followed yet.
    if (z.stammdaten.disznr == nr && z.Form1.ComboBoxDisz.ItemIndex == nr)
        return;
    // Set before the refresh, as the start-up does: the discipline selector's handler would save
    // the view state of the discipline being left into the read-only database.
    z.stammdaten.disznr = static_cast<signed char>(nr);
    FormShow(z);
}

// Builds tab `reiter` once, with the view state and controls as `einstellen` leaves them, and
// its lists as the site shows them: every list of every page passes here.
template <typename Einstellen>
void Aufbauen(Programmzustand& z, const Disziplin& d, Reiter reiter, Einstellen einstellen) {
    DisziplinZeigen(z, d.nr);
    // The whole site counts every shooter, whatever limits the window was left with.
    z.zsfl_intdat.min_anzerg = 1;
    z.zsfl_intdat.min_ringe = 0;
    einstellen(z.Form1, z.zsfl_intdat);
    z.Form1.PageControl1.ActivePageIndex = reiter;
    SeiteAnzeigen(z, d.nr);
    AnsichtVeroeffentlichen(z, *d.regeln);
}

// The frame of a page of discipline `d`, below its index unless it is that.
// `weiter`: the pages between the index and this one, as link and text.
std::string Rahmen(const Disziplin& d, const std::string& titel, const std::string& inhalt,
                   bool unterseite = true,
                   const std::vector<std::pair<std::string, std::string>>& weiter = {}) {
    Seitenrahmen r{.titel = titel,
                   .kopfzeile = d.kopfzeile,
                   .leiterzeile = d.leiterzeile,
                   .datenstand = d.datenstand,
                   .wurzel = "../",
                   .disziplinen = d.umschalter,
                   .disziplin = d.Index(),
                   .pfad = {{"../index.html", Cp1252("Übersicht")}}};
    if (unterseite)
        r.pfad.emplace_back("index.html", d.name);
    r.pfad.insert(r.pfad.end(), weiter.begin(), weiter.end());
    if (!d.ganzeSeite)
        return HtmlSeite(r, inhalt);
    r.kopfverweise = FeedKopfverweis();
    return HtmlSeite(r, inhalt + FeedVerweis());
}

// A list of a page with the columns that a phone shows of it.
struct Seitenliste {
    const ListView* liste;
    const std::vector<std::string_view>& hauptspalten;
    std::optional<long long> verein = std::nullopt; // the club of a club's list
};

// The lists as tables, then `danach` (HTML).
std::string Listenseite(const Disziplin& d, const std::string& titel,
                        const std::vector<Seitenliste>& listen, const std::string& danach = {}) {
    std::string inhalt;
    for (const auto& l : listen)
        inhalt +=
            HtmlTabelle(*l.liste, l.hauptspalten, d.ziele->Fuer(*l.liste, d.nr, "../", l.verein));
    return Rahmen(d, titel, inhalt + danach);
}

std::string Durchgangstitel(const char* text, int durchgang) {
    return Sprintf("%s%d", text, durchgang);
}

// The page kinds, one function each.

// Then the link to the round's encounters, where the site has them.
std::string TabellenSeite(const Disziplin& d, int durchgang) {
    const auto begegnungen = d.ziele->Durchgangsseite(d.nr, durchgang);
    return Listenseite(d, Durchgangstitel("Mannschaftstabellen nach Durchgang ", durchgang),
                       {{&d.tabellen[static_cast<std::size_t>(durchgang - 1)], kTabellenspalten}},
                       begegnungen.empty()
                           ? std::string()
                           : "<p>" +
                                 HtmlVerweis("../" + begegnungen,
                                             Durchgangstitel("Begegnungen Durchgang ", durchgang)) +
                                 "</p>\n");
}

// The encounters of the round, of every class.
const ListView& BegegnungenAufbauen(Programmzustand& z, const Disziplin& d, int durchgang) {
    Aufbauen(z, d, kMschErgebnisse, [&](TForm1& f, _zsfl_intdat& s) {
        f.RadioGroupMschErgSortart.ItemIndex = 0;
        s.kampfindex = durchgang - 1;
    });
    return z.Form1.ListViewSAMschErg;
}

std::string BegegnungenSeite(Programmzustand& z, const Disziplin& d, int durchgang) {
    BegegnungenAufbauen(z, d, durchgang);
    return Listenseite(d, Durchgangstitel("Begegnungen Durchgang ", durchgang),
                       {{&z.Form1.ListViewSAMschErg, kBegegnungsspalten}});
}

std::string RingschnittSeite(Programmzustand& z, const Disziplin& d) {
    Aufbauen(z, d, kMschErgebnisse, [&](TForm1& f, _zsfl_intdat& s) {
        f.RadioGroupMschErgSortart.ItemIndex = 1;
        s.kampfindex = d.letzterDurchgang - 1;
    });
    return Listenseite(
        d, Durchgangstitel("Ringschnitte der Mannschaften nach Durchgang ", d.letzterDurchgang),
        {{&z.Form1.ListViewSAMschErg, kRingschnittspalten}});
}

// The individual ranking and its title; `klasse` 0 for all classes, else the 1-based position
// of the class.
std::string EinzelAufbauen(Programmzustand& z, const Disziplin& d, int klasse) {
    Aufbauen(z, d, kEinzel, [&](TForm1& f, _zsfl_intdat& s) {
        f.RadioGroup2.ItemIndex = 2; // the averages with every round's score
        s.mklindex = klasse;         // entry 0 of this class selector stands for all classes
        s.kampfindex = d.letzterDurchgang - 1;
    });
    const std::string wer =
        klasse == 0 ? "alle Klassen" : d.klassen[static_cast<std::size_t>(klasse - 1)];
    return "Einzelergebnisse " + wer + ": " + z.Form1.RadioGroup2.Items.at(2);
}

std::string EinzelSeite(Programmzustand& z, const Disziplin& d, int klasse) {
    const auto titel = EinzelAufbauen(z, d, klasse);
    return Listenseite(d, titel, {{&z.Form1.ListViewEErg, kEinzelspalten}});
}

// The data of the discipline for other sites, from the same views as its pages.
std::string Datenseite(Programmzustand& z, const Disziplin& d, const Kalender& kalender) {
    Webdatenquelle q{.disziplin = d.name,
                     .kopfzeile = d.kopfzeile,
                     .leiterzeile = d.leiterzeile,
                     .datenstand = d.datenstand,
                     .durchgang = d.letzterDurchgang,
                     .kalender = &kalender};
    if (!d.tabellen.empty())
        q.tabellen = d.tabellen[static_cast<std::size_t>(d.letzterDurchgang - 1)];
    q.einzeltitel = EinzelAufbauen(z, d, 0);
    q.einzel = z.Form1.ListViewEErg;
    for (int r = 1; r <= static_cast<int>(d.tabellen.size()); ++r)
        q.begegnungen.push_back(BegegnungenAufbauen(z, d, r));
    return WebdatenJson(q);
}

// The class's table and its encounters up to the latest round, and their title.
std::string KlasseAufbauen(Programmzustand& z, const Disziplin& d, int klasse) {
    Aufbauen(z, d, kKlassen, [&](TForm1& f, _zsfl_intdat& s) {
        f.RadioGroupKlergSortart.ItemIndex = 2; // the table and the encounters up to the round
        s.mklindex = klasse - 1;
        s.kampfindex = d.letzterDurchgang - 1;
    });
    return d.klassen[static_cast<std::size_t>(klasse - 1)] + ": " +
           z.Form1.RadioGroupKlergSortart.Items.at(2);
}

// The class's table with its encounters.
std::shared_ptr<const Gezeigt> Klassenansicht(Programmzustand& z, Disziplin& d, int klasse) {
    return d.klassenansichten.Holen(klasse, [&] {
        auto titel = KlasseAufbauen(z, d, klasse);
        return Gezeigt{std::move(titel), {z.Form1.ListViewMergKlerg, z.Form1.ListViewEErgKleerg}};
    });
}

// `termine`: the link to the class's calendar (HTML), if it has one.
std::string KlassenSeite(Programmzustand& z, Disziplin& d, int klasse, const std::string& termine) {
    const auto ansicht = Klassenansicht(z, d, klasse);
    const auto& name = d.klassen[static_cast<std::size_t>(klasse - 1)];
    const auto verlauf = KlassenverlaufBerechnen(z.db, d.VerlaufFuer(z.db), d.nr, name);
    return Listenseite(
        d, ansicht->titel,
        {{&ansicht->listen[0], kTabellenspalten}, {&ansicht->listen[1], kBegegnungsspalten}},
        termine + (verlauf ? VerlaufsdiagrammeHtml(*verlauf) : std::string()) +
            EinbettenAusschnitt(d.Ordner(), EinbettenKlassendatei(klasse), ansicht->titel));
}

std::string KlasseEingebettet(Programmzustand& z, Disziplin& d, int klasse) {
    const auto ansicht = Klassenansicht(z, d, klasse);
    return EinbettbareSeite(ansicht->titel, d.datenstand, "../",
                            HtmlTabelle(ansicht->listen[0], kTabellenspalten) +
                                HtmlTabelle(ansicht->listen[1], kBegegnungsspalten),
                            Sprintf("klasse-%d.html", klasse));
}

// The search for the two spaces starts at the number, or it would stop in the padding before it.
// For "     123  Verein" the number starts at 5, the gap is at 8 and the name at 10. An entry
// without such a gap is returned whole.
std::string Vereinsname(const std::string& eintrag) {
    // The entries read "%8d  %s".
    const auto name = eintrag.find("  ", eintrag.find_first_not_of(' '));
    return name == std::string::npos ? eintrag : eintrag.substr(name + 2);
}

// Takes the number at the start of the entry: "     123  Verein" gives "verein-123.html". Plan and
// index both use this function, which keeps link and file name the same.
std::string Vereinsdatei(const std::string& eintrag) {
    return Sprintf("verein-%lld.html", AtolWert(eintrag));
}

// The club's results and their title.
std::string VereinAufbauen(Programmzustand& z, const Disziplin& d, int eintrag) {
    Aufbauen(z, d, kVereine, [&](TForm1& f, _zsfl_intdat&) {
        f.ComboBoxVrVereine.ItemIndex = eintrag;
        f.ComboBoxVrEa.ItemIndex = 0; // all ring results
    });
    return "Vereinsergebnisse " + Vereinsname(d.vereine[static_cast<std::size_t>(eintrag)]);
}

std::shared_ptr<const Gezeigt> Vereinsansicht(Programmzustand& z, Disziplin& d, int eintrag) {
    return d.vereinsansichten.Holen(eintrag, [&] {
        auto titel = VereinAufbauen(z, d, eintrag);
        return Gezeigt{std::move(titel), {z.Form1.ListViewVErg}};
    });
}

// The club's results, then the links to its shooters' cards (`karten`, HTML).
std::string VereinsSeite(Programmzustand& z, Disziplin& d, int eintrag, const std::string& karten) {
    const auto ansicht = Vereinsansicht(z, d, eintrag);
    const auto vrnr = AtolWert(d.vereine[static_cast<std::size_t>(eintrag)]);
    return Listenseite(
        d, ansicht->titel, {{&ansicht->listen[0], kAlleSpalten, vrnr}},
        karten + EinbettenAusschnitt(d.Ordner(), EinbettenVereinsdatei(vrnr), ansicht->titel));
}

std::string VereinEingebettet(Programmzustand& z, Disziplin& d, int eintrag) {
    const auto ansicht = Vereinsansicht(z, d, eintrag);
    return EinbettbareSeite(ansicht->titel, d.datenstand, "../",
                            HtmlTabelle(ansicht->listen[0], kAlleSpalten),
                            Vereinsdatei(d.vereine[static_cast<std::size_t>(eintrag)]));
}

// What the views show of the class at position `klasse` for its teams' pages, leaving the
// columns of their lists as they were before: a display mode keeps what an earlier mode set of
// the columns it leaves alone, and the other pages are to look as without the team pages. Each
// build fills the rows of its lists anew.
Klassenlisten KlassenlistenLesen(Programmzustand& z, const Disziplin& d, int klasse) {
    // Shown first, so that what is kept and put back below is this discipline's view state.
    DisziplinZeigen(z, d.nr);
    auto& f = z.Form1;
    const auto spalten = std::tuple(f.ListViewMergKlerg.Columns, f.ListViewEErgKleerg.Columns,
                                    f.ListViewSAMschErg.Columns);
    const auto ansicht = z.zsfl_intdat;
    const auto untereListe = [&](int anzeige) {
        Aufbauen(z, d, kKlassen, [&](TForm1& f, _zsfl_intdat& s) {
            f.RadioGroupKlergSortart.ItemIndex = anzeige;
            s.mklindex = klasse - 1;
            s.kampfindex = d.letzterDurchgang - 1;
        });
        return z.Form1.ListViewEErgKleerg;
    };
    Klassenlisten l;
    // The encounters as the class's page shows them, the shooters' averages.
    l.begegnungen = untereListe(2);
    l.schuetzen = untereListe(1);
    const auto aufstellungen = [&](int runde) {
        Aufbauen(z, d, kMschErgebnisse, [&](TForm1& f, _zsfl_intdat& s) {
            f.RadioGroupMschErgSortart.ItemIndex = 2;
            s.mklindex = klasse - 1;
            s.kampfindex = runde - 1;
        });
    };
    // The line-ups offer the rounds of the class that the class selector named before the
    // build, which a state that has shown no line-ups of this discipline yet does not have: a
    // first build fills it.
    if (f.ComboBoxMklRingErg.Items != d.klassen)
        aufstellungen(1);
    for (int r = 1; r <= d.letzterDurchgang; ++r) {
        aufstellungen(r);
        // Beyond the class's rounds the view shows its last one.
        if (static_cast<int>(z.Form1.ComboBoxDurchgangnr.Items.size()) < r)
            break;
        l.aufstellungen.push_back(z.Form1.ListViewSAMschErg);
    }
    std::tie(f.ListViewMergKlerg.Columns, f.ListViewEErgKleerg.Columns,
             f.ListViewSAMschErg.Columns) = spalten;
    z.zsfl_intdat = ansicht;
    return l;
}

// `m`: the position in the discipline's teams; `termine`: the link to its calendar, if any.
std::string MannschaftsSeite(Programmzustand& z, Disziplin& d, std::size_t m,
                             const std::string& termine) {
    const auto& eintrag = d.mannschaften[m];
    const auto listen = d.klassenlisten.Holen(
        eintrag.klasse, [&] { return KlassenlistenLesen(z, d, eintrag.klasse); });
    Mannschaftsauftritt auftritt{
        .name = eintrag.name, .vrnr = eintrag.vrnr, .disznr = d.nr, .tabellen = &d.tabellen};
    // The rounds after the latest leave the tables as they are.
    for (int r = 0; r < d.letzterDurchgang && r < static_cast<int>(d.tabellenzeilen.size()); ++r) {
        const auto& zeilen = d.tabellenzeilen[static_cast<std::size_t>(r)];
        const auto zeile = zeilen.find({eintrag.vrnr, eintrag.mschnr});
        auftritt.tabellenzeilen.push_back(zeile == zeilen.end() ? -1 : zeile->second);
    }
    for (const auto& andere : d.mannschaften)
        if (&andere != &eintrag && andere.klasse == eintrag.klasse && andere.name == eintrag.name)
            auftritt.eindeutig = false;
    const auto& klasse = d.klassen[static_cast<std::size_t>(eintrag.klasse - 1)];
    return Rahmen(d, eintrag.name, MannschaftsInhalt(auftritt, *listen, *d.ziele, termine), true,
                  {{Sprintf("klasse-%d.html", eintrag.klasse), klasse}});
}

std::string KartenSeite(Kartei& kartei, const Disziplin& erste, const Verweisziele& ziele,
                        const Karteneintrag& e) {
    auto anfrage = kartei.Karte(e.passnr, e.vrnr);
    if (anfrage.karte)
        KarteVeroeffentlichen(*anfrage.karte, *erste.regeln);
    Seitenrahmen r{.titel = anfrage.karte ? SchuetzenkarteTitel(*anfrage.karte) : e.name,
                   .kopfzeile = erste.kopfzeile,
                   .datenstand = erste.datenstand,
                   .wurzel = "../",
                   .disziplinen = erste.umschalter,
                   .pfad = {{"../index.html", Cp1252("Übersicht")}}};
    // Up to the page of the shooter's club.
    if (const auto verein = ziele.VereinsseiteVon(e.vrnr); !verein.empty() && anfrage.karte)
        r.pfad.emplace_back("../" + verein, anfrage.karte->verein);
    return HtmlSeite(r, anfrage.karte ? KarteHtml(*anfrage.karte, &ziele)
                                      : "<p>" + HtmlText(anfrage.fehler) + "</p>\n");
}

std::string Punkt(const std::string& datei, const std::string& text) {
    return "<li>" + HtmlVerweis(datei, text) + "</li>\n";
}

// Without points there is no heading either, so sections whose pages were not planned vanish from
// the index.
std::string Abschnitt(const char* ueberschrift, const std::string& punkte) {
    return punkte.empty()
               ? ""
               : std::string("<h2>") + ueberschrift + "</h2>\n<ul>\n" + punkte + "</ul>\n";
}

// The dashboard of `d` on a page `ordner` away from the discipline's pages: "d0/" or "".
std::string Uebersicht(const Disziplin& d, const std::string& ordner) {
    const auto seite = [&](const std::string& datei) {
        return d.dateien.count(datei) > 0 ? ordner + datei : std::string();
    };
    Uebersichtsdisziplin u{
        .name = d.name,
        .index = ordner.empty() ? std::string() : d.Index(),
        .durchgang = d.letzterDurchgang,
        .tabelle = d.tabellen.empty()
                       ? nullptr
                       : &d.tabellen[static_cast<std::size_t>(d.letzterDurchgang - 1)],
        .tabellenseite = seite("tabelle.html"),
        .termine = d.kalender.termine,
        .verweise = [&d, wurzel = ordner.empty() ? "../" : ""](const ListView& liste) {
            return d.ziele->Fuer(liste, d.nr, wurzel);
        }};
    for (const auto& [r, liste] : d.begegnungen)
        u.runden.push_back({r, &liste, seite(Sprintf("begegnungen-dg%d.html", r))});
    for (int k = 1; k <= static_cast<int>(d.klassen.size()); ++k)
        if (auto verweis = seite(Sprintf("klasse-%d.html", k)); !verweis.empty())
            u.klassen.push_back({d.klassen[static_cast<std::size_t>(k - 1)], std::move(verweis)});
    return UebersichtHtml(u);
}

// The index of a discipline links the pages it has.
std::string DisziplinIndex(const Disziplin& d) {
    const auto wenn = [&](const std::string& datei, const std::string& text) {
        return d.dateien.count(datei) > 0 ? Punkt(datei, text) : std::string();
    };
    std::string tabellen =
        wenn("tabelle.html", Durchgangstitel("aktuell: nach Durchgang ", d.letzterDurchgang));
    std::string begegnungen;
    for (int r = 1; r <= static_cast<int>(d.tabellen.size()); ++r) {
        tabellen += wenn(Sprintf("tabelle-dg%d.html", r), Durchgangstitel("nach Durchgang ", r));
        begegnungen += wenn(Sprintf("begegnungen-dg%d.html", r), Durchgangstitel("Durchgang ", r));
    }
    std::string einzel = wenn("einzel.html", "alle Klassen");
    std::string klassen;
    for (int k = 1; k <= static_cast<int>(d.klassen.size()); ++k) {
        const auto& name = d.klassen[static_cast<std::size_t>(k - 1)];
        einzel += wenn(Sprintf("einzel-klasse-%d.html", k), name);
        klassen += wenn(Sprintf("klasse-%d.html", k), name);
    }
    std::string vereine;
    for (const auto& eintrag : d.vereine)
        vereine += wenn(Vereinsdatei(eintrag), Vereinsname(eintrag));
    const std::string inhalt =
        Uebersicht(d, "") + Abschnitt("Mannschaftstabellen", tabellen) +
        Abschnitt("Begegnungen", begegnungen) +
        Abschnitt(
            "Ringschnitte der Mannschaften",
            wenn("ringschnitte.html", Durchgangstitel("nach Durchgang ", d.letzterDurchgang))) +
        Abschnitt("Einzelergebnisse", einzel) +
        Abschnitt("Klassen: Tabelle und Begegnungen", klassen) + Abschnitt("Vereine", vereine) +
        (d.ganzeSeite ? Abschnitt("Für eigene Seiten",
                                  Punkt(kDatendatei, "Alle Tabellen und Termine als JSON"))
                      : std::string());
    return Rahmen(d, d.name, inhalt, false);
}

// The overview: the dashboard of every discipline and the links to their indexes; with
// `vergleich` the headlines of what changed since the last import.
std::string Startseite(const std::vector<std::shared_ptr<Disziplin>>& disziplinen,
                       const Vergleich* vergleich) {
    std::string uebersicht = vergleich ? NeuigkeitenHtml(*vergleich, kAenderungsseite) : "";
    std::string punkte;
    for (const auto& d : disziplinen) {
        uebersicht += Uebersicht(*d, d->Ordner());
        punkte += "<li>" + HtmlVerweis(d->Index(), d->name) + "<br />" + HtmlText(d->leiterzeile) +
                  "</li>\n";
    }
    const auto& erste = *disziplinen.front();
    Seitenrahmen r{.titel = erste.kopfzeile,
                   .kopfzeile = erste.kopfzeile,
                   .datenstand = erste.datenstand,
                   .disziplinen = erste.umschalter};
    return HtmlSeite(r, uebersicht + "<h2>Disziplinen</h2>\n<ul>\n" + punkte + "</ul>\n" +
                            Abschnitt("Suche", Punkt(kSuchseite, "Alle Namen von A bis Z")));
}

std::string Aenderungsseite(Programmzustand& z, const Disziplin& erste, const Vergleich& v) {
    Seitenrahmen r{.titel = "Was ist neu?",
                   .kopfzeile = erste.kopfzeile,
                   .datenstand = erste.datenstand,
                   .disziplinen = erste.umschalter,
                   .pfad = {{"index.html", Cp1252("Übersicht")}}};
    return HtmlSeite(r, AenderungenHtml(v, FeldLesen(z.stammdaten.gauname)));
}

// What the search finds: every shooter with a card, team, club and class whose page the site
// has; a team leads to its own page, without one to its class's page.
std::vector<Sucheintrag>
Sucheintraege(const std::vector<std::shared_ptr<Disziplin>>& disziplinen,
              const std::map<long long, std::vector<Karteneintrag>>& karten,
              const std::vector<Seitenauftrag>& plan) {
    std::set<std::string> seiten;
    for (const auto& s : plan)
        seiten.insert(s.datei);
    std::vector<Sucheintrag> eintraege;
    const auto eintragen = [&](Sucheintrag::Art art, const std::string& name,
                               const std::string& zusatz, const std::string& ziel) {
        if (seiten.count(ziel) > 0)
            eintraege.push_back({art, name, zusatz, ziel});
    };
    std::map<long long, std::string> vereinsnamen;
    for (const auto& d : disziplinen) {
        for (int k = 1; k <= static_cast<int>(d->klassen.size()); ++k)
            eintragen(Sucheintrag::Klasse, d->klassen[static_cast<std::size_t>(k - 1)], d->name,
                      d->Ordner() + Sprintf("klasse-%d.html", k));
        for (const auto& m : d->mannschaften) {
            const auto seite = d->Ordner() + MannschaftsDatei(m.vrnr, m.mschnr);
            eintragen(Sucheintrag::Mannschaft, m.name,
                      d->klassen[static_cast<std::size_t>(m.klasse - 1)],
                      seiten.count(seite) > 0 ? seite
                                              : d->Ordner() + Sprintf("klasse-%d.html", m.klasse));
        }
        for (const auto& eintrag : d->vereine) {
            vereinsnamen.emplace(AtolWert(eintrag), Vereinsname(eintrag));
            eintragen(Sucheintrag::Verein, Vereinsname(eintrag), d->name,
                      d->Ordner() + Vereinsdatei(eintrag));
        }
    }
    for (const auto& [vrnr, eintraegeDesVereins] : karten)
        for (const auto& e : eintraegeDesVereins)
            eintragen(Sucheintrag::Schuetze, e.name, vereinsnamen[vrnr], KartenDatei(e));
    return eintraege;
}

// The pages of `plan` that the names of the lists lead to.
void ZieleEintragen(Verweisziele& ziele, Programmzustand& z,
                    const std::vector<std::shared_ptr<Disziplin>>& disziplinen,
                    const std::map<long long, std::vector<Karteneintrag>>& karten,
                    const std::vector<Seitenauftrag>& plan) {
    std::set<std::string> seiten;
    for (const auto& s : plan)
        seiten.insert(s.datei);
    const auto wenn = [&](std::string datei) {
        return seiten.count(datei) > 0 ? datei : std::string();
    };
    for (const auto& d : disziplinen) {
        for (const auto& m : d->mannschaften)
            ziele.Mannschaft(d->nr, m.name, m.vrnr,
                             wenn(d->Ordner() + MannschaftsDatei(m.vrnr, m.mschnr)));
        for (int k = 1; k <= static_cast<int>(d->klassen.size()); ++k)
            ziele.Klasse(d->nr, d->klassen[static_cast<std::size_t>(k - 1)],
                         wenn(d->Ordner() + Sprintf("klasse-%d.html", k)));
        for (const auto& eintrag : d->vereine)
            if (auto seite = wenn(d->Ordner() + Vereinsdatei(eintrag)); !seite.empty())
                ziele.Vereinsseite(d->nr, AtolWert(eintrag), std::move(seite));
        for (int r = 1; r <= static_cast<int>(d->tabellen.size()); ++r)
            if (auto seite = wenn(d->Ordner() + Sprintf("begegnungen-dg%d.html", r));
                !seite.empty())
                ziele.Durchgang(d->nr, r, std::move(seite));
    }
    const auto vereine = z.db.Abfragen("SELECT Nummer, Name FROM Vereine_gau;");
    for (int v = 0; v < vereine.Zeilen(); ++v)
        ziele.Vereinsname(vereine.Zahl(v, 0), vereine.Text(v, 1));
    for (const auto& [vrnr, eintraege] : karten)
        for (const auto& e : eintraege)
            ziele.Schuetze(vrnr, e.passnr, e.name, KartenDatei(e));
}

// The 1-based positions of the classes that the club has a team in.
std::vector<int> KlassenDesVereins(const MschTabellen& tabellen, const Disziplin& d,
                                   long long verein) {
    std::vector<int> positionen;
    for (const auto& [klassennr, mannschaften] : tabellen)
        for (const auto& m : mannschaften)
            if (m.vrnr == verein) {
                // The tables are keyed by class number, but the pages count positions in the class
                // selector, so the class is looked up by its name. A name that the selector lacks
                // adds nothing.
                for (std::size_t k = 0; k < d.klassen.size(); ++k)
                    if (d.klassen[k] == m.klname) {
                        positionen.push_back(static_cast<int>(k + 1));
                        break;
                    }
                // One team is enough: a club with two teams in this group gets the position once.
                break;
            }
    return positionen;
}

// Reads what discipline `nr` offers: its header, the team tables of every round, the encounters
// of each class's latest round with results, the classes and the clubs, and with `verein` the
// classes of that club.
std::shared_ptr<Disziplin> DisziplinLesen(Programmzustand& z, int nr,
                                          std::optional<long long> verein,
                                          std::shared_ptr<const Veroeffentlichungsregeln> regeln) {
    auto d = std::make_shared<Disziplin>();
    d->nr = nr;
    d->regeln = std::move(regeln);
    // The refresh builds the team tables, which fill the round selector.
    z.Form1.PageControl1.ActivePageIndex = kTabellen;
    z.stammdaten.disznr = static_cast<signed char>(nr);
    FormShow(z);
    const auto& f = z.Form1;
    d->name = f.ComboBoxDisz.Items.at(static_cast<std::size_t>(nr));
    d->kopfzeile = f.Caption;
    d->leiterzeile = f.LabelWettkampfleiter.Caption;
    d->datenstand = f.StatusBar1.Panel0.empty() ? Cp1252("Datenstand vom (unbekannt)")
                                                : f.StatusBar1.Panel0.substr(1);
    d->vereine = f.ComboBoxVrVereine.Items;
    const int durchgaenge = static_cast<int>(f.ComboBoxSortart.Items.size());
    const auto tabellenNach = [&](int r) {
        Aufbauen(z, *d, kTabellen, [&](TForm1& form, _zsfl_intdat& s) {
            form.RadioGroup1.ItemIndex = 1;
            s.kampfindex = r - 1;
        });
    };
    // A round without results leaves the tables as they were. The team pages show the place
    // after every round, on a club's site as well.
    for (int r = 1; r <= std::max(durchgaenge, 1); ++r) {
        tabellenNach(r);
        if (r > durchgaenge)
            break;
        if (!d->tabellen.empty() && d->tabellen.back().Items != f.ListViewMschTabelle.Items)
            d->letzterDurchgang = r;
        d->tabellen.push_back(f.ListViewMschTabelle);
        // The table lists each class's teams in order, then an empty row.
        auto& zeilen = d->tabellenzeilen.emplace_back();
        int zeile = 0;
        for (const auto& [klassennr, teams] : z.msch_tabellen) {
            for (const auto& m : teams)
                zeilen.emplace(std::pair<long long, long long>(m.vrnr, m.rmschnr), zeile++);
            ++zeile;
        }
    }
    const MschTabellen mannschaften = z.msch_tabellen;
    std::vector<std::string> ohneErgebnis;
    for (int r = d->letzterDurchgang; r >= 1; --r) {
        Aufbauen(z, *d, kMschErgebnisse, [&](TForm1& form, _zsfl_intdat& s) {
            form.RadioGroupMschErgSortart.ItemIndex = 0;
            s.kampfindex = r - 1;
        });
        if (r == d->letzterDurchgang) {
            d->klassen = f.ComboBoxMklRingErg.Items;
            ohneErgebnis = d->klassen;
        }
        const auto vorher = ohneErgebnis.size();
        std::erase_if(ohneErgebnis, [&](const std::string& klasse) {
            return KlasseHatErgebnis(f.ListViewSAMschErg, klasse);
        });
        if (r == d->letzterDurchgang || ohneErgebnis.size() < vorher)
            d->begegnungen.emplace_back(r, f.ListViewSAMschErg);
        if (ohneErgebnis.empty() || d->tabellen.empty())
            break;
    }
    for (const auto& [klassennr, teams] : mannschaften)
        for (const auto& m : teams) {
            const auto k = std::find(d->klassen.begin(), d->klassen.end(), m.klname);
            if (k != d->klassen.end())
                d->mannschaften.push_back({MschName(z, m.vrnr, m.rmschnr),
                                           static_cast<int>(k - d->klassen.begin()) + 1, m.vrnr,
                                           m.rmschnr});
        }
    if (verein)
        d->klassenDesVereins = KlassenDesVereins(mannschaften, *d, *verein);
    return d;
}

// The cards of the site, one file of cards for each connection that builds card pages, made
// with its first card; all of them read the same file.
class Karteien {
public:
    // The results for the rankings are read once and shared: `ergebnisse` where read already
    // (from the same file), else on the first connection.
    Karteien(Datenbank& erste, std::shared_ptr<const Ergebnisbestand> ergebnisse)
        : erste_(&erste), ergebnisse_(std::move(ergebnisse)) {
        if (!ergebnisse_)
            ergebnisse_ = Fuer(erste).Ergebnisse();
    }
    Kartei& Fuer(Datenbank& db) {
        const std::lock_guard sperre(sperre_);
        auto& kartei = karteien_[&db];
        if (!kartei)
            kartei = std::make_unique<Kartei>(db, std::nullopt, ergebnisse_, ranglisten_);
        return *kartei;
    }
    Kartei& Erste() { return Fuer(*erste_); }

private:
    Datenbank* erste_;
    std::mutex sperre_;
    std::map<const Datenbank*, std::unique_ptr<Kartei>> karteien_;
    std::shared_ptr<const Ergebnisbestand> ergebnisse_;
    std::shared_ptr<Kartenranglisten> ranglisten_ = std::make_shared<Kartenranglisten>();
};

// The team pages of a class share the lists that the first of them reads, so that pages of one
// class taken one after the other by several threads wait for each other. Each few classes give
// their first team's page each, then their second's, and so on: the threads read the lists of
// different classes at once, and only those few classes' lists are kept at a time.
void KlassenVerschraenken(std::map<int, std::vector<Seitenauftrag>>& jeKlasse,
                          std::vector<Seitenauftrag>& seiten) {
    constexpr std::size_t kKlassenZugleich = 8;
    for (auto block = jeKlasse.begin(); block != jeKlasse.end();) {
        auto ende = block;
        std::size_t meiste = 0;
        for (std::size_t k = 0; k < kKlassenZugleich && ende != jeKlasse.end(); ++k, ++ende)
            meiste = std::max(meiste, ende->second.size());
        for (std::size_t i = 0; i < meiste; ++i)
            for (auto klasse = block; klasse != ende; ++klasse)
                if (i < klasse->second.size())
                    seiten.push_back(std::move(klasse->second[i]));
        block = ende;
    }
}

// `karten`: the shooters with a card page, by club.
void DisziplinPlanen(std::vector<Seitenauftrag>& plan, const std::shared_ptr<Disziplin>& d,
                     std::optional<long long> verein,
                     const std::map<long long, std::vector<Karteneintrag>>& karten,
                     const Kalender& kalender) {
    std::vector<std::pair<long long, std::string>> vereine;
    for (const auto& eintrag : d->vereine)
        vereine.emplace_back(AtolWert(eintrag), Vereinsname(eintrag));
    auto kalenderdateien =
        KalenderPlanen(kalender, d->klassen, vereine, verein, d->klassenDesVereins);
    std::set<std::string> kalendernamen;
    for (const auto& k : kalenderdateien)
        kalendernamen.insert(k.datei);
    const auto termine = [&](const std::string& datei) {
        return kalendernamen.count(datei) > 0 ? KalenderVerweis(datei) : std::string();
    };
    std::vector<Seitenauftrag> seiten;
    const auto seite = [&](std::string datei, std::function<std::string(Programmzustand&)> f) {
        seiten.push_back({std::move(datei), std::move(f)});
    };
    const int runden = static_cast<int>(d->tabellen.size());
    const int klassen = static_cast<int>(d->klassen.size());
    if (!verein) {
        if (runden > 0)
            seite("tabelle.html",
                  [d](Programmzustand&) { return TabellenSeite(*d, d->letzterDurchgang); });
        for (int r = 1; r <= runden; ++r)
            seite(Sprintf("tabelle-dg%d.html", r),
                  [d, r](Programmzustand&) { return TabellenSeite(*d, r); });
        for (int r = 1; r <= runden; ++r)
            seite(Sprintf("begegnungen-dg%d.html", r),
                  [d, r](Programmzustand& z) { return BegegnungenSeite(z, *d, r); });
        seite("ringschnitte.html", [d](Programmzustand& z) { return RingschnittSeite(z, *d); });
        for (int k = 0; k <= klassen; ++k)
            seite(k == 0 ? "einzel.html" : Sprintf("einzel-klasse-%d.html", k),
                  [d, k](Programmzustand& z) { return EinzelSeite(z, *d, k); });
    }
    // The pages to embed show what the class's or club's page shows: they come last, when
    // that is at hand.
    std::vector<Seitenauftrag> eingebettet;
    for (int k = 1; k <= klassen; ++k)
        if (!verein || std::count(d->klassenDesVereins.begin(), d->klassenDesVereins.end(), k)) {
            seite(Sprintf("klasse-%d.html", k),
                  [d, k, t = termine(KlassenKalenderdatei(k))](Programmzustand& z) {
                      return KlassenSeite(z, *d, k, t);
                  });
            eingebettet.push_back({EinbettenKlassendatei(k), [d, k](Programmzustand& z) {
                                       return KlasseEingebettet(z, *d, k);
                                   }});
            d->klassenansichten.Vormerken(k, 2); // the page and the one to embed
        }
    std::set<std::pair<long long, long long>> mannschaften;
    std::map<int, std::vector<Seitenauftrag>> mannschaftsseiten; // by class
    for (std::size_t m = 0; m < d->mannschaften.size(); ++m) {
        const auto& e = d->mannschaften[m];
        if ((!verein || e.vrnr == *verein) && mannschaften.emplace(e.vrnr, e.mschnr).second) {
            d->klassenlisten.Vormerken(e.klasse);
            mannschaftsseiten[e.klasse].push_back(
                {MannschaftsDatei(e.vrnr, e.mschnr),
                 [d, m, t = termine(MannschaftsKalenderdatei(e.vrnr, e.mschnr))](
                     Programmzustand& z) { return MannschaftsSeite(z, *d, m, t); }});
        }
    }
    KlassenVerschraenken(mannschaftsseiten, seiten);
    for (int v = 0; v < static_cast<int>(d->vereine.size()); ++v) {
        const auto nr = AtolWert(d->vereine[static_cast<std::size_t>(v)]);
        if (verein && nr != *verein)
            continue;
        const auto eigene = karten.find(nr);
        auto verweise =
            termine(VereinsKalenderdatei(nr)) +
            (eigene == karten.end() ? std::string() : KartenverweiseHtml(eigene->second));
        seite(Vereinsdatei(d->vereine[static_cast<std::size_t>(v)]),
              [d, v, verweise = std::move(verweise)](Programmzustand& z) {
                  return VereinsSeite(z, *d, v, verweise);
              });
        eingebettet.push_back({EinbettenVereinsdatei(nr),
                               [d, v](Programmzustand& z) { return VereinEingebettet(z, *d, v); }});
        d->vereinsansichten.Vormerken(v, 2); // the page and the one to embed
    }
    std::move(kalenderdateien.begin(), kalenderdateien.end(), std::back_inserter(seiten));
    std::move(eingebettet.begin(), eingebettet.end(), std::back_inserter(seiten));
    for (const auto& s : seiten)
        d->dateien.insert(s.datei);
    plan.push_back(
        {d->Ordner() + "index.html", [d](Programmzustand&) { return DisziplinIndex(*d); }});
    for (auto& s : seiten)
        plan.push_back({d->Ordner() + s.datei, std::move(s.bauen), std::move(s.fortschreiben)});
}

} // namespace

std::optional<std::vector<Seitenauftrag>> Seitenplan(Programmzustand& z,
                                                     std::optional<long long> verein,
                                                     std::string& fehler,
                                                     const Veroeffentlichungsregeln& regeln) {
    DisziplinZeigen(z, z.stammdaten.disznr);
    const int anzahl = static_cast<int>(z.Form1.ComboBoxDisz.Items.size());
    const auto geteilteRegeln = std::make_shared<const Veroeffentlichungsregeln>(regeln);
    const auto lesen = [verein, geteilteRegeln](Programmzustand& z, int nr) {
        auto d = DisziplinLesen(z, nr, verein, geteilteRegeln);
        d->kalender = KalenderLesen(z, nr);
        return d;
    };
    // Where helpers can be had, the first reads the cards' results and whom they are for, the
    // others each discipline beside the first, which this thread reads.
    auto helfer = WebseitenhelferOeffnen(z, anzahl);
    std::future<std::pair<std::shared_ptr<const Ergebnisbestand>, std::vector<Karteneintrag>>>
        kartenlesung;
    if (!helfer.empty())
        kartenlesung = std::async(std::launch::async, [&h = *helfer.front()] {
            Kartei kartei(h.z.db);
            return std::pair(kartei.Ergebnisse(), kartei.Eintraege());
        });
    std::vector<std::future<std::shared_ptr<Disziplin>>> nebenher;
    for (std::size_t i = 1; i < helfer.size(); ++i)
        nebenher.push_back(std::async(std::launch::async, [&h = *helfer[i], nr = i, &lesen] {
            return lesen(h.z, static_cast<int>(nr));
        }));
    std::vector<std::shared_ptr<Disziplin>> disziplinen;
    for (int nr = 0; nr < anzahl; ++nr) {
        const auto n = static_cast<std::size_t>(nr);
        auto d = nr > 0 && n <= nebenher.size() ? nebenher[n - 1].get() : lesen(z, nr);
        const auto istVerein = [&](const std::string& e) { return AtolWert(e) == *verein; };
        if (!verein || std::any_of(d->vereine.begin(), d->vereine.end(), istVerein))
            disziplinen.push_back(std::move(d));
    }
    std::vector<std::pair<std::string, std::string>> umschalter;
    for (const auto& d : disziplinen)
        umschalter.emplace_back(d->Index(), d->name);
    for (const auto& d : disziplinen)
        d->umschalter = umschalter;
    if (disziplinen.empty()) {
        fehler = verein ? Sprintf("Den Verein %lld gibt es in keiner Disziplin.", *verein)
                        : std::string("Die Daten haben keine Disziplin.");
        return std::nullopt;
    }
    // What changed since the last import, for the whole season: its page and highlights when a
    // base is kept, the feeds either way. The changes of left-out shooters are left out.
    const bool basis = !verein && VergleichsbasisFinden(z.zsfl_intdat.dbpfad).has_value();
    std::shared_ptr<const Vergleich> vergleich;
    if (!verein) {
        auto v = MitVergleichsbasisVergleichen(z.db, z.zsfl_intdat.dbpfad);
        AenderungenVeroeffentlichen(v, regeln);
        vergleich = std::make_shared<const Vergleich>(std::move(v));
    }
    std::vector<Seitenauftrag> plan;
    plan.push_back({"index.html", [disziplinen, vergleich, basis](Programmzustand&) {
                        return Startseite(disziplinen, basis ? vergleich.get() : nullptr);
                    }});
    if (basis)
        plan.push_back(
            {kAenderungsseite, [erste = disziplinen.front(), vergleich](Programmzustand& z) {
                 return Aenderungsseite(z, *erste, *vergleich);
             }});
    // The whole site keeps a feed per discipline of what the imports brought, also across
    // exports without a base.
    for (const auto& d : disziplinen)
        d->ganzeSeite = !verein;
    // A page per shooter's card: of every shooter with results, or of the club's.
    std::shared_ptr<const Ergebnisbestand> ergebnisse;
    std::vector<Karteneintrag> eintraege;
    const bool gelesen = kartenlesung.valid();
    if (gelesen)
        std::tie(ergebnisse, eintraege) = kartenlesung.get();
    auto karteien = std::make_shared<Karteien>(z.db, std::move(ergebnisse));
    if (!gelesen)
        eintraege = karteien->Erste().Eintraege();
    std::map<long long, std::vector<Karteneintrag>> karten;
    KartenVeroeffentlichen(eintraege, regeln);
    for (auto& e : eintraege)
        if (!verein || e.vrnr == *verein)
            karten[e.vrnr].push_back(std::move(e));
    for (const auto& d : disziplinen) {
        DisziplinPlanen(plan, d, verein, karten, d->kalender);
        if (verein)
            continue;
        plan.push_back({d->Ordner() + kDatendatei,
                        [d](Programmzustand& z) { return Datenseite(z, *d, d->kalender); }});
        const Feedangaben angaben{.disznr = d->nr,
                                  .disziplin = d->name,
                                  .kopfzeile = d->kopfzeile,
                                  .autor = FeldLesen(z.stammdaten.gauname),
                                  .kennung = d->kalender.kennung,
                                  .zeitstempel = d->kalender.dtstamp};
        plan.push_back(
            {d->Ordner() + kFeeddatei,
             {},
             [angaben, vergleich](Programmzustand&, const std::optional<std::string>& bisher) {
                 return FeedText(angaben, *vergleich, bisher);
             }});
    }
    auto ziele = std::make_shared<Verweisziele>();
    for (const auto& [vrnr, eintraege] : karten)
        for (const auto& e : eintraege)
            plan.push_back({KartenDatei(e),
                            [karteien, ziele, erste = disziplinen.front(), e](Programmzustand& z) {
                                return KartenSeite(karteien->Fuer(z.db), *erste, *ziele, e);
                            }});
    ZieleEintragen(*ziele, z, disziplinen, karten, plan);
    for (const auto& d : disziplinen)
        d->ziele = ziele;
    auto suche =
        std::make_shared<std::vector<Sucheintrag>>(Sucheintraege(disziplinen, karten, plan));
    plan.push_back({kSuchindex, [suche](Programmzustand&) { return Suchindex(*suche); }});
    plan.push_back({kSuchseite, [suche, erste = disziplinen.front()](Programmzustand&) {
                        Seitenrahmen r{.titel = "Suche",
                                       .kopfzeile = erste->kopfzeile,
                                       .datenstand = erste->datenstand,
                                       .disziplinen = erste->umschalter,
                                       .pfad = {{"index.html", Cp1252("Übersicht")}}};
                        return Suchseite(r, *suche);
                    }});
    if (regeln.nichtIndizieren)
        for (auto& s : plan) {
            if (!s.datei.ends_with(".html"))
                continue;
            if (s.bauen)
                s.bauen = [f = std::move(s.bauen)](Programmzustand& z) {
                    return NichtIndizieren(f(z));
                };
        }
    return plan;
}

} // namespace zsf
