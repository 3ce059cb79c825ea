/*
 * Builds the score card of a shooter: for each discipline the results with date, team, class,
 * running average and places, together with best, worst and average. Kartei::Karte settles first
 * which club's shooter is meant and then has Daten assemble the disciplines. Daten holds one
 * transaction and keeps rankings, classes, dates and team names once read, so many cards from one
 * Kartei share them. Eintraege lists the shooters who have a card without loading the results for
 * the rankings. The functions at the end turn the values, held in tenths of a ring, into text.
 */
#include "auswertung/schuetzenkarte.h"

#include "auswertung/ergebnisbestand.h"
#include "auswertung/kartenplaetze.h"
#include "auswertung/suchform.h"
#include "standings/aktive_schuetzen.h"
#include "standings/anzahl_durchgaenge.h"
#include "standings/mschname.h"
#include "standings/ranglistenergebnisse.h"
#include "storage/cp1252.h"
#include "storage/datenbank.h"
#include "storage/lesetransaktion.h"
#include "storage/sprintf.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <tuple>

namespace zsf {
namespace {

struct Klasse {
    std::string name;
    // Rounds the individual results tab offers for the class; none for a class it cannot show.
    std::optional<int> durchgaenge;
};

// The first row wins when a class number occurs twice. An undefined class gives an empty name and
// no rounds, which later leaves the place in the class blank.
Klasse KlasseLesen(const Datenbank& db, int disznr, int mklnr) {
    const auto e = db.Abfragen("SELECT Klname, AnzahlTermine FROM Mschklassen WHERE Disznr=? AND "
                               "Nr=? ORDER BY rowid;",
                               Zahlparameter(disznr, mklnr));
    if (e.Leer())
        return {};
    return {e.Text(0, 0), Durchgangszahl(e.Zahl(0, 1))};
}

std::string Rundendatum(const Datenbank& db, int disznr, int mklnr, int runde) {
    const auto e = db.Abfragen(
        "SELECT Termin FROM Termine WHERE Mklnr=? AND Nr_in_klasse=? AND Disznr=? ORDER BY rowid;",
        Zahlparameter(mklnr, runde, disznr));
    return e.Leer() ? "" : e.Text(0, 0);
}

std::string OhneEndleerzeichen(std::string text) {
    // For a text of nothing but blanks the search returns npos, and adding 1 wraps to 0, so the
    // whole text is erased.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// The shooter's distinct results in the discipline by round: in every club, or in one.
Abfrageergebnis EigeneErgebnisse(const Datenbank& db, const Schuetzenkarte& karte, int disznr,
                                 bool nurVerein) {
    // DISTINCT covers all six columns: a row stored twice appears once, but two results of one
    // round with different rings both remain. DisziplinErstellen reads the columns by position, so
    // their order must not change on one side alone.
    static const std::string kAbfrage =
        "SELECT DISTINCT Ergnr, Ringerg, Mschflag, Vrnr, Mschnr, Mschklnr FROM Schuetzenerg "
        "WHERE Schnr=? AND Disznr=? ";
    return nurVerein
               ? db.Abfragen(kAbfrage + "AND Vrnr=? ORDER BY Ergnr;",
                             Zahlparameter(karte.passnr, disznr, karte.vrnr))
               : db.Abfragen(kAbfrage + "ORDER BY Ergnr;", Zahlparameter(karte.passnr, disznr));
}

// The set has already removed duplicates and put the rounds in ascending order.
std::vector<int> Runden(const std::set<int>& runden) {
    return {runden.begin(), runden.end()};
}

std::string Vereinsname(const Datenbank& db, long long vrnr) {
    const auto e =
        db.Abfragen("SELECT Name FROM Vereine_gau WHERE Nummer=? ;", Zahlparameter(vrnr));
    // Takes the last row, so of several entries for one club number the latest returned name is
    // shown.
    return e.Leer() ? "" : e.Text(e.Zeilen() - 1, 0);
}

std::set<long long> KarteiDisziplinen(Datenbank& db) {
    const auto e = db.Abfragen("SELECT DISTINCT Disznr FROM Schuetzenerg;");
    std::set<long long> disziplinen;
    for (int i = 0; i < e.Zeilen(); ++i)
        disziplinen.insert(e.Zahl(i, 0));
    return disziplinen;
}

} // namespace

// The state behind a Kartei. What the class and all-class rankings, dates and names need is
// fetched on first use and kept in maps; references to map entries stay valid while more are
// added.
struct Kartei::Daten {
    // The parameters hide the members of the same name. By the time bestandGelesen is set the
    // parameter has been moved from, hence `this->bestand`; that member is declared earlier and
    // thus already initialised. A Bestand passed in counts as read and is not replaced.
    Daten(Datenbank& db, std::optional<std::set<long long>> disziplinen,
          std::shared_ptr<const Ergebnisbestand> bestand,
          std::shared_ptr<Kartenranglisten> geteilte)
        : db(db), transaktion(db), disziplinen(std::move(disziplinen)), bestand(std::move(bestand)),
          bestandGelesen(this->bestand != nullptr), geteilte(std::move(geteilte)) {}

