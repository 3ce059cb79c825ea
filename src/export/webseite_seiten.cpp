#include "export/webseite_seiten.h"

#include "auswertung/klassenverlauf.h"
#include "auswertung/schuetzenkarte.h"
#include "auswertung/schuetzenkarte_text.h"
#include "auswertung/vergleich.h"
#include "export/html.h"
#include "export/kalender.h"
#include "export/kartenseite.h"
#include "export/webseite_diagramme.h"
#include "export/webseite_kalender.h"
#include "export/webseite_suche.h"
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

namespace zsf {
namespace {

constexpr const char* kAenderungsseite = "neu.html";

enum Reiter { kTabellen = 0, kMschErgebnisse = 1, kEinzel = 2, kKlassen = 3, kVereine = 4 };

// What a discipline offers, as its views show it.
struct Disziplin {
    int nr = 0;
    std::string name, kopfzeile, leiterzeile, datenstand;
    std::vector<ListView> tabellen;     // the team tables after round 1, 2, ...
    int letzterDurchgang = 1;           // the last round that changed the tables
    std::vector<std::string> klassen;   // in the order of the class selectors
    std::vector<std::string> vereine;   // entries of the club selector
    std::vector<int> klassenDesVereins; // 1-based positions, with a club chosen
    // Every team by name with the 1-based position of its class.
    std::vector<std::pair<std::string, int>> mannschaften;
    // The tables of every class after every round, read once per connection for the courses of
    // all classes: pages are built on several threads, each with a connection of its own.
    std::mutex verlaufSperre;
    std::map<const Datenbank*, std::unique_ptr<Tabellenverlauf>> tabellenverlaeufe;
    // Every discipline of the site for the switcher: its index and name.
    std::vector<std::pair<std::string, std::string>> umschalter;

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
    if (z.stammdaten.disznr == nr && z.Form1.ComboBoxDisz.ItemIndex == nr)
        return;
    // Set before the refresh, as the start-up does: the discipline selector's handler would save
    // the view state of the discipline being left into the read-only database.
    z.stammdaten.disznr = static_cast<signed char>(nr);
    FormShow(z);
}

// Builds tab `reiter` once, with the view state and controls as `einstellen` leaves them.
template <typename Einstellen>
void Aufbauen(Programmzustand& z, const Disziplin& d, Reiter reiter, Einstellen einstellen) {
    DisziplinZeigen(z, d.nr);
    // The whole site counts every shooter, whatever limits the window was left with.
    z.zsfl_intdat.min_anzerg = 1;
    z.zsfl_intdat.min_ringe = 0;
    einstellen(z.Form1, z.zsfl_intdat);
    z.Form1.PageControl1.ActivePageIndex = reiter;
    SeiteAnzeigen(z, d.nr);
}

// The frame of a page of discipline `d`, below its index unless it is that.
std::string Rahmen(const Disziplin& d, const std::string& titel, const std::string& inhalt,
                   bool unterseite = true) {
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
    return HtmlSeite(r, inhalt);
}

// A list of a page with the columns that a phone shows of it.
struct Seitenliste {
    const ListView* liste;
    const std::vector<std::string_view>& hauptspalten;
};

// The lists as tables, then `danach` (HTML).
std::string Listenseite(const Disziplin& d, const std::string& titel,
                        const std::vector<Seitenliste>& listen, const std::string& danach = {}) {
    std::string inhalt;
    for (const auto& l : listen)
        inhalt += HtmlTabelle(*l.liste, l.hauptspalten);
    return Rahmen(d, titel, inhalt + danach);
}

std::string Durchgangstitel(const char* text, int durchgang) {
    return Sprintf("%s%d", text, durchgang);
}

// The page kinds, one function each.

std::string TabellenSeite(const Disziplin& d, int durchgang) {
    return Listenseite(d, Durchgangstitel("Mannschaftstabellen nach Durchgang ", durchgang),
                       {{&d.tabellen[static_cast<std::size_t>(durchgang - 1)], kTabellenspalten}});
}

std::string BegegnungenSeite(Programmzustand& z, const Disziplin& d, int durchgang) {
    Aufbauen(z, d, kMschErgebnisse, [&](TForm1& f, _zsfl_intdat& s) {
        f.RadioGroupMschErgSortart.ItemIndex = 0;
        s.kampfindex = durchgang - 1;
    });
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

// `klasse` 0 for all classes, else the 1-based position of the class.
std::string EinzelSeite(Programmzustand& z, const Disziplin& d, int klasse) {
    Aufbauen(z, d, kEinzel, [&](TForm1& f, _zsfl_intdat& s) {
        f.RadioGroup2.ItemIndex = 2; // the averages with every round's score
        s.mklindex = klasse;         // entry 0 of this class selector stands for all classes
        s.kampfindex = d.letzterDurchgang - 1;
    });
    const auto& f = z.Form1;
    const std::string wer =
        klasse == 0 ? "alle Klassen" : d.klassen[static_cast<std::size_t>(klasse - 1)];
    return Listenseite(d, "Einzelergebnisse " + wer + ": " + f.RadioGroup2.Items.at(2),
                       {{&f.ListViewEErg, kEinzelspalten}});
}

// `termine`: the link to the class's calendar (HTML), if it has one.
std::string KlassenSeite(Programmzustand& z, Disziplin& d, int klasse, const std::string& termine) {
    Aufbauen(z, d, kKlassen, [&](TForm1& f, _zsfl_intdat& s) {
        f.RadioGroupKlergSortart.ItemIndex = 2; // the table and the encounters up to the round
        s.mklindex = klasse - 1;
        s.kampfindex = d.letzterDurchgang - 1;
    });
    const auto& f = z.Form1;
    const auto& name = d.klassen[static_cast<std::size_t>(klasse - 1)];
    const auto verlauf = KlassenverlaufBerechnen(z.db, d.VerlaufFuer(z.db), d.nr, name);
    return Listenseite(
        d, name + ": " + f.RadioGroupKlergSortart.Items.at(2),
        {{&f.ListViewMergKlerg, kTabellenspalten}, {&f.ListViewEErgKleerg, kBegegnungsspalten}},
        termine + (verlauf ? VerlaufsdiagrammeHtml(*verlauf) : std::string()));
}

std::string Vereinsname(const std::string& eintrag) {
    // The entries read "%8d  %s".
    const auto name = eintrag.find("  ", eintrag.find_first_not_of(' '));
    return name == std::string::npos ? eintrag : eintrag.substr(name + 2);
}

// The club's results, then the links to its shooters' cards (`karten`, HTML).
std::string VereinsSeite(Programmzustand& z, const Disziplin& d, int eintrag,
                         const std::string& karten) {
    Aufbauen(z, d, kVereine, [&](TForm1& f, _zsfl_intdat&) {
        f.ComboBoxVrVereine.ItemIndex = eintrag;
        f.ComboBoxVrEa.ItemIndex = 0; // all ring results
    });
    return Listenseite(
        d, "Vereinsergebnisse " + Vereinsname(d.vereine[static_cast<std::size_t>(eintrag)]),
        {{&z.Form1.ListViewVErg, kAlleSpalten}}, karten);
}

std::string KartenSeite(Kartei& kartei, const Disziplin& erste, const Karteneintrag& e) {
    const auto anfrage = kartei.Karte(e.passnr, e.vrnr);
    Seitenrahmen r{.titel = anfrage.karte ? SchuetzenkarteTitel(*anfrage.karte) : e.name,
                   .kopfzeile = erste.kopfzeile,
                   .datenstand = erste.datenstand,
                   .wurzel = "../",
                   .disziplinen = erste.umschalter,
                   .pfad = {{"../index.html", Cp1252("Übersicht")}}};
    return HtmlSeite(r, anfrage.karte ? KarteHtml(*anfrage.karte)
                                      : "<p>" + HtmlText(anfrage.fehler) + "</p>\n");
}

std::string Punkt(const std::string& datei, const std::string& text) {
    return "<li>" + HtmlVerweis(datei, text) + "</li>\n";
}

std::string Abschnitt(const char* ueberschrift, const std::string& punkte) {
    return punkte.empty()
               ? ""
               : std::string("<h2>") + ueberschrift + "</h2>\n<ul>\n" + punkte + "</ul>\n";
}

std::string Vereinsdatei(const std::string& eintrag) {
    return Sprintf("verein-%lld.html", AtolWert(eintrag));
}

// The index of a discipline links the pages of `dateien` (its own, without the folder).
std::string DisziplinIndex(const Disziplin& d, const std::set<std::string>& dateien) {
    const auto wenn = [&](const std::string& datei, const std::string& text) {
        return dateien.count(datei) > 0 ? Punkt(datei, text) : std::string();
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
        Abschnitt("Mannschaftstabellen", tabellen) + Abschnitt("Begegnungen", begegnungen) +
        Abschnitt(
            "Ringschnitte der Mannschaften",
            wenn("ringschnitte.html", Durchgangstitel("nach Durchgang ", d.letzterDurchgang))) +
        Abschnitt("Einzelergebnisse", einzel) +
        Abschnitt("Klassen: Tabelle und Begegnungen", klassen) + Abschnitt("Vereine", vereine);
    return Rahmen(d, d.name, inhalt, false);
}

// The overview; with `aenderungen` it links the page of what changed since the last import.
std::string Startseite(const std::vector<std::shared_ptr<Disziplin>>& disziplinen,
                       bool aenderungen) {
    std::string punkte;
    for (const auto& d : disziplinen)
        punkte += "<li>" + HtmlVerweis(d->Index(), d->name) + "<br />" + HtmlText(d->leiterzeile) +
                  "</li>\n";
    const auto& erste = *disziplinen.front();
    Seitenrahmen r{.titel = erste.kopfzeile,
                   .kopfzeile = erste.kopfzeile,
                   .datenstand = erste.datenstand,
                   .disziplinen = erste.umschalter};
    return HtmlSeite(r, "<h2>Disziplinen</h2>\n<ul>\n" + punkte + "</ul>\n" +
                            Abschnitt("Suche", Punkt(kSuchseite, "Alle Namen von A bis Z")) +
                            (aenderungen ? Abschnitt("Seit der letzten Einlesung",
                                                     Punkt(kAenderungsseite, "Was ist neu?"))
                                         : std::string()));
}

std::string Aenderungsseite(Programmzustand& z, const Disziplin& erste) {
    const auto v = MitVergleichsbasisVergleichen(z.db, z.zsfl_intdat.dbpfad);
    Seitenrahmen r{.titel = "Was ist neu?",
                   .kopfzeile = erste.kopfzeile,
                   .datenstand = erste.datenstand,
                   .disziplinen = erste.umschalter,
                   .pfad = {{"index.html", Cp1252("Übersicht")}}};
    return HtmlSeite(r, AenderungenHtml(v, FeldLesen(z.stammdaten.gauname)));
}

// What the search finds: every shooter with a card, team, club and class whose page the site
// has; a team leads to its class's page.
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
        for (const auto& [name, k] : d->mannschaften)
            eintragen(Sucheintrag::Mannschaft, name, d->klassen[static_cast<std::size_t>(k - 1)],
                      d->Ordner() + Sprintf("klasse-%d.html", k));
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

// The 1-based positions of the classes that the club has a team in.
std::vector<int> KlassenDesVereins(const MschTabellen& tabellen, const Disziplin& d,
                                   long long verein) {
    std::vector<int> positionen;
    for (const auto& [klassennr, mannschaften] : tabellen)
        for (const auto& m : mannschaften)
            if (m.vrnr == verein) {
                for (std::size_t k = 0; k < d.klassen.size(); ++k)
                    if (d.klassen[k] == m.klname) {
                        positionen.push_back(static_cast<int>(k + 1));
                        break;
                    }
                break;
            }
    return positionen;
}

// Reads what discipline `nr` offers: its header, the team tables of every round, the classes and
// the clubs, and with `verein` the classes of that club.
std::shared_ptr<Disziplin> DisziplinLesen(Programmzustand& z, int nr,
                                          std::optional<long long> verein) {
    auto d = std::make_shared<Disziplin>();
    d->nr = nr;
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
    // A round without results leaves the tables as they were.
    if (!verein) {
        for (int r = 1; r <= std::max(durchgaenge, 1); ++r) {
            tabellenNach(r);
            if (r > durchgaenge)
                break;
            if (!d->tabellen.empty() && d->tabellen.back().Items != f.ListViewMschTabelle.Items)
                d->letzterDurchgang = r;
            d->tabellen.push_back(f.ListViewMschTabelle);
        }
    } else {
        // The club's pages show no round's tables: only the last round that changed them is
        // sought, from the last round back.
        tabellenNach(std::max(durchgaenge, 1));
        const auto nachLetzter = f.ListViewMschTabelle.Items;
        const MschTabellen letzte = z.msch_tabellen;
        auto spaeter = nachLetzter;
        for (int r = durchgaenge; r >= 2 && d->letzterDurchgang == 1; --r) {
            tabellenNach(r - 1);
            if (f.ListViewMschTabelle.Items != spaeter)
                d->letzterDurchgang = r;
            spaeter = f.ListViewMschTabelle.Items;
        }
        z.msch_tabellen = letzte;
        d->tabellen.resize(static_cast<std::size_t>(durchgaenge));
    }
    const MschTabellen mannschaften = z.msch_tabellen;
    Aufbauen(z, *d, kMschErgebnisse, [&](TForm1& form, _zsfl_intdat& s) {
        form.RadioGroupMschErgSortart.ItemIndex = 0;
        s.kampfindex = 0;
    });
    d->klassen = f.ComboBoxMklRingErg.Items;
    for (const auto& [klassennr, teams] : mannschaften)
        for (const auto& m : teams) {
            const auto k = std::find(d->klassen.begin(), d->klassen.end(), m.klname);
            if (k != d->klassen.end())
                d->mannschaften.emplace_back(MschName(z, m.vrnr, m.rmschnr),
                                             static_cast<int>(k - d->klassen.begin()) + 1);
        }
    if (verein)
        d->klassenDesVereins = KlassenDesVereins(mannschaften, *d, *verein);
    return d;
}

// The cards of the site, one file of cards for each connection that builds card pages, made
// with its first card; all of them read the same file.
class Karteien {
public:
    // The results for the rankings are read once, on the first connection, and shared.
    explicit Karteien(Datenbank& erste) : erste_(&erste) { ergebnisse_ = Fuer(erste).Ergebnisse(); }
    Kartei& Fuer(Datenbank& db) {
        const std::lock_guard sperre(sperre_);
        auto& kartei = karteien_[&db];
        if (!kartei)
            kartei = std::make_unique<Kartei>(db, std::nullopt, ergebnisse_);
        return *kartei;
    }
    Kartei& Erste() { return Fuer(*erste_); }

private:
    Datenbank* erste_;
    std::mutex sperre_;
    std::map<const Datenbank*, std::unique_ptr<Kartei>> karteien_;
    std::shared_ptr<const Ergebnisbestand> ergebnisse_;
};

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
    for (int k = 1; k <= klassen; ++k)
        if (!verein || std::count(d->klassenDesVereins.begin(), d->klassenDesVereins.end(), k))
            seite(Sprintf("klasse-%d.html", k),
                  [d, k, t = termine(KlassenKalenderdatei(k))](Programmzustand& z) {
                      return KlassenSeite(z, *d, k, t);
                  });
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
    }
    std::move(kalenderdateien.begin(), kalenderdateien.end(), std::back_inserter(seiten));
    std::set<std::string> dateien;
    for (const auto& s : seiten)
        dateien.insert(s.datei);
    plan.push_back({d->Ordner() + "index.html",
                    [d, dateien](Programmzustand&) { return DisziplinIndex(*d, dateien); }});
    for (auto& s : seiten)
        plan.push_back({d->Ordner() + s.datei, std::move(s.bauen), std::move(s.eigenstaendig)});
}

} // namespace

std::optional<std::vector<Seitenauftrag>>
Seitenplan(Programmzustand& z, std::optional<long long> verein, std::string& fehler) {
    DisziplinZeigen(z, z.stammdaten.disznr);
    const int anzahl = static_cast<int>(z.Form1.ComboBoxDisz.Items.size());
    // Each discipline beside the first is read on a helper's thread where one can be had.
    auto helfer = WebseitenhelferOeffnen(z, anzahl - 1);
    std::vector<std::future<std::shared_ptr<Disziplin>>> nebenher;
    for (std::size_t i = 0; i < helfer.size(); ++i)
        nebenher.push_back(std::async(std::launch::async, [&h = *helfer[i], nr = i + 1, verein] {
            return DisziplinLesen(h.z, static_cast<int>(nr), verein);
        }));
    std::vector<std::shared_ptr<Disziplin>> disziplinen;
    for (int nr = 0; nr < anzahl; ++nr) {
        const auto n = static_cast<std::size_t>(nr);
        auto d =
            nr > 0 && n <= nebenher.size() ? nebenher[n - 1].get() : DisziplinLesen(z, nr, verein);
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
    // What changed since the last import, for the whole season when a base is kept.
    const bool aenderungen = !verein && VergleichsbasisFinden(z.zsfl_intdat.dbpfad).has_value();
    std::vector<Seitenauftrag> plan;
    plan.push_back({"index.html", [disziplinen, aenderungen](Programmzustand&) {
                        return Startseite(disziplinen, aenderungen);
                    }});
    if (aenderungen)
        plan.push_back({kAenderungsseite, [erste = disziplinen.front()](Programmzustand& z) {
                            return Aenderungsseite(z, *erste);
                        }});
    // A page per shooter's card: of every shooter with results, or of the club's.
    auto karteien = std::make_shared<Karteien>(z.db);
    std::map<long long, std::vector<Karteneintrag>> karten;
    for (auto& e : karteien->Erste().Eintraege())
        if (!verein || e.vrnr == *verein)
            karten[e.vrnr].push_back(std::move(e));
    for (const auto& d : disziplinen)
        DisziplinPlanen(plan, d, verein, karten, KalenderLesen(z, d->nr));
    for (const auto& [vrnr, eintraege] : karten)
        for (const auto& e : eintraege)
            plan.push_back(
                {KartenDatei(e), [karteien, erste = disziplinen.front(), e](Programmzustand& z) {
                     return KartenSeite(karteien->Fuer(z.db), *erste, e);
                 }});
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
    return plan;
}

} // namespace zsf
