/*
 * Checks the stored team and individual results against each other and against the classes, clubs,
 * teams, shooters and encounters they refer to. PlausibilitaetPruefen opens a transaction, loads
 * the tables into a Bestand and hands that to a Pruefung, whose checks append findings to one
 * shared list. The Bestand stays unchanged and must outlive the Pruefung, because the checks keep
 * pointers into its lists. The database is asked again during the checks just for the names of
 * teams and clubs in a finding. Notes on shortened texts are added at the end, and then the whole
 * list is sorted.
 */
#include "auswertung/plausibilitaet.h"

#include "auswertung/schuetzenkarte.h"
#include "auswertung/termindatum.h"
#include "standings/mschname.h"
#include "storage/cp1252.h"
#include "storage/datenbank.h"
#include "storage/lesetransaktion.h"
#include "storage/sprintf.h"
#include "storage/textkuerzung.h"

#include <algorithm>
#include <limits>
#include <map>
#include <set>
#include <span>
#include <tuple>

namespace zsf {
namespace {

// Rings and points as the views read them, 32-bit: their sums cannot overflow.
long long Ringzahl(const Abfragezeile& z, int spalte) {
    // A stored number outside 32 bits keeps just its low 32 bits: 4294967297 is read as 1. The
    // value is widened again on return, so the later additions and the products with 10 and 11 are
    // done in 64 bits.
    return static_cast<std::int32_t>(z.Zahl(spalte));
}

struct Klasse {
    std::string name;
    // Rounds are numbered from 1, so a result fits the class when its round lies in 1..runden.
    long long runden = 0;
    long long wertung = 0; // the scoring count where the class has one
    bool sortiert = false; // the best `wertung` results count, not all
    // The most shooters a team may use in one round; 0 or less sets no limit.
    long long hoechstens = 0;
};

// The field order is the column order of the query that fills it, as for the other row types here;
// the values are assigned by position, so a new field must be added in both places.
struct Mannschaftsergebnis {
    long long disznr, mklnr, vrnr, rmschnr, ergnr, ringe, plus;
};

struct Einzelergebnis {
    long long disznr, mklnr, schnr, ergnr, ringe, vrnr, mschnr, flag;
    // Ties the fields together for comparing whole rows. A new field belongs in here too,
    // otherwise two rows that differ just in it would be reported as the same line twice.
    auto Zeile() const { return std::tie(disznr, mklnr, schnr, ergnr, ringe, vrnr, mschnr, flag); }
};

// Home side (hv, hm) and guest side (gv, gm), each as club and team number. A club number of 0 or
// less means that this side has no opponent entered.
struct Paarung {
    long long disznr, mklnr, runde, hv, hm, gv, gm;
};

struct Termin {
    long long disznr, mklnr, runde;
    std::string text;
};

using Team = std::tuple<long long, long long, long long, long long>; // disc, class, club, team

// What the checks read, once.
struct Bestand {
    // For duplicate numbers the first row in rowid order wins, here and in `klassen` and
    // `schuetzen`, because try_emplace leaves an existing entry alone.
    std::map<long long, std::pair<std::string, bool>> disziplinen; // name, tenths
    std::map<std::pair<long long, long long>, Klasse> klassen;
    std::set<long long> vereine;
    std::set<Team> mannschaften;
    std::map<long long, std::string> schuetzen; // pass number -> first name
    std::vector<Paarung> paarungen;
    std::vector<Termin> termine;
    std::vector<Mannschaftsergebnis> mannschaftsergebnisse;
    std::vector<Einzelergebnis> einzelergebnisse;