    // Read with the first card, not before: a list of whom the file has cards for is cheap.
    void Lesen() {
        // `aktive` doubles as the mark that the first card has been prepared.
        if (aktive)
            return;
        aktive = AlleAktivenSchuetzen(db);
        ErgebnisseLesen();
    }
    void ErgebnisseLesen() {
        if (bestandGelesen)
            return;
        // Set before the attempt, so a Bestand that cannot be had is not tried again for every
        // card. `bestand` then stays null and the rankings use the queries of their classes.
        bestandGelesen = true;
        if (auto gelesen =
                Ergebnisbestand::Lesen(db, disziplinen ? *disziplinen : KarteiDisziplinen(db)))
            bestand = std::make_shared<const Ergebnisbestand>(std::move(*gelesen));
    }

    // The ranking of the class (0: of all classes) of the discipline.
    // Shared where the results were read in one pass: the rankings then read nothing else.
    const Kartenrangliste& Rangliste(int disznr, int mklnr) {
        // A ranking is shared only when it draws on the results read in one pass. One that reads
        // through this Kartei's own database must stay in its own map, as it depends on that
        // connection.
        const bool geteilt = geteilte && bestand && bestand->Hat(disznr);
        // Stays without a mutex for rankings of this Kartei alone. For shared ones it is held
        // until the return, so a second thread asking for the same ranking waits while the first
        // creates it instead of building it again.
        std::unique_lock<std::mutex> sperre;
        if (geteilt)
            sperre = std::unique_lock(geteilte->sperre);
        // New entries start as null and are filled right below. The object is held by pointer, so
        // the returned reference remains good when further rankings are added.
        auto [rangliste, neu] =
            (geteilt ? geteilte->ranglisten : ranglisten).try_emplace({disznr, mklnr});
        if (neu)
            rangliste->second = std::make_unique<Kartenrangliste>(
                aktive, Quelle(disznr, mklnr),
                bestand && bestand->Hat(disznr) ? std::optional(bestand->Schuetzen(disznr, mklnr))
                                                : std::nullopt);
        return *rangliste->second;
    }

    // The results of the class as the ranking reads them: from the results read in one pass
    // where there are such, otherwise through the class's own query.
    Ergebnisquelle Quelle(int disznr, int mklnr) const {
        if (bestand && bestand->Hat(disznr))
            return [bestand = bestand, disznr, mklnr](long passnr) {
                return bestand->Fuer(disznr, mklnr, passnr);
            };
        // Held by shared_ptr so that copies of the function use the same Ranglistenergebnisse and
        // whatever it has already read.
        return [r = std::make_shared<Ranglistenergebnisse>(db, disznr, mklnr)](long passnr) {
            return r->Fuer(passnr);
        };
    }

    Kartendisziplin DisziplinErstellen(const Schuetzenkarte& karte, int disznr, bool nurVerein);

    // What many cards show alike, read once for all of them.
    const Klasse& KlasseVon(int disznr, int mklnr) {
        // A class that does not exist is stored as well, with its empty name, so it is not looked
        // up again. Datum and Mannschaft work the same way for missing dates and names.
        auto [klasse, neu] = klassen.try_emplace({disznr, mklnr});
        if (neu)
            klasse->second = KlasseLesen(db, disznr, mklnr);
        return klasse->second;
    }
    const std::string& Datum(int disznr, int mklnr, int runde) {
        auto [datum, neu] = daten.try_emplace({disznr, mklnr, runde});
        if (neu)
            datum->second = Rundendatum(db, disznr, mklnr, runde);
        return datum->second;
    }
    const std::string& Mannschaft(int vrnr, int mschnr) {
        auto [name, neu] = mannschaften.try_emplace({vrnr, mschnr});
        if (neu)
            name->second = OhneEndleerzeichen(MschName(db, vrnr, mschnr));
        return name->second;
    }

