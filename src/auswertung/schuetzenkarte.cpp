/*
 * Builds a shooter's card: SchuetzenkarteErstellen settles which club is meant, lists the
 * disciplines with results and hands each to DisziplinErstellen, which turns the result rows into
 * card lines and takes averages and places from Kartenplaetze. All queries run under one read
 * transaction, so the ranking data loaded up front and the later lookups see the same state. Ring
 * values stay in tenths throughout; the formatting functions at the end convert them for display.
 */
#include "auswertung/schuetzenkarte.h"

#include "auswertung/ergebnisbestand.h"
#include "auswertung/kartenplaetze.h"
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

namespace zsf {
namespace {

struct Klasse {
    std::string name;
    // Rounds the individual results tab offers for the class; none for a class it cannot show.
    std::optional<int> durchgaenge;
};

// A class without a row gives an empty name and no round count; its results stay on the card but
// get no class place. Of several rows, the one with the lowest rowid counts.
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
    // For an empty or all-blank text find_last_not_of returns npos, and npos + 1 wraps to 0, so
    // the whole text is erased.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// The shooter's distinct results in the discipline by round: in every club, or in one.
Abfrageergebnis EigeneErgebnisse(const Datenbank& db, const Schuetzenkarte& karte, int disznr,
                                 bool nurVerein) {
    // DISTINCT merges rows only when all six columns agree; two results of one round with
    // different rings or teams both stay. DisziplinErstellen reads the columns by position, so
    // their order must not change.
    static const std::string kAbfrage =
        "SELECT DISTINCT Ergnr, Ringerg, Mschflag, Vrnr, Mschnr, Mschklnr FROM Schuetzenerg "
        "WHERE Schnr=? AND Disznr=? ";
    return nurVerein
               ? db.Abfragen(kAbfrage + "AND Vrnr=? ORDER BY Ergnr;",
                             Zahlparameter(karte.passnr, disznr, karte.vrnr))
               : db.Abfragen(kAbfrage + "ORDER BY Ergnr;", Zahlparameter(karte.passnr, disznr));
}

std::vector<int> Runden(const std::set<int>& runden) {
    return {runden.begin(), runden.end()};
}

// The results of a class (0: of all classes) as the ranking reads them: from the results read in
// one pass where there are such, otherwise through the class's own query.
Ergebnisquelle Quelle(const Datenbank& db, const std::optional<Ergebnisbestand>& bestand,
                      int disznr, int mklnr) {
    // The lambda refers to the caller's Ergebnisbestand instead of copying it, so that object must
    // outlive the returned source. SchuetzenkarteErstellen keeps it until the last discipline is
    // done.
    if (bestand)
        return
            [&bestand, disznr, mklnr](long passnr) { return bestand->Fuer(disznr, mklnr, passnr); };
    // Copies of the returned function share one Ranglistenergebnisse through the shared_ptr, which
    // also keeps it alive.
    return [r = std::make_shared<Ranglistenergebnisse>(db, disznr, mklnr)](long passnr) {
        return r->Fuer(passnr);
    };
}

// Goes over the same rows twice: first to collect the rounds that need places, so each ranking is
// set up once, then to fill the card lines from those rankings.
Kartendisziplin DisziplinErstellen(Datenbank& db, const AktiveSchuetzen& aktive,
                                   const std::optional<Ergebnisbestand>& bestand,
                                   const Schuetzenkarte& karte, int disznr, bool nurVerein) {
    Kartendisziplin d{.disznr = disznr};
    const auto disziplin =
        db.Abfragen("SELECT Bezeichnung, Zehntelflag FROM Disznamen WHERE Nr=? ORDER BY rowid;",
                    Zahlparameter(disznr));
    // A discipline without a row in Disznamen is still shown, number 7 as "Disziplin 7" and in
    // whole rings.
    d.bezeichnung = disziplin.Leer() ? Sprintf("Disziplin %d", disznr) : disziplin.Text(0, 0);
    d.zehntel = !disziplin.Leer() && disziplin.Zahl(0, 1) > 0;

    const auto e = EigeneErgebnisse(db, karte, disznr, nurVerein);
    std::set<int> alleRunden;
    std::map<int, std::set<int>> rundenJeKlasse; // limited to the rounds the tab offers
    std::map<int, Klasse> klassen;
    for (int i = 0; i < e.Zeilen(); ++i) {
        const int runde = e.Int(i, 0), mklnr = e.Int(i, 5);
        alleRunden.insert(runde);
        // The class is read from the database only at its first occurrence; later rows reuse the
        // entry.
        auto [klasse, neu] = klassen.try_emplace(mklnr);
        if (neu)
            klasse->second = KlasseLesen(db, disznr, mklnr);
        // Later rounds are clamped to the class's last one: with 6 rounds, a result of round 8 is
        // placed after round 6. The lookup in the second pass must clamp in the same way, or it
        // would ask for a round not collected here.
        if (const auto n = klasse->second.durchgaenge; n && *n > 0)
            rundenJeKlasse[mklnr].insert(std::min(runde, *n));
    }

    const long passnr = static_cast<long>(static_cast<int>(karte.passnr));
    // The overall ranking takes the rounds unclamped; only the class rankings are bound to a round
    // count.
    const Kartenplaetze gesamt(aktive, Quelle(db, bestand, disznr, 0), passnr, karte.name,
                               Runden(alleRunden));
    std::map<int, Kartenplaetze> jeKlasse;
    for (const auto& [mklnr, runden] : rundenJeKlasse)
        jeKlasse.try_emplace(mklnr, aktive, Quelle(db, bestand, disznr, mklnr), passnr, karte.name,
                             Runden(runden));

    std::int64_t summe = 0;
    for (int i = 0; i < e.Zeilen(); ++i) {
        const int runde = e.Int(i, 0), vrnr = e.Int(i, 3), mschnr = e.Int(i, 4),
                  mklnr = e.Int(i, 5);
        // The first pass has entered every class of these rows, so this lookup adds nothing.
        const auto& klasse = klassen[mklnr];
        Kartenergebnis k{.durchgang = runde,
                         .datum = Rundendatum(db, disznr, mklnr, runde),
                         .ringe = e.Int(i, 1),
                         .mannschaftswertung = e.Int(i, 2) == 1,
                         .mannschaft = OhneEndleerzeichen(MschName(db, vrnr, mschnr)),
                         .klasse = klasse.name,
                         .schnitt = gesamt.Schnitt(runde),
                         .platz_gesamt = gesamt.Nach(runde)};
        // A ranking exists only for classes with a round count above 0, so the count can be
        // dereferenced here. Without a ranking the place stays 0.
        if (const auto p = jeKlasse.find(mklnr); p != jeKlasse.end())
            k.platz_klasse = p->second.Nach(std::min(runde, *klasse.durchgaenge));
        // If only the class name is missing, the brackets stay: "SV Tell II ()".
        const auto team = k.mannschaft.empty() && k.klasse.empty()
                              ? std::string()
                              : k.mannschaft + " (" + k.klasse + ")";
        // The linear search keeps the teams in the order of their first result, which a set would
        // lose.
        if (!team.empty() &&
            std::find(d.mannschaften.begin(), d.mannschaften.end(), team) == d.mannschaften.end())
            d.mannschaften.push_back(team);
        // Results of 0 stay listed but do not count. The first counted one sets both best and
        // worst, as the initial 0 would otherwise remain the worst: 3725, 0 and 3700 give 2
        // results, best 3725, worst 3700 and average 3712.5.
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

std::string Vereinsname(const Datenbank& db, long long vrnr) {
    const auto e =
        db.Abfragen("SELECT Name FROM Vereine_gau WHERE Nummer=? ;", Zahlparameter(vrnr));
    // The last row returned names the club, whereas the class and discipline lookups take the
    // first.
    return e.Leer() ? "" : e.Text(e.Zeilen() - 1, 0);
}

} // namespace

Kartenanfrage SchuetzenkarteErstellen(Datenbank& db, long long passnr,
                                      std::optional<long long> vrnr, std::optional<int> disznr) {
    Lesetransaktion transaktion(db);
    // The comparison is evaluated in SQL, so the third column is tested as the number 1 below.
    const auto zeilen = db.Abfragen(
        "SELECT VrNr, Name, AktivFlag = '1' FROM Schuetzen WHERE Passnr=? ORDER BY rowid;",
        Zahlparameter(passnr));
    // The ordered set merges several rows of one club and lists the clubs in ascending order in
    // the message, such as "3, 12".
    std::set<long long> vereine;
    for (int i = 0; i < zeilen.Zeilen(); ++i)
        vereine.insert(zeilen.Zahl(i, 0));
    if (vereine.empty())
        return {.fehler = Cp1252(Sprintf("Kein Schütze mit der Passnummer %lld.", passnr))};
    if (vrnr && vereine.count(*vrnr) == 0)
        return {.fehler = Cp1252(Sprintf("Die Passnummer %lld gehört zu keinem Schützen des "
                                         "Vereins %lld.",
                                         passnr, *vrnr))};
    if (!vrnr && vereine.size() > 1) {
        std::string liste;
        for (const auto v : vereine)
            liste += (liste.empty() ? "" : ", ") + std::to_string(v);
        return {.fehler = Cp1252(Sprintf("Die Passnummer %lld gibt es in mehreren Vereinen (%s); "
                                         "bitte den Verein angeben.",
                                         passnr, liste.c_str()))};
    }

    // After the checks above, a missing `vrnr` means there is exactly one club, so the first
    // element is the right one.
    Schuetzenkarte karte{.passnr = passnr, .vrnr = vrnr.value_or(*vereine.begin())};
    // The club's first row names the shooter; any row under that name may make them active.
    bool benannt = false;
    for (int i = 0; i < zeilen.Zeilen(); ++i)
        if (zeilen.Zahl(i, 0) == karte.vrnr) {
            // A flag marks the first row because the stored name may itself be empty.
            if (!benannt)
                karte.name = zeilen.Text(i, 1);
            benannt = true;
            karte.aktiv = karte.aktiv || (zeilen.Text(i, 1) == karte.name && zeilen.Int(i, 2) == 1);
        }
    karte.verein = Vereinsname(db, karte.vrnr);

    // A pass number of more than one club: only the results shot for this one.
    const bool nurVerein = vereine.size() > 1;
    // Only disciplines with results are listed, so asking for one without any gives a card with no
    // disciplines, not an error.
    const auto disziplinen =
        disznr ? db.Abfragen("SELECT DISTINCT Disznr FROM Schuetzenerg WHERE Schnr=? AND "
                             "Disznr=? ;",
                             Zahlparameter(passnr, *disznr))
               : db.Abfragen("SELECT DISTINCT Disznr FROM Schuetzenerg WHERE Schnr=? ORDER "
                             "BY Disznr;",
                             Zahlparameter(passnr));
    std::set<long long> disziplinnummern;
    for (int i = 0; i < disziplinen.Zeilen(); ++i)
        disziplinnummern.insert(disziplinen.Int(i, 0));
    // Covers all listed disciplines at once; if it yields nothing, Quelle falls back to a query
    // per ranking.
    const auto bestand = Ergebnisbestand::Lesen(db, disziplinnummern);
    const auto aktive = AlleAktivenSchuetzen(db);
    for (int i = 0; i < disziplinen.Zeilen(); ++i) {
        auto d = DisziplinErstellen(db, *aktive, bestand, karte, disziplinen.Int(i, 0), nurVerein);
        // The discipline list does not look at the club. For a pass number of several clubs, a
        // discipline shot only for another club comes back empty here and is dropped.
        if (!d.ergebnisse.empty())
            karte.disziplinen.push_back(std::move(d));
    }
    return {.karte = std::move(karte)};
}

std::string KartenRingtext(std::int32_t ringe, bool zehntel) {
    // Whole rings are cut, not rounded: 3729 tenths give "372".
    return zehntel ? Sprintf("%3.1f", ringe * 0.1) : Sprintf("%d", ringe / 10);
}

std::string KartenSchnitttext(float schnitt) {
    return Sprintf("%.2f", schnitt * 0.1);
}

std::string KartenAnzahltext(int anzahl) {
    return anzahl == 1 ? "1 Ergebnis" : Sprintf("%d Ergebnisse", anzahl);
}

std::string KartenPlatztext(int platz) {
    return platz > 0 ? std::to_string(platz) : "";
}

} // namespace zsf