    // Reads the tables one after the other in the constructor, so a finished Bestand is complete
    // and can stay const. The lists keep rowid order, which later decides which of two conflicting
    // results counts as the earlier one.
    explicit Bestand(const Datenbank& db) {
        const auto zeilen = [&db](const char* sql,
                                  const std::function<void(const Abfragezeile&)>& f) {
            db.ZeilenDurchgehen(sql, {}, f);
        };
        zeilen("SELECT Nr, Bezeichnung, Zehntelflag FROM Disznamen ORDER BY rowid;",
               [&](const Abfragezeile& z) {
                   disziplinen.try_emplace(z.Zahl(0), std::string(z.Text(1)), z.Zahl(2) > 0);
               });
        zeilen("SELECT Disznr, Nr, Klname, AnzahlTermine, SchuetzenproMannschaftUnsort, "
               "SchuetzenproMannschaftSort, Sortflag, MaxSchuetzenproMannschaft FROM Mschklassen "
               "ORDER BY rowid;",
               [&](const Abfragezeile& z) {
                   // The flag chooses which of two columns holds the scoring count: the sorted one
                   // when the best results count, the unsorted one otherwise. `wertung` therefore
                   // has to be read together with `sortiert`.
                   const bool sortiert = z.Zahl(6) > 0;
                   klassen.try_emplace({z.Zahl(0), z.Zahl(1)},
                                       Klasse{std::string(z.Text(2)), z.Zahl(3),
                                              sortiert ? z.Zahl(5) : z.Zahl(4), sortiert,
                                              z.Zahl(7)});
               });
        zeilen("SELECT Nummer FROM Vereine_gau;",
               [&](const Abfragezeile& z) { vereine.insert(z.Zahl(0)); });
        zeilen("SELECT Disznr, Mklnr, Vrnr, Rmschnr FROM Msch_in_klassen;",
               [&](const Abfragezeile& z) {
                   mannschaften.insert({z.Zahl(0), z.Zahl(1), z.Zahl(2), z.Zahl(3)});
               });
        zeilen("SELECT Passnr, Name FROM Schuetzen ORDER BY rowid;", [&](const Abfragezeile& z) {
            schuetzen.try_emplace(z.Zahl(0), std::string(z.Text(1)));
        });
        zeilen("SELECT Disznr, Mklnr, Kampfnr, Heimvrnr, Heimmschnr, Gastvrnr, Gastmschnr FROM "
               "Gegner ORDER BY rowid;",
               [&](const Abfragezeile& z) {
                   paarungen.push_back({z.Zahl(0), z.Zahl(1), z.Zahl(2), z.Zahl(3), z.Zahl(4),
                                        z.Zahl(5), z.Zahl(6)});
               });
        zeilen("SELECT Disznr, Mklnr, Nr_in_klasse, Termin FROM Termine ORDER BY rowid;",
               [&](const Abfragezeile& z) {
                   termine.push_back({z.Zahl(0), z.Zahl(1), z.Zahl(2), std::string(z.Text(3))});
               });
        // The results are counted first: growing the lists as they come would copy them over
        // and over.
        const auto anzahl = [&db](const char* tabelle) {
            // A negative count would turn into a huge size in the cast, so it is raised to 0
            // first. The table name is pasted into the statement, which is why it must be a
            // literal from this constructor and not data.
            return static_cast<std::size_t>(std::max(
                0LL, db.Abfragen(std::string("SELECT count(*) FROM ") + tabelle + ";").Zahl(0, 0)));
        };
        mannschaftsergebnisse.reserve(anzahl("Mscherg"));
        einzelergebnisse.reserve(anzahl("Schuetzenerg"));
        zeilen("SELECT Disznr, Mklnr, Vrnr, Rmschnr, Ergnr, Ringerg, Pluspunkte FROM Mscherg "
               "ORDER BY rowid;",
               [&](const Abfragezeile& z) {
                   mannschaftsergebnisse.push_back({z.Zahl(0), z.Zahl(1), z.Zahl(2), z.Zahl(3),
                                                    z.Zahl(4), Ringzahl(z, 5), Ringzahl(z, 6)});
               });
        zeilen("SELECT Disznr, Mschklnr, Schnr, Ergnr, Ringerg, Vrnr, Mschnr, Mschflag FROM "
               "Schuetzenerg ORDER BY rowid;",
               [&](const Abfragezeile& z) {
                   einzelergebnisse.push_back({z.Zahl(0), z.Zahl(1), z.Zahl(2), z.Zahl(3),
                                               Ringzahl(z, 4), z.Zahl(5), z.Zahl(6), z.Zahl(7)});
               });
    }
};

class Pruefung {
public:
    Pruefung(const Datenbank& db, const Bestand& b) : db_(db), b_(b) {}