    Datenbank& db;
    // Lives as long as the Kartei, so its cards and its list are read under one transaction. It is
    // declared after `db`, from which it is initialised.
    Lesetransaktion transaktion;
    std::optional<std::set<long long>> disziplinen; // all of them when none are given
    std::shared_ptr<const AktiveSchuetzen> aktive;
    std::shared_ptr<const Ergebnisbestand> bestand; // none where the rankings read otherwise
    bool bestandGelesen = false;
    std::shared_ptr<Kartenranglisten> geteilte;
    // Keyed by discipline and class, where class 0 stands for all classes. Used for the rankings
    // that are not shared.
    std::map<std::pair<int, int>, std::unique_ptr<Kartenrangliste>> ranglisten;
    std::map<std::pair<int, int>, Klasse> klassen;
    std::map<std::tuple<int, int, int>, std::string> daten;
    std::map<std::pair<int, int>, std::string> mannschaften;
};

// Goes through the results twice. The rankings want the rounds up front, so the first pass
// collects them, the places are then computed in one go, and the second pass writes the lines and
// adds up the figures.
Kartendisziplin Kartei::Daten::DisziplinErstellen(const Schuetzenkarte& karte, int disznr,
                                                  bool nurVerein) {
    Kartendisziplin d{.disznr = disznr};
    const auto disziplin =
        db.Abfragen("SELECT Bezeichnung, Zehntelflag FROM Disznamen WHERE Nr=? ORDER BY rowid;",
                    Zahlparameter(disznr));
    // An undefined discipline still gets a card under its number, and its rings are shown as whole
    // rings.
    d.bezeichnung = disziplin.Leer() ? Sprintf("Disziplin %d", disznr) : disziplin.Text(0, 0);
    d.zehntel = !disziplin.Leer() && disziplin.Zahl(0, 1) > 0;

    const auto e = EigeneErgebnisse(db, karte, disznr, nurVerein);
    std::set<int> alleRunden;
    std::map<int, std::set<int>> rundenJeKlasse; // limited to the rounds the tab offers
    std::map<int, Klasse> klassen;
    for (int i = 0; i < e.Zeilen(); ++i) {
        const int runde = e.Int(i, 0), mklnr = e.Int(i, 5);
        alleRunden.insert(runde);
        auto [klasse, neu] = klassen.try_emplace(mklnr);
        if (neu)
            klasse->second = KlasseVon(disznr, mklnr);
        // Rounds beyond the class are moved to its last one: in a class of 6 rounds a result of
        // round 8 is given the place after round 6. Without a usable number of rounds the class
        // gets no entry and so no ranking is asked for.
        if (const auto n = klasse->second.durchgaenge; n && *n > 0)
            rundenJeKlasse[mklnr].insert(std::min(runde, *n));
    }

    // Cut to 32 bits first, so the value is the same whether long has 32 or 64 bits on the
    // platform.
    const long passnr = static_cast<long>(static_cast<int>(karte.passnr));
    // The overall ranking uses the rounds as they are, without the limit that applies within a
    // class.
    const auto gesamt = Rangliste(disznr, 0).Plaetze(passnr, karte.name, Runden(alleRunden));
    std::map<int, Kartenplaetze> jeKlasse;
    for (const auto& [mklnr, runden] : rundenJeKlasse)
        jeKlasse.emplace(mklnr,
                         Rangliste(disznr, mklnr).Plaetze(passnr, karte.name, Runden(runden)));

    std::int64_t summe = 0;
    for (int i = 0; i < e.Zeilen(); ++i) {
        const int runde = e.Int(i, 0), vrnr = e.Int(i, 3), mschnr = e.Int(i, 4),
                  mklnr = e.Int(i, 5);
        const auto& klasse = klassen[mklnr];
        // Average and overall place are looked up by round and not by result, so two results in
        // the same round show the same values.
        Kartenergebnis k{.durchgang = runde,
                         .datum = Datum(disznr, mklnr, runde),
                         .ringe = e.Int(i, 1),
                         .mannschaftswertung = e.Int(i, 2) == 1,
                         .mannschaft = Mannschaft(vrnr, mschnr),
                         .klasse = klasse.name,
                         .schnitt = gesamt.Schnitt(runde),
                         .platz_gesamt = gesamt.Nach(runde)};
        // The round must be limited exactly as when the places were requested, or the lookup would
        // ask for a round that was not. An entry exists only for a class with a number of rounds,
        // so the optional may be dereferenced here.
        if (const auto p = jeKlasse.find(mklnr); p != jeKlasse.end())
            k.platz_klasse = p->second.Nach(std::min(runde, *klasse.durchgaenge));
        const auto team = k.mannschaft.empty() && k.klasse.empty()
                              ? std::string()
                              : k.mannschaft + " (" + k.klasse + ")";
        // Each team and class is listed once, in the order of first appearance, which is by round.
        if (!team.empty() &&
            std::find(d.mannschaften.begin(), d.mannschaften.end(), team) == d.mannschaften.end())
            d.mannschaften.push_back(team);
        // A result of 0 stays on the card as a line but does not enter the figures. From 2900, 0
        // and 2800 come best 2900, worst 2800, count 2 and average 2850. The first counted result
        // sets best and worst, since their initial values must not take part.
        if (k.ringe > 0) {
            d.bestes = d.anzahl == 0 ? k.ringe : std::max(d.bestes, k.ringe);
            d.schlechtestes = d.anzahl == 0 ? k.ringe : std::min(d.schlechtestes, k.ringe);
            ++d.anzahl;
            summe += k.ringe;
        }
        d.ergebnisse.push_back(std::move(k));
    }
    if (d.anzahl > 0)
        d.schnitt = static_cast<float>(static_cast<double>(summe) / d.anzahl);
    return d;
}

Kartei::Kartei(Datenbank& db, std::optional<std::set<long long>> disziplinen,
               std::shared_ptr<const Ergebnisbestand> ergebnisse,
               std::shared_ptr<Kartenranglisten> ranglisten)
    : d_(std::make_unique<Daten>(db, std::move(disziplinen), std::move(ergebnisse),
                                 std::move(ranglisten))) {}

// Reads the results if that has not happened yet, so they can be handed to another Kartei. May
// return null when they could not be read in one pass.
std::shared_ptr<const Ergebnisbestand> Kartei::Ergebnisse() {
    d_->ErgebnisseLesen();
    return d_->bestand;
}

// Defined here because deleting the Daten needs the complete type, which is known only in this
// source.
Kartei::~Kartei() = default;

Kartenanfrage Kartei::Karte(long long passnr, std::optional<long long> vrnr,
                            std::optional<int> disznr) {
    d_->Lesen();
    auto& db = d_->db;
    // The comparison in the query yields 1 for an active row. A pass number can have several rows,
    // in one club or in several; the set below reduces them to the distinct clubs.
    const auto zeilen = db.Abfragen(
        "SELECT VrNr, Name, AktivFlag = '1' FROM Schuetzen WHERE Passnr=? ORDER BY rowid;",
        Zahlparameter(passnr));
    std::set<long long> vereine;
    for (int i = 0; i < zeilen.Zeilen(); ++i)
        vereine.insert(zeilen.Zahl(i, 0));
    if (vereine.empty())
        return {.fehler = Cp1252(Sprintf("Kein Schütze mit der Passnummer %lld.", passnr))};
    if (vrnr && vereine.count(*vrnr) == 0)
        return {.fehler = Cp1252(Sprintf("Die Passnummer %lld gehört zu keinem Schützen des "
                                         "Vereins %lld.",
                                         passnr, *vrnr))};
    // Without a club the choice would be arbitrary, so the caller is given the list and must ask
    // again with one of them.
    if (!vrnr && vereine.size() > 1) {
        std::string liste;
        for (const auto v : vereine)
            liste += (liste.empty() ? "" : ", ") + std::to_string(v);
        return {.fehler = Cp1252(Sprintf("Die Passnummer %lld gibt es in mehreren Vereinen (%s); "
                                         "bitte den Verein angeben.",
                                         passnr, liste.c_str()))};
    }

    // If no club was given, exactly one is left at this point, so the first element is the right
    // one. A given club has been checked above.
    Schuetzenkarte karte{.passnr = passnr, .vrnr = vrnr.value_or(*vereine.begin())};
    // The club's first row names the shooter; any row under that name may make them active.
    bool benannt = false;
    for (int i = 0; i < zeilen.Zeilen(); ++i)
        if (zeilen.Zahl(i, 0) == karte.vrnr) {
            // The separate flag is needed because the first name may itself be empty; testing the
            // name would let a later row replace it. Rows under another name do not affect whether
            // the shooter is active.
            if (!benannt)
                karte.name = zeilen.Text(i, 1);
            benannt = true;
            karte.aktiv = karte.aktiv || (zeilen.Text(i, 1) == karte.name && zeilen.Int(i, 2) == 1);
        }
    karte.verein = Vereinsname(db, karte.vrnr);

    // A pass number of more than one club: only the results shot for this one.
    const bool nurVerein = vereine.size() > 1;
    // Asks by pass number alone, whatever the club. For a number used in several clubs this can
    // name disciplines in which nothing was shot for this one; they come back without results and
    // are dropped below.
    const auto disziplinen =
        disznr ? db.Abfragen("SELECT DISTINCT Disznr FROM Schuetzenerg WHERE Schnr=? AND "
                             "Disznr=? ;",
                             Zahlparameter(passnr, *disznr))
               : db.Abfragen("SELECT DISTINCT Disznr FROM Schuetzenerg WHERE Schnr=? ORDER "
                             "BY Disznr;",
                             Zahlparameter(passnr));
    for (int i = 0; i < disziplinen.Zeilen(); ++i) {
        auto d = d_->DisziplinErstellen(karte, disziplinen.Int(i, 0), nurVerein);
        if (!d.ergebnisse.empty())
            karte.disziplinen.push_back(std::move(d));
    }
    return {.karte = std::move(karte)};
}

Kartenanfrage SchuetzenkarteErstellen(Datenbank& db, long long passnr,
                                      std::optional<long long> vrnr, std::optional<int> disznr) {
    // Spans both the search for the disciplines and the card, so the two are read under the same
    // transaction.
    Lesetransaktion transaktion(db);
    // Only the results of the card's disciplines are read.
    const auto disziplinen = db.Abfragen("SELECT DISTINCT Disznr FROM Schuetzenerg WHERE Schnr=? ;",
                                         Zahlparameter(passnr));
    std::set<long long> nummern;
    for (int i = 0; i < disziplinen.Zeilen(); ++i)
        nummern.insert(disziplinen.Zahl(i, 0));
    // A given discipline replaces the list, so no others are read for the rankings even if the
    // shooter has results there.
    return Kartei(db, disznr ? std::set<long long>{*disznr} : nummern).Karte(passnr, vrnr, disznr);
}

std::vector<Karteneintrag> Kartei::Eintraege() const {
    auto& db = d_->db;
    // The clubs of each pass number, and per pass number and club the name of its first row.
    std::map<long long, std::set<long long>> vereine;
    std::map<std::pair<long long, long long>, std::string> namen;
    const auto zeilen = db.Abfragen("SELECT Passnr, VrNr, Name FROM Schuetzen ORDER BY rowid;");
    for (int i = 0; i < zeilen.Zeilen(); ++i) {
        vereine[zeilen.Zahl(i, 0)].insert(zeilen.Zahl(i, 1));
        // The first row per pass number and club supplies the name, as on the card itself, so list
        // and card show the same one.
        namen.try_emplace({zeilen.Zahl(i, 0), zeilen.Zahl(i, 1)}, zeilen.Text(i, 2));
    }
    const auto ergebnisse = db.Abfragen("SELECT DISTINCT Schnr, Vrnr FROM Schuetzenerg;");
    std::set<long long> mitErgebnis;
    std::set<std::pair<long long, long long>> mitErgebnisImVerein;
    for (int i = 0; i < ergebnisse.Zeilen(); ++i) {
        mitErgebnis.insert(ergebnisse.Zahl(i, 0));
        mitErgebnisImVerein.insert({ergebnisse.Zahl(i, 0), ergebnisse.Zahl(i, 1)});
    }
    std::vector<Karteneintrag> eintraege;
    for (const auto& [schluessel, name] : namen) {
        const auto& [passnr, vrnr] = schluessel;
        // A pass number of one club shows all its results, one of several clubs those for each.
        if (vereine[passnr].size() > 1 ? mitErgebnisImVerein.count(schluessel) > 0
                                       : mitErgebnis.count(passnr) > 0)
            eintraege.push_back({passnr, vrnr, name});
    }
    // Names in the order of the alphabet: "Schäfer" before "Scholz".
    std::vector<std::pair<std::string, Karteneintrag>> geordnet;
    // The search form is computed once per entry and kept beside it, instead of anew in every
    // comparison of the sort.
    for (auto& e : eintraege)
        geordnet.emplace_back(Suchform(e.name), std::move(e));
    std::sort(geordnet.begin(), geordnet.end(), [](const auto& a, const auto& b) {
        // Club first, then the search form. The raw name and the pass number break ties, so
        // entries whose search forms are equal still have a fixed order.
        return std::tie(a.second.vrnr, a.first, a.second.name, a.second.passnr) <
               std::tie(b.second.vrnr, b.first, b.second.name, b.second.passnr);
    });
    // The entries were moved out above, but the vector kept its size, so the sorted ones can be
    // put back by index.
    for (std::size_t i = 0; i < geordnet.size(); ++i)
        eintraege[i] = std::move(geordnet[i].second);
    return eintraege;
}

// Heading and alignment per column, in the same order as the cells from KartenZellen; a column
// must be added or moved in both.
const std::array<Kartenspalte, 9> kKartenspalten = {{{"DG", Ausrichtung::Rechts},
                                                     {"Datum", Ausrichtung::Links},
                                                     {"Mannschaft", Ausrichtung::Links},
                                                     {"Klasse", Ausrichtung::Links},
                                                     {"Ringe", Ausrichtung::Rechts},
                                                     {"Wertung", Ausrichtung::Zentriert},
                                                     {"Schnitt", Ausrichtung::Rechts},
                                                     {"Platz gesamt", Ausrichtung::Rechts},
                                                     {"Platz Klasse", Ausrichtung::Rechts}}};

std::array<std::string, 9> KartenZellen(const Kartenergebnis& e, bool zehntel) {
    return {std::to_string(e.durchgang),
            e.datum,
            e.mannschaft,
            e.klasse,
            KartenRingtext(e.ringe, zehntel),
            e.mannschaftswertung ? "ja" : "nein",
            KartenSchnitttext(e.schnitt),
            KartenPlatztext(e.platz_gesamt),
            KartenPlatztext(e.platz_klasse)};
}

// Also says that there are no results when the card has lines but all of them are 0 or less,
// because `anzahl` counts just results above 0.
std::string KartenZusammenfassung(const Kartendisziplin& d) {
    if (d.anzahl == 0)
        return "Keine Ergebnisse.";
    return "Bestes: " + KartenRingtext(d.bestes, d.zehntel) +
           "  Schlechtestes: " + KartenRingtext(d.schlechtestes, d.zehntel) +
           "  Schnitt: " + KartenSchnitttext(d.schnitt) + " (" + KartenAnzahltext(d.anzahl) + ")";
}

std::string KartenRingtext(std::int32_t ringe, bool zehntel) {
    // 2855 becomes "285.5" with tenths and "285" without: the integer division drops the last
    // digit and does not round.
    return zehntel ? Sprintf("%3.1f", ringe * 0.1) : Sprintf("%d", ringe / 10);
}

std::string KartenSchnitttext(float schnitt) {
    // The average is in tenths of a ring like the results, so 2850 is written as "285.00", whether
    // or not the discipline counts tenths.
    return Sprintf("%.2f", schnitt * 0.1);
}

std::string KartenAnzahltext(int anzahl) {
    return anzahl == 1 ? "1 Ergebnis" : Sprintf("%d Ergebnisse", anzahl);
}

std::string KartenPlatztext(int platz) {
    // A place of 0 means none, for instance when the class has no usable number of rounds, and
    // leaves the cell empty.
    return platz > 0 ? std::to_string(platz) : "";
}

} // namespace zsf