    // The order of the checks decides the order of findings that agree in severity, discipline,
    // class and round, since the final sort is stable. The list is moved out, so a Pruefung is
    // good for one call.
    std::vector<Befund> Alles() {
        Aufstellungen();
        Einzelergebnisse();
        Mannschaftsergebnisse();
        Paarungen();
        Termine();
        return std::move(befunde_);
    }

private:
    // Adds a finding and fills in the names of discipline and class where they are known; unknown
    // ones stay empty. `art` and `satz` are expected in UTF-8 and converted here. The returned
    // reference lets the caller add a team or shooter, but it points into befunde_ and becomes
    // invalid with the next call, so it must be used at once.
    Befund& Melden(Schwere schwere, const char* art, long long disznr, long long mklnr,
                   long long durchgang, std::string satz) {
        Befund b{.schwere = schwere,
                 .art = Cp1252(art),
                 .disznr = static_cast<int>(disznr),
                 .mklnr = static_cast<int>(mklnr),
                 .durchgang = static_cast<int>(durchgang),
                 .satz = Cp1252(satz)};
        if (const auto d = b_.disziplinen.find(disznr); d != b_.disziplinen.end())
            b.disziplin = d->second.first;
        if (const auto k = b_.klassen.find({disznr, mklnr}); k != b_.klassen.end())
            b.klasse = k->second.name;
        befunde_.push_back(std::move(b));
        return befunde_.back();
    }

    // Completes a finding about a shooter and passes it through, so it can wrap a call of Melden.
    // The team field receives the club's name here, not that of a team. An unknown pass number is
    // still shown, with an empty name.
    Befund& Schuetze(Befund& b, long long passnr, long long vrnr) const {
        b.passnr = passnr;
        if (const auto s = b_.schuetzen.find(passnr); s != b_.schuetzen.end())
            b.name = s->second;
        b.mannschaft = Verein(vrnr);
        return b;
    }

    // Falls back to the two numbers when no name is found, so the finding still says which team is
    // meant. The result goes into a finding's field as it is, but needs Utf8() before it becomes
    // part of a sentence, because Melden converts the sentence as a whole.
    std::string Mannschaft(long long vrnr, long long rmschnr) const {
        const auto name = MschName(db_, static_cast<int>(vrnr), static_cast<int>(rmschnr));
        return name.empty() ? Sprintf("Verein %lld, Mannschaft %lld", vrnr, rmschnr) : name;
    }
    std::string Verein(long long vrnr) const {
        // With several rows for one club number the descending order puts the last one first, so
        // row 0 is the latest name. Vereinsname on the shooter's card also takes the last row, and
        // the two should agree.
        const auto e =
            db_.Abfragen("SELECT Name FROM Vereine_gau WHERE Nummer=? ORDER BY rowid DESC;",
                         Zahlparameter(vrnr));
        return e.Leer() ? Sprintf("Verein %lld", vrnr) : e.Text(0, 0);
    }
    // Rings are held in tenths: 2855 is written as 285.5 in a discipline with tenths and as 285 in
    // one without. An unknown discipline is treated as one of whole rings. The text is UTF-8,
    // ready for a sentence.
    std::string Ringe(long long disznr, long long ringe) const {
        const auto d = b_.disziplinen.find(disznr);
        return Utf8(KartenRingtext(static_cast<std::int32_t>(ringe),
                                   d != b_.disziplinen.end() && d->second.second));
    }
    // Null means that the class is not defined in this discipline; callers have to test for it
    // before reading limits from it.
    const Klasse* KlasseVon(long long disznr, long long mklnr) const {
        const auto k = b_.klassen.find({disznr, mklnr});
        return k == b_.klassen.end() ? nullptr : &k->second;
    }

    using Fuenf = std::tuple<long long, long long, long long, long long, long long>;
    // The key of one team's line-up in one round: discipline, class, club, team, round.
    // Aufstellungen builds the same key by hand from a team result, so the order of the five parts
    // must match there.
    static Fuenf Aufstellung(const Einzelergebnis& e) {
        return {e.disznr, e.mklnr, e.vrnr, e.mschnr, e.ergnr};
    }

    // The results in the order of `schluessel`, and a call of `gruppe` for every run of them
    // with the same `art`.
    template <typename Schluessel>
    std::vector<const Einzelergebnis*> Geordnet(Schluessel schluessel) const {
        // Pointers are sorted instead of rows, which avoids copying them. They stay valid because
        // the Bestand is const while the checks run.
        std::vector<const Einzelergebnis*> geordnet;
        geordnet.reserve(b_.einzelergebnisse.size());
        for (const auto& e : b_.einzelergebnisse)
            geordnet.push_back(&e);
        // Stable, so results with equal keys remain in rowid order. MehrfacheErgebnisse relies on
        // this to treat the later row as the duplicate.
        std::stable_sort(geordnet.begin(), geordnet.end(), [&](const auto* a, const auto* b) {
            return schluessel(*a) < schluessel(*b);
        });
        return geordnet;
    }
    template <typename Art, typename Gruppe>
    static void Gruppen(const std::vector<const Einzelergebnis*>& geordnet, Art art,
                        Gruppe gruppe) {
        // Looks just at neighbours, so the list must already be sorted by a key that begins with
        // `art`; otherwise one group would arrive in several pieces. A group has at least one
        // element, which is why callers may use front() without a test, and an empty list gives no
        // call.
        for (auto anfang = geordnet.begin(); anfang != geordnet.end();) {
            auto ende = anfang;
            while (ende != geordnet.end() && art(**ende) == art(**anfang))
                ++ende;
            gruppe(std::span<const Einzelergebnis* const>(&*anfang,
                                                          static_cast<std::size_t>(ende - anfang)));
            anfang = ende;
        }
    }

    // Per team and round the sum its team shooters make (a row written twice counts once, as
    // the line-ups show it), then team results against it, and line-ups larger than allowed.
    void Aufstellungen() {
        // Shooter, rings and flag follow the team key so that repeated rows of a shooter stand
        // next to each other. The duplicate test below compares with the previous row and would
        // miss repeats in any other order.
        const auto geordnet = Geordnet([](const Einzelergebnis& e) {
            return std::tuple_cat(Aufstellung(e), std::tuple(e.schnr, e.ringe, e.flag));
        });
        // Filled in the order in which the groups arrive, which is ascending by key. The binary
        // search further down depends on that, so nothing may be inserted out of order.
        std::vector<std::pair<Fuenf, long long>> summen;
        Gruppen(geordnet, Aufstellung, [&](std::span<const Einzelergebnis* const> gruppe) {
            const auto& erstes = *gruppe.front();
            const auto* klasse = KlasseVon(erstes.disznr, erstes.mklnr);
            std::vector<long long> ringe;
            std::size_t schuetzen = 0;
            for (std::size_t i = 0; i < gruppe.size(); ++i) {
                const auto& e = *gruppe[i];
                // Counts a shooter once, however many rows they have and whether or not those
                // count for the team. This is the number held against the class limit.
                const bool neuerSchuetze = i == 0 || gruppe[i - 1]->schnr != e.schnr;
                schuetzen += neuerSchuetze ? 1 : 0;
                // Takes a team row unless the row before it has the same shooter, rings and flag.
                // Two rows of one shooter with 2900 and 2900 add 2900 once, while 2900 and 2950
                // are both taken.
                if (e.flag == 1 && (i == 0 || gruppe[i - 1]->schnr != e.schnr ||
                                    gruppe[i - 1]->ringe != e.ringe || gruppe[i - 1]->flag != 1))
                    ringe.push_back(e.ringe);
            }
            // Without a class neither the limit nor the scoring count is known. No sum is stored
            // either, so the comparison below skips such teams.
            if (klasse == nullptr)
                return;
            if (klasse->hoechstens > 0 && static_cast<long long>(schuetzen) > klasse->hoechstens)
                Melden(Schwere::Fehler, "Zu viele Schützen", erstes.disznr, erstes.mklnr,
                       erstes.ergnr,
                       Sprintf("%zu Schützen haben für die Mannschaft geschossen, erlaubt sind "
                               "%lld.",
                               schuetzen, klasse->hoechstens))
                    .mannschaft = Mannschaft(erstes.vrnr, erstes.mschnr);
            // A line-up recorded with fewer team shooters than the class counts says nothing
            // about its sum.
            if (ringe.empty() || static_cast<long long>(ringe.size()) < klasse->wertung)
                return;
            // Highest first, so that cutting the list keeps the best. With a scoring count of 3
            // the results 2900, 2850, 2800 and 2700 give 8550, which is 855 rings; a class that
            // does not sort adds up all four and gets 11250.
            std::sort(ringe.begin(), ringe.end(), std::greater<>());
            if (klasse->sortiert)
                ringe.resize(std::min(ringe.size(),
                                      static_cast<std::size_t>(std::max(0LL, klasse->wertung))));
            long long summe = 0;
            for (const auto r : ringe)
                summe += r;
            summen.emplace_back(Aufstellung(erstes), summe);
        });
        for (const auto& m : b_.mannschaftsergebnisse) {
            const Fuenf schluessel{m.disznr, m.mklnr, m.vrnr, m.rmschnr, m.ergnr};
            const auto s = std::lower_bound(
                summen.begin(), summen.end(), schluessel,
                [](const auto& eintrag, const Fuenf& k) { return eintrag.first < k; });
            // Team results for which no sum was stored are passed over, as are those that agree. A
            // difference of a single tenth is already reported.
            if (s == summen.end() || s->first != schluessel || s->second == m.ringe)
                continue;
            // Not tested for null: a sum exists just for teams whose class was found above.
            const auto* klasse = KlasseVon(m.disznr, m.mklnr);
            auto& b = Melden(Schwere::Fehler, "Mannschaftssumme", m.disznr, m.mklnr, m.ergnr,
                             "Das Mannschaftsergebnis " + Ringe(m.disznr, m.ringe) +
                                 " weicht von der Summe " +
                                 (klasse->sortiert ? Sprintf("der besten %lld ", klasse->wertung)
                                                   : std::string("der ")) +
                                 "Einzelergebnisse " + Ringe(m.disznr, s->second) + " ab.");
            b.mannschaft = Mannschaft(m.vrnr, m.rmschnr);
        }
    }

    // Needs two passes over the results. The first checks each result by itself and collects the
    // two highest values per discipline; the search for outliers can start only when these are
    // final, since a later row may still raise either of them.
    void Einzelergebnisse() {
        // Per discipline the highest result and the highest of the others.
        std::map<long long, std::pair<long long, long long>> hoechste;
        for (const auto& e : b_.einzelergebnisse) {
            Werte(e.disznr, e.mklnr, e.ergnr, e.ringe,
                  [&](Befund& b) { Schuetze(b, e.schnr, e.vrnr); });
            Bezuege(e);
            // The first result of a discipline becomes the highest, with the smallest possible
            // number as a placeholder for the second. After 3000, 2500 and 2700 the pair is 3000
            // and 2700. A second 3000 would become the second value, so a shared best result is
            // never an outlier.
            auto [h, neu] =
                hoechste.try_emplace(e.disznr, e.ringe, std::numeric_limits<long long>::min());
            if (neu)
                continue;
            if (e.ringe > h->second.first)
                h->second = {e.ringe, h->second.first};
            else if (e.ringe > h->second.second)
                h->second.second = e.ringe;
        }
        // Serves both as the sort key and as the group key, so each group holds the results of one
        // shooter in one round of one discipline, across classes and teams.
        const auto jeRunde = [](const Einzelergebnis& e) {
            return std::tuple(e.disznr, e.schnr, e.ergnr);
        };
        Gruppen(Geordnet(jeRunde), jeRunde,
                [&](std::span<const Einzelergebnis* const> g) { MehrfacheErgebnisse(g); });
        for (const auto& e : b_.einzelergebnisse) {
            const auto [erster, zweiter] = hoechste.at(e.disznr);
            // Compares in whole numbers to avoid rounding: with 2700 as the next best, 3000 is
            // reported because 30000 exceeds 29700, while 2970 is exactly a tenth more and passes.
            // The test for more than 0 leaves out disciplines with a single result, whose second
            // value is still the placeholder.
            if (e.ringe == erster && zweiter > 0 && e.ringe * 10 > zweiter * 11)
                Schuetze(Melden(Schwere::Hinweis, "Ausreißer", e.disznr, e.mklnr, e.ergnr,
                                "Das Ergebnis " + Ringe(e.disznr, e.ringe) +
                                    " liegt mehr als ein Zehntel über dem höchsten übrigen "
                                    "Ergebnis der Disziplin, " +
                                    Ringe(e.disznr, zweiter) + "."),
                         e.schnr, e.vrnr);
        }
    }

    // Rings below 0 or, in a discipline of whole rings, with tenths.
    template <typename Zuordnen>
    void Werte(long long disznr, long long mklnr, long long runde, long long ringe,
               Zuordnen zuordnen) {
        // Shared by individual and team results; `zuordnen` adds the shooter or the team to the
        // finding. The two tests are independent, so -5 in a discipline of whole rings yields two
        // findings.
        if (ringe < 0)
            zuordnen(Melden(Schwere::Fehler, "Negative Ringe", disznr, mklnr, runde,
                            "Das Ergebnis " + Ringe(disznr, ringe) + " ist negativ."));
        const auto d = b_.disziplinen.find(disznr);
        // An unknown discipline is left out, since it is not known whether it counts tenths. The
        // sentence prints the raw number, because Ringe would cut 2855 to 285 and hide the very
        // digit that is wrong.
        if (ringe % 10 != 0 && d != b_.disziplinen.end() && !d->second.second)
            zuordnen(Melden(Schwere::Fehler, "Zehntel", disznr, mklnr, runde,
                            Sprintf("Das Ergebnis %lld Zehntelringe hat Zehntel, die Disziplin "
                                    "wertet aber ganze Ringe.",
                                    ringe)));
    }

    // A result's class, round, club, team and shooter must be defined. A round beyond the class
    // contradicts it; what is not defined at all only misses in the views.
    void Bezuege(const Einzelergebnis& e) {
        const auto* klasse = KlasseVon(e.disznr, e.mklnr);
        const auto melden = [&](const char* art, const std::string& satz,
                                Schwere schwere = Schwere::Hinweis) {
            Schuetze(Melden(schwere, art, e.disznr, e.mklnr, e.ergnr, satz), e.schnr, e.vrnr);
        };
        // The round can be judged only against a known class, hence the else. The questions about
        // class, club and shooter are asked separately, so one result can lead to three findings
        // here.
        if (klasse == nullptr)
            melden("Unbekannte Klasse",
                   Sprintf("Die Klasse %lld gibt es in der Disziplin nicht.", e.mklnr));
        else if (e.ergnr < 1 || e.ergnr > klasse->runden)
            melden("Durchgang außerhalb",
                   Sprintf("Der Durchgang %lld liegt außerhalb der %lld Durchgänge der Klasse.",
                           e.ergnr, klasse->runden),
                   Schwere::Fehler);
        if (b_.vereine.count(e.vrnr) == 0)
            melden("Unbekannter Verein", Sprintf("Den Verein %lld gibt es nicht.", e.vrnr));
        else if (e.flag == 1 && b_.mannschaften.count({e.disznr, e.mklnr, e.vrnr, e.mschnr}) == 0)
            melden("Unbekannte Mannschaft", "Die Mannschaft " + Utf8(Mannschaft(e.vrnr, e.mschnr)) +
                                                " ist in der Klasse nicht gemeldet.");
        if (b_.schuetzen.count(e.schnr) == 0)
            melden("Unbekannter Schütze",
                   Sprintf("Einen Schützen mit der Passnummer %lld gibt es nicht.", e.schnr));
    }

    // One shooter, round and discipline: one team, and one result per class.
    void MehrfacheErgebnisse(std::span<const Einzelergebnis* const> ergebnisse) {
        if (ergebnisse.size() < 2)
            return;
        const auto& erstes = *ergebnisse.front();
        // The class is left out of the key: the same team in two classes is no contradiction here,
        // but two teams are, even within one club. The set also gives the list in the sentence a
        // fixed order without repeats.
        std::set<std::pair<long long, long long>> teams;
        for (const auto* e : ergebnisse)
            teams.insert({e->vrnr, e->mschnr});
        if (teams.size() > 1) {
            std::string liste;
            for (const auto& [vrnr, mschnr] : teams)
                liste += (liste.empty() ? "" : " und ") + Utf8(Mannschaft(vrnr, mschnr));
            Schuetze(Melden(Schwere::Fehler, "Zwei Mannschaften", erstes.disznr, erstes.mklnr,
                            erstes.ergnr, "Der Schütze schießt im Durchgang für " + liste + "."),
                     erstes.schnr, erstes.vrnr);
        }
        // Compares each row with the earlier ones of the group and stops at the first that leads
        // to a finding, so a row is reported once at most. Three identical rows give two findings,
        // one for the second and one for the third.
        for (std::size_t i = 0; i < ergebnisse.size(); ++i)
            for (std::size_t j = 0; j < i; ++j) {
                const auto& a = *ergebnisse[j];
                const auto& b = *ergebnisse[i];
                // Two teams are told above.
                if (a.mklnr != b.mklnr || a.vrnr != b.vrnr || a.mschnr != b.mschnr)
                    continue;
                if (a.Zeile() == b.Zeile())
                    Schuetze(Melden(Schwere::Hinweis, "Doppelte Zeile", b.disznr, b.mklnr, b.ergnr,
                                    "Das Ergebnis " + Ringe(b.disznr, b.ringe) +
                                        " steht zweimal gleich in der Datei."),
                             b.schnr, b.vrnr);
                else if (a.ringe != b.ringe)
                    Schuetze(Melden(Schwere::Fehler, "Doppeltes Ergebnis", b.disznr, b.mklnr,
                                    b.ergnr,
                                    "Der Schütze hat im Durchgang zwei Ergebnisse: " +
                                        Ringe(b.disznr, a.ringe) + " und " +
                                        Ringe(b.disznr, b.ringe) + "."),
                             b.schnr, b.vrnr);
                else
                    continue;
                break;
            }
    }

    void Mannschaftsergebnisse() {
        for (const auto& m : b_.mannschaftsergebnisse) {
            const auto zuordnen = [&](Befund& b) { b.mannschaft = Mannschaft(m.vrnr, m.rmschnr); };
            Werte(m.disznr, m.mklnr, m.ergnr, m.ringe, zuordnen);
            // At most one of the three findings below is made per result, because each test makes
            // sense only when the one before it has passed. Ring values are checked before that
            // and independently of it.
            const auto* klasse = KlasseVon(m.disznr, m.mklnr);
            if (klasse == nullptr)
                zuordnen(
                    Melden(Schwere::Hinweis, "Unbekannte Klasse", m.disznr, m.mklnr, m.ergnr,
                           Sprintf("Die Klasse %lld gibt es in der Disziplin nicht.", m.mklnr)));
            else if (m.ergnr < 1 || m.ergnr > klasse->runden)
                zuordnen(Melden(Schwere::Fehler, "Durchgang außerhalb", m.disznr, m.mklnr, m.ergnr,
                                Sprintf("Der Durchgang %lld liegt außerhalb der %lld Durchgänge "
                                        "der Klasse.",
                                        m.ergnr, klasse->runden)));
            else if (b_.mannschaften.count({m.disznr, m.mklnr, m.vrnr, m.rmschnr}) == 0)
                zuordnen(Melden(Schwere::Hinweis, "Unbekannte Mannschaft", m.disznr, m.mklnr,
                                m.ergnr, "Die Mannschaft ist in der Klasse nicht gemeldet."));
        }
    }

    void Paarungen() {
        // The first result of each team and round, and the latest round of each class.
        std::map<std::tuple<long long, long long, long long, long long, long long>,
                 const Mannschaftsergebnis*>
            ergebnisse;
        std::map<std::pair<long long, long long>, long long> letzte;
        for (const auto& m : b_.mannschaftsergebnisse) {
            ergebnisse.try_emplace({m.disznr, m.mklnr, m.vrnr, m.rmschnr, m.ergnr}, &m);
            // A class not seen before starts at 0, so a class with results just in rounds 1 and 3
            // ends with 3.
            auto& l = letzte[{m.disznr, m.mklnr}];
            l = std::max(l, m.ergnr);
        }
        std::set<std::tuple<long long, long long, long long, long long, long long>> gepaart;
        for (const auto& p : b_.paarungen) {
            // A side without a club is no encounter to check. Neither team is noted as paired
            // then, so a result of the remaining team shows up in the last loop.
            if (p.hv <= 0 || p.gv <= 0)
                continue;
            gepaart.insert({p.disznr, p.mklnr, p.hv, p.hm, p.runde});
            gepaart.insert({p.disznr, p.mklnr, p.gv, p.gm, p.runde});
            const auto heim = ergebnisse.find({p.disznr, p.mklnr, p.hv, p.hm, p.runde});
            const auto gast = ergebnisse.find({p.disznr, p.mklnr, p.gv, p.gm, p.runde});
            const auto l = letzte.find({p.disznr, p.mklnr});
            // A missing result is an error only once the class has moved on. With results up to
            // round 4 a gap in round 3 is reported; a gap in round 4 may simply not have been shot
            // yet.
            const bool spaeter = l != letzte.end() && l->second > p.runde;
            // Goes through both sides so that the finding names the team whose result is missing.
            // If both are missing, two findings with the same sentence and different teams arise.
            for (const auto& [seite, vrnr, rmschnr] :
                 {std::tuple{heim, p.hv, p.hm}, std::tuple{gast, p.gv, p.gm}})
                if (seite == ergebnisse.end() && spaeter)
                    Melden(Schwere::Fehler, "Ergebnis fehlt", p.disznr, p.mklnr, p.runde,
                           "Zur Begegnung " + Utf8(Mannschaft(p.hv, p.hm)) + " - " +
                               Utf8(Mannschaft(p.gv, p.gm)) +
                               " fehlt das Ergebnis, obwohl spätere Durchgänge Ergebnisse haben.")
                        .mannschaft = Mannschaft(vrnr, rmschnr);
            if (heim == ergebnisse.end() || gast == ergebnisse.end())
                continue;
            const auto& h = *heim->second;
            const auto& g = *gast->second;
            // Looks for a contradiction in direction and not for particular point values: 8550 to
            // 8500 rings with points 0 to 2 is reported, whereas 2 to 0 and 1 to 1 pass. Equal
            // rings are compatible with any points.
            if ((h.ringe > g.ringe && h.plus < g.plus) || (g.ringe > h.ringe && g.plus < h.plus))
                Melden(Schwere::Fehler, "Punkte passen nicht", p.disznr, p.mklnr, p.runde,
                       "In der Begegnung " + Utf8(Mannschaft(p.hv, p.hm)) + " - " +
                           Utf8(Mannschaft(p.gv, p.gm)) +
                           " bekommt die Mannschaft mit mehr "
                           "Ringen weniger Punkte: " +
                           Ringe(p.disznr, h.ringe) + " : " + Ringe(p.disznr, g.ringe) +
                           Sprintf(", Punkte %lld : %lld.", h.plus, g.plus));
        }
        // Runs after the loop over the encounters, because `gepaart` must be complete. Results of
        // an unknown class are left to Mannschaftsergebnisse, which reports them already.
        for (const auto& m : b_.mannschaftsergebnisse)
            if (KlasseVon(m.disznr, m.mklnr) != nullptr &&
                gepaart.count({m.disznr, m.mklnr, m.vrnr, m.rmschnr, m.ergnr}) == 0)
                Melden(Schwere::Hinweis, "Ohne Paarung", m.disznr, m.mklnr, m.ergnr,
                       "Die Mannschaft hat ein Ergebnis, aber keine Begegnung im Durchgang.")
                    .mannschaft = Mannschaft(m.vrnr, m.rmschnr);
    }

    // A date the calendars cannot read is left out of them; an empty one gives no date at all.
    void Termine() {
        for (const auto& t : b_.termine) {
            // Spaces and tabs alone count as empty and are passed over silently; anything else
            // that TerminLesen rejects is reported with its text.
            const bool leer = t.text.find_first_not_of(" \t") == std::string::npos;
            if (!leer && !TerminLesen(t.text))
                Melden(Schwere::Hinweis, "Unlesbares Datum", t.disznr, t.mklnr, t.runde,
                       "Das Datum \"" + Utf8(t.text) +
                           "\" des Durchgangs lässt sich nicht als Tag lesen; der Termin fehlt "
                           "in den Kalendern.");
        }
    }

    const Datenbank& db_;
    const Bestand& b_;
    std::vector<Befund> befunde_;
};

} // namespace

std::vector<Befund> PlausibilitaetPruefen(Datenbank& db) {
    // Opened before the first query and held until the function returns, so the tables, the names
    // looked up later and the shortened texts are read under one transaction.
    Lesetransaktion transaktion(db);
    const Bestand bestand(db);
    auto befunde = Pruefung(db, bestand).Alles();
    // These findings keep the default discipline -1, so the sort places them ahead of the hints
    // that belong to a discipline. Their sentence does not pass through Cp1252, which is why the
    // ellipsis is written as its Windows-1252 byte \x85. The number shown is one below the limit
    // because the ellipsis takes the last place.
    for (auto& gekuerzt : GekuerzteTexte(db))
        befunde.push_back(
            {.schwere = Schwere::Hinweis,
             .art = Cp1252("Gekürzter Text"),
             .name = std::move(gekuerzt.text),
             .satz = gekuerzt.tabelle + "." + gekuerzt.spalte +
                     Sprintf(" hat %lld Zeichen; gezeigt werden die ersten %zu und \x85.",
                             gekuerzt.laenge, kLaengsterText - 1)});
    std::stable_sort(befunde.begin(), befunde.end(), [](const Befund& a, const Befund& b) {
        // Errors come first because Fehler is declared before Hinweis in the enum; reordering the
        // enum would reverse the report.
        return std::make_tuple(a.schwere, a.disznr, a.mklnr, a.durchgang) <
               std::make_tuple(b.schwere, b.disznr, b.mklnr, b.durchgang);
    });
    return befunde;
}

int AnzahlFehler(const std::vector<Befund>& befunde) {
    return static_cast<int>(std::count_if(befunde.begin(), befunde.end(), [](const Befund& b) {
        return b.schwere == Schwere::Fehler;
    }));
}

std::string UnstimmigkeitenZeile(Datenbank& db) {
    // Runs the complete check and not a shortened one, so it costs as much as the full report.
    // Hints are ignored: data with nothing but hints give an empty line.
    const int fehler = AnzahlFehler(PlausibilitaetPruefen(db));
    if (fehler == 0)
        return "";
    return Cp1252(Sprintf("Die Datei enthält %d %s (Auswertung > Plausibilität).", fehler,
                          fehler == 1 ? "Unstimmigkeit" : "Unstimmigkeiten"));
}

} // namespace zsf
