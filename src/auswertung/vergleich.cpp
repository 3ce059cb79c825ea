/*
 * Compares two states of a results database and reports what changed as one sorted list. Each
 * state is read into memory as tables sorted by key with one row per key, so that two of them can
 * be walked side by side and a key turns out to be old, new or in both. Checks come first: a state
 * that is damaged, holds no results or belongs to another league or season ends in an error text.
 * Team names and league tables still use the databases during the comparison, so both must stay
 * open until it ends.
 */
#include "auswertung/vergleich.h"

#include "auswertung/schuetzenkarte.h"
#include "standings/msch_tabellen_berechnen.h"
#include "standings/mschname.h"
#include "storage/cp1252.h"
#include "storage/datenbank.h"
#include "storage/lesetransaktion.h"
#include "storage/sprintf.h"
#include "storage/vergleichsbasis.h"
#include "storage/wettkampfdatenablage.h"

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <set>
#include <tuple>

namespace zsf {
namespace {

// The rows of a table by key, the first row of each key only, ascending by key; `W` holds the
// values of a row.
template <std::size_t N, typename W = std::array<long long, 0>> struct Bestand {
    using Schluessel = std::array<long long, N>;
    struct Zeile {
        Schluessel schluessel;
        W werte;
    };
    std::vector<Zeile> zeilen;

    // A binary search, so it works only once `Lesen` has sorted the rows. The pointer leads into
    // `zeilen` and is void as soon as that list changes; null means the key is not there.
    const Zeile* Finden(const Schluessel& s) const {
        const auto it =
            std::lower_bound(zeilen.begin(), zeilen.end(), s,
                             [](const Zeile& z, const Schluessel& k) { return z.schluessel < k; });
        return it != zeilen.end() && it->schluessel == s ? &*it : nullptr;
    }
};

// The values after the key: numbers, or texts.
template <std::size_t M>
void WerteLesen(const Abfragezeile& z, int ab, std::array<long long, M>& werte) {
    // The type of `werte` picks this overload or the one for texts. With M = 0, for tables that
    // are all key, nothing is read.
    for (std::size_t i = 0; i < M; ++i)
        werte[i] = z.Zahl(ab + static_cast<int>(i));
}
template <std::size_t M>
void WerteLesen(const Abfragezeile& z, int ab, std::array<std::string, M>& werte) {
    for (std::size_t i = 0; i < M; ++i)
        werte[i] = z.Text(ab + static_cast<int>(i));
}

// Reads `sql`, in the order of the table: the first N columns form the key, the rest are the
// values. Rows that `zaehlt`
// refuses are left out. False when the query fails.
template <std::size_t N, typename W>
bool Lesen(const Datenbank& db, const std::string& sql, Bestand<N, W>& bestand,
           const std::function<bool(const Abfragezeile&)>& zaehlt = {},
           const char* grosseTabelle = nullptr) {
    // The rows of a large table are counted first: growing the list as they come would copy it
    // over and over.
    if (grosseTabelle != nullptr)
        bestand.zeilen.reserve(static_cast<std::size_t>(std::max(
            0LL,
            db.Abfragen(std::string("SELECT count(*) FROM ") + grosseTabelle + ";").Zahl(0, 0))));
    const bool gelesen = db.ZeilenDurchgehen(sql, {}, [&](const Abfragezeile& z) {
        // Refused rows drop out before duplicates are removed, so a refused row cannot hide a
        // later one with the same key that counts.
        if (zaehlt && !zaehlt(z))
            return;
        typename Bestand<N, W>::Zeile zeile;
        for (std::size_t i = 0; i < N; ++i)
            zeile.schluessel[i] = z.Zahl(static_cast<int>(i));
        WerteLesen(z, static_cast<int>(N), zeile.werte);
        bestand.zeilen.push_back(std::move(zeile));
    });
    // The sort must be stable: rows of equal key stay in the order they were read, and the step
    // after it keeps the first. The ORDER BY of the query thus decides which duplicate wins. With
    // rowids 3 and 9 for the same club number, the descending query reads 9 first and keeps it.
    std::stable_sort(bestand.zeilen.begin(), bestand.zeilen.end(),
                     [](const auto& a, const auto& b) { return a.schluessel < b.schluessel; });
    bestand.zeilen.erase(
        std::unique(bestand.zeilen.begin(), bestand.zeilen.end(),
                    [](const auto& a, const auto& b) { return a.schluessel == b.schluessel; }),
        bestand.zeilen.end());
    // After a failed query the rows read so far are still in `bestand`, so the caller has to look
    // at the result before using them.
    return gelesen;
}

// Walks the keys of both, ascending: `paar` gets the row before and now, either may be null.
template <std::size_t N, typename W, typename F>
void Abgleichen(const Bestand<N, W>& alt, const Bestand<N, W>& neu, F paar) {
    using Zeile = typename Bestand<N, W>::Zeile;
    // A typed null, because the callbacks take their rows as `const auto*`, which cannot be
    // deduced from a bare nullptr.
    constexpr const Zeile* kKeine = nullptr;
    auto a = alt.zeilen.begin(), n = neu.zeilen.begin();
    while (a != alt.zeilen.end() || n != neu.zeilen.end()) {
        // The smaller key is the one missing on the other side, which holds only because both
        // lists are sorted and free of duplicates. Old keys 1, 3 and new keys 1, 2 give 1 with
        // both rows, 2 with the new row only and 3 with the old row only.
        if (n == neu.zeilen.end() || (a != alt.zeilen.end() && a->schluessel < n->schluessel)) {
            paar(a->schluessel, &*a, kKeine);
            ++a;
        } else if (a == alt.zeilen.end() || n->schluessel < a->schluessel) {
            paar(n->schluessel, kKeine, &*n);
            ++n;
        } else {
            paar(a->schluessel, &*a, &*n);
            ++a;
            ++n;
        }
    }
}

// True only for a cell that is numerically zero. A text or an SQL Null is not zero here, so a row
// with such a cell is kept by the filter in `LesenAus`.
bool IstNull(const Abfragezeile& z, int spalte) {
    return z.Art(spalte) != Zellart::Text && z.Art(spalte) != Zellart::Null &&
           z.Kommazahl(spalte) == 0;
}

// One state of the results, as far as the comparison reads it.
struct Stand {
    using Text = std::array<std::string, 1>;
    // Not owned. `Mannschaft` and the league tables use it after reading, so the database must
    // outlive this object.
    Datenbank* db = nullptr;
    Bestand<1, std::array<std::string, 3>> disziplinen; // Nr -> Bezeichnung, Saisonname, Zehntel
    Bestand<2, Text> klassen;                           // Disznr, Nr -> Klname
    Bestand<2, Text> schuetzen;                         // Passnr, VrNr -> Name
    Bestand<1, Text> vereine; // Nummer -> Name (of the last row: read backwards)
    Bestand<4> mannschaften;  // Disznr, Mklnr, Vrnr, Rmschnr
    Bestand<7> paarungen;     // Disznr, Mklnr, Kampfnr, home and guest team
    Bestand<3, Text> termine; // Disznr, Mklnr, Nr_in_klasse -> Termin
    // Disznr, Mklnr, Vrnr, Rmschnr, Ergnr -> Ringerg, Pluspunkte, Minuspunkte
    Bestand<5, std::array<long long, 3>> mannschaftsergebnisse;
    // Disznr, Mschklnr, Schnr, Ergnr -> Ringerg, Vrnr
    Bestand<4, std::array<long long, 2>> ergebnisse;
    std::string datenstand;
    std::optional<std::string> gauname; // of the stored record, where there is one

    // Fills all tables from one database. The chain stops at the first query that fails, leaving
    // the later tables empty, so a state that returned false must not be compared.
    bool LesenAus(Datenbank& quelle) {
        db = &quelle;
        // The column counts from 0 within the SELECT: 5 and 4 below are both Ringerg. As rows with
        // zero rings are left out, a result going from 0 to 350 is reported as new, not as a
        // correction.
        const auto nichtNull = [](int spalte) {
            return [spalte](const Abfragezeile& z) { return !IstNull(z, spalte); };
        };
        const bool gelesen =
            Lesen(quelle,
                  "SELECT Nr, Bezeichnung, Saisonname, Zehntelflag FROM Disznamen ORDER BY rowid;",
                  disziplinen) &&
            Lesen(quelle, "SELECT Disznr, Nr, Klname FROM Mschklassen ORDER BY rowid;", klassen) &&
            Lesen(quelle, "SELECT Passnr, VrNr, Name FROM Schuetzen ORDER BY rowid;", schuetzen) &&
            Lesen(quelle, "SELECT Nummer, Name FROM Vereine_gau ORDER BY rowid DESC;", vereine) &&
            Lesen(quelle, "SELECT Disznr, Mklnr, Vrnr, Rmschnr FROM Msch_in_klassen;",
                  mannschaften) &&
            Lesen(quelle,
                  "SELECT Disznr, Mklnr, Kampfnr, Heimvrnr, Heimmschnr, Gastvrnr, Gastmschnr "
                  "FROM Gegner;",
                  paarungen) &&
            Lesen(quelle, "SELECT Disznr, Mklnr, Nr_in_klasse, Termin FROM Termine ORDER BY rowid;",
                  termine) &&
            Lesen(quelle,
                  "SELECT Disznr, Mklnr, Vrnr, Rmschnr, Ergnr, Ringerg, Pluspunkte, Minuspunkte "
                  "FROM Mscherg ORDER BY rowid;",
                  mannschaftsergebnisse, nichtNull(5), "Mscherg") &&
            Lesen(quelle,
                  "SELECT Disznr, Mschklnr, Schnr, Ergnr, Ringerg, Vrnr FROM Schuetzenerg ORDER BY "
                  "rowid;",
                  ergebnisse, nichtNull(4), "Schuetzenerg");
        const auto satz = AbgelegteWettkampfdaten(quelle);
        // Without a stored record the data state is an empty text and `gauname` stays unset, which
        // `Unvergleichbar` takes as nothing to compare.
        datenstand = satz ? satz->datenstand() : "";
        if (satz)
            gauname = satz->gauname();
        return gelesen;
    }

    std::string Verein(long long vrnr) const {
        const auto* v = vereine.Finden({vrnr});
        return v ? v->werte[0] : "";
    }
    std::string Schuetzenname(long long passnr, long long vrnr) const {
        const auto* s = schuetzen.Finden({passnr, vrnr});
        return s ? s->werte[0] : std::string("?");
    }
    // Gives the name with pass number and club in brackets. The club is left out when its number
    // is unknown, and an unknown shooter becomes "?", as in "? (4711)".
    std::string Schuetze(long long passnr, long long vrnr) const {
        const auto verein = Verein(vrnr);
        return Schuetzenname(passnr, vrnr) + " (" + std::to_string(passnr) +
               (verein.empty() ? "" : ", " + verein) + ")";
    }
    // Falls back to the bare numbers when no name is found, so that a report always says which
    // team it means.
    std::string Mannschaft(long long vrnr, long long rmschnr) const {
        const auto name = MschName(*db, static_cast<int>(vrnr), static_cast<int>(rmschnr));
        return name.empty() ? Sprintf("Verein %lld, Mannschaft %lld", vrnr, rmschnr) : name;
    }
    // The flag is stored as text and read as a number; a discipline that is not in the table
    // counts as having no tenths.
    bool Zehntel(long long disznr) const {
        const auto* d = disziplinen.Finden({disznr});
        return d && AtolWert(d->werte[2]) > 0;
    }
};

// Turns the differences between two states into entries of `v_`. It keeps references only, so both
// states and the result must outlive it.
class Vergleicher {
public:
    Vergleicher(const Stand& alt, const Stand& neu, Vergleich& v) : alt_(alt), neu_(neu), v_(v) {}

    // The disciplines in `v_` must be filled in beforehand, since the league tables are compared
    // for exactly those. The order of the calls is not the final order: the caller sorts the
    // changes afterwards.
    void Alles() {
        Schuetzen();
        Mannschaften();
        Paarungen();
        Termine();
        Mannschaftsergebnisse();
        Ergebnisse();
        for (const auto& [disznr, name] : v_.disziplinen)
            Tabellen(disznr);
    }

private:
    void Melden(Aenderung a) { v_.aenderungen.push_back(std::move(a)); }

    // The new state's tenths setting is used for old values too, so that both sides of a change
    // are written alike.
    std::string Ringe(long long disznr, long long ringe) const {
        return KartenRingtext(static_cast<std::int32_t>(ringe), neu_.Zehntel(disznr));
    }

    // The club number is part of the key, so a shooter who changes clubs appears once as removed
    // and once as new. A changed name under the same key is not reported.
    void Schuetzen() {
        Abgleichen(alt_.schuetzen, neu_.schuetzen,
                   [&](const auto& k, const auto* a, const auto* n) {
                       if (!a || !n)
                           Melden({.art = n ? Aenderungsart::NeuerSchuetze
                                            : Aenderungsart::EntfernterSchuetze,
                                   .wer = (n ? neu_ : alt_).Schuetze(k[0], k[1]),
                                   .passnr = k[0],
                                   .name = (n ? neu_ : alt_).Schuetzenname(k[0], k[1])});
                   });
    }

    // The class is part of the key, so a team moved to another class is reported as removed from
    // one and new in the other.
    void Mannschaften() {
        Abgleichen(alt_.mannschaften, neu_.mannschaften,
                   [&](const auto& k, const auto* a, const auto* n) {
                       if (!a || !n)
                           Melden({.art = n ? Aenderungsart::NeueMannschaft
                                            : Aenderungsart::EntfernteMannschaft,
                                   .disznr = static_cast<int>(k[0]),
                                   .mklnr = static_cast<int>(k[1]),
                                   .mannschaft = true,
                                   .wer = (n ? neu_ : alt_).Mannschaft(k[2], k[3])});
                   });
    }

    // All seven columns are the key, so there is no such thing as a changed pairing: swapping home
    // and guest gives one removed and one new entry.
    void Paarungen() {
        Abgleichen(
            alt_.paarungen, neu_.paarungen, [&](const auto& k, const auto* a, const auto* n) {
                if (!a || !n) {
                    const auto& stand = n ? neu_ : alt_;
                    Melden({.art = n ? Aenderungsart::NeuePaarung : Aenderungsart::EntferntePaarung,
                            .disznr = static_cast<int>(k[0]),
                            .mklnr = static_cast<int>(k[1]),
                            .durchgang = static_cast<int>(k[2]),
                            .mannschaft = true,
                            .wer = stand.Mannschaft(k[3], k[4]) + " - " +
                                   stand.Mannschaft(k[5], k[6])});
                }
            });
    }

    void Termine() {
        Abgleichen(alt_.termine, neu_.termine, [&](const auto& k, const auto* a, const auto* n) {
            // The texts are compared as written, so the same day in another spelling counts as a
            // change. A date that exists on one side only leaves the other text empty.
            if (!a || !n || a->werte[0] != n->werte[0])
                Melden({.art = Aenderungsart::Termin,
                        .disznr = static_cast<int>(k[0]),
                        .mklnr = static_cast<int>(k[1]),
                        .durchgang = static_cast<int>(k[2]),
                        .alt = a ? a->werte[0] : "",
                        .neu = n ? n->werte[0] : ""});
        });
    }

    std::string Mannschaftswert(long long disznr, const std::array<long long, 3>& w) const {
        return Ringe(disznr, w[0]) + Sprintf(" (%lld:%lld)", w[1], w[2]);
    }

    void Mannschaftsergebnisse() {
        Abgleichen(alt_.mannschaftsergebnisse, neu_.mannschaftsergebnisse,
                   [&](const auto& k, const auto* a, const auto* n) {
                       // Rings and both kinds of points count: a total that stays the same while
                       // its points go from 2:0 to 0:2 is still a correction.
                       if (a && n && a->werte == n->werte)
                           return;
                       Aenderung m{.art = Art(a, n),
                                   .disznr = static_cast<int>(k[0]),
                                   .mklnr = static_cast<int>(k[1]),
                                   .durchgang = static_cast<int>(k[4]),
                                   .mannschaft = true,
                                   .wer = (n ? neu_ : alt_).Mannschaft(k[2], k[3])};
                       if (a)
                           m.alt = Mannschaftswert(k[0], a->werte);
                       if (n)
                           m.neu = Mannschaftswert(k[0], n->werte);
                       Melden(std::move(m));
                   });
    }

    void Ergebnisse() {
        Abgleichen(alt_.ergebnisse, neu_.ergebnisse,
                   [&](const auto& k, const auto* a, const auto* n) {
                       // Only the rings are compared. The club number in the second value serves
                       // to name the shooter, and a change in it alone is not reported.
                       if (a && n && a->werte[0] == n->werte[0])
                           return;
                       // The new row is preferred, and the name is then taken from the same state,
                       // so that pass number and club number match that state's list of shooters.
                       const auto* zeile = n ? n : a;
                       Aenderung e{.art = Art(a, n),
                                   .disznr = static_cast<int>(k[0]),
                                   .mklnr = static_cast<int>(k[1]),
                                   .durchgang = static_cast<int>(k[3]),
                                   .wer = (n ? neu_ : alt_).Schuetze(k[2], zeile->werte[1]),
                                   .passnr = k[2],
                                   .name = (n ? neu_ : alt_).Schuetzenname(k[2], zeile->werte[1])};
                       if (a)
                           e.alt = Ringe(k[0], a->werte[0]);
                       if (n)
                           e.neu = Ringe(k[0], n->werte[0]);
                       Melden(std::move(e));
                   });
    }

    // `Abgleichen` hands over at least one row, so the case of two nulls does not arise. Two rows
    // mean a correction, because the callers have already returned for equal ones.
    template <typename Z> static Aenderungsart Art(const Z* a, const Z* n) {
        return !a   ? Aenderungsart::NeuesErgebnis
               : !n ? Aenderungsart::EntferntesErgebnis
                    : Aenderungsart::Korrektur;
    }

    // The latest round with a team result of each class of the discipline.
    static std::map<int, int> LetzteRunden(const Stand& s, int disznr) {
        // A class without any team result gets no entry at all, which `Tabellen` uses to skip it.
        // Rows with zero rings were dropped on reading and do not count as a round.
        std::map<int, int> runden;
        for (const auto& z : s.mannschaftsergebnisse.zeilen)
            if (z.schluessel[0] == disznr) {
                auto& r = runden[static_cast<int>(z.schluessel[1])];
                r = std::max(r, static_cast<int>(z.schluessel[4]));
            }
        return runden;
    }

    // Teams that changed their place in the table of their class, each table after the class's
    // latest round with results, and a new leader.
    void Tabellen(int disznr) {
        const auto runden = LetzteRunden(alt_, disznr), jetzt = LetzteRunden(neu_, disznr);
        Tabellenverlauf vorher(*alt_.db, disznr), nachher(*neu_.db, disznr);
        for (const auto& [mklnr, runde] : jetzt) {
            // A class without results in the old state has no earlier table, so no team can have
            // moved in it.
            const auto alteRunde = runden.find(mklnr);
            if (alteRunde == runden.end())
                continue;
            // The two tables may stand after different rounds: with round 5 as the latest before
            // and round 6 now, the calls pass 4 and 5.
            const auto alte = vorher.Nach(mklnr, alteRunde->second - 1);
            const auto tabelle = nachher.Nach(mklnr, runde - 1);
            if (alte.empty())
                continue;
            for (std::size_t p = 0; p < tabelle.size(); ++p) {
                const auto& t = tabelle[p];
                // Teams are matched by club and team number, and the position in the list is the
                // place, counted from 0. A team that was not in the old table is skipped, as it
                // has no earlier place.
                const auto war =
                    std::find_if(alte.begin(), alte.end(), [&t](const _mschtabellen& a) {
                        return a.vrnr == t.vrnr && a.rmschnr == t.rmschnr;
                    });
                if (war == alte.end())
                    continue;
                const auto platzVorher = static_cast<std::size_t>(war - alte.begin());
                // A team that climbs from third to first gets two entries: this one, with the
                // former leader in `alt`, and the change of place from "3" to "1" below.
                if (p == 0 && platzVorher != 0)
                    Melden({.art = Aenderungsart::NeuerTabellenfuehrer,
                            .disznr = disznr,
                            .mklnr = mklnr,
                            .mannschaft = true,
                            .wer = neu_.Mannschaft(t.vrnr, t.rmschnr),
                            .alt = neu_.Mannschaft(alte[0].vrnr, alte[0].rmschnr)});
                if (p != platzVorher)
                    Melden({.art = Aenderungsart::Tabellenplatz,
                            .disznr = disznr,
                            .mklnr = mklnr,
                            .mannschaft = true,
                            .wer = neu_.Mannschaft(t.vrnr, t.rmschnr),
                            .alt = std::to_string(platzVorher + 1),
                            .neu = std::to_string(p + 1),
                            .punkte = t.pluspunkte - war->pluspunkte});
            }
        }
    }

    const Stand& alt_;
    const Stand& neu_;
    Vergleich& v_;
};

// Why the base cannot be compared with the state now, or nothing: the results of another league
// (district or disciplines) or season would all be new.
std::optional<std::string> Unvergleichbar(const Stand& alt, const Stand& neu) {
    // Without disciplines on one side there is nothing to tell the leagues apart by, so the
    // comparison goes ahead.
    if (alt.disziplinen.zeilen.empty() || neu.disziplinen.zeilen.empty())
        return std::nullopt;
    // Season names are gathered as a set, so neither the order of the disciplines nor repeated
    // names matter.
    const auto saisons = [](const Stand& s) {
        std::set<std::string> namen;
        for (const auto& d : s.disziplinen.zeilen)
            namen.insert(d.werte[1]);
        return namen;
    };
    if (saisons(alt) != saisons(neu))
        return "Die Vergleichsbasis gehört zu einer anderen Saison.";
    const auto andereLiga = "Die Vergleichsbasis gehört zu einer anderen Liga.";
    // The district decides only when both states know it; otherwise the disciplines below have to
    // settle it.
    if (alt.gauname && neu.gauname && *alt.gauname != *neu.gauname)
        return andereLiga;
    // Keys are unique, so equal counts together with every new key found among the old ones mean
    // that both states have the same disciplines. Without the count, a discipline that exists only
    // in the old state would go unnoticed.
    if (alt.disziplinen.zeilen.size() != neu.disziplinen.zeilen.size())
        return andereLiga;
    for (const auto& d : neu.disziplinen.zeilen)
        if (const auto* a = alt.disziplinen.Finden(d.schluessel); !a || a->werte[0] != d.werte[0])
            return andereLiga;
    return std::nullopt;
}

// Checks that the tables read by `LesenAus` exist, by exact name. Their columns are not looked at:
// a missing one shows up later as a failed query.
bool IstErgebnisdatenbank(const Datenbank& db) {
    static const char* const kTabellen[] = {"Disznamen",   "Mschklassen",     "Schuetzen",
                                            "Vereine_gau", "Msch_in_klassen", "Gegner",
                                            "Termine",     "Mscherg",         "Schuetzenerg"};
    const auto vorhanden = db.Abfragen("SELECT name FROM sqlite_master WHERE type='table';");
    std::set<std::string> namen;
    for (int i = 0; i < vorhanden.Zeilen(); ++i)
        namen.insert(vorhanden.Text(i, 0));
    return std::all_of(std::begin(kTabellen), std::end(kTabellen),
                       [&](const char* t) { return namen.count(t) > 0; });
}

// The order of the enum's members is the order of the reports within a class, so moving a member
// changes the output.
int Artrang(Aenderungsart art) {
    return static_cast<int>(art);
}

} // namespace

Vergleich DatenbankenVergleichen(Datenbank& alt, Datenbank& neu) {
    Vergleich v;
    // A count returns one row even for an empty database, so no row at all means that the file
    // could not be read.
    if (!alt.Offen() || alt.Abfragen("SELECT count(*) FROM sqlite_master;").Leer()) {
        v.fehler = Cp1252("Die Vergleichsbasis ist beschädigt.");
        return v;
    }
    if (!IstErgebnisdatenbank(alt)) {
        v.fehler = Cp1252("Die Vergleichsbasis enthält keine Ergebnisse einer Saison.");
        return v;
    }
    if (!neu.Offen() || !IstErgebnisdatenbank(neu)) {
        v.fehler = Cp1252("Im Arbeitsverzeichnis sind keine Daten eingelesen.");
        return v;
    }
    // Opened before the first table is read and held until the function returns, so that the
    // reading and the later queries for names and league tables all fall within them.
    Lesetransaktion lesenAlt(alt), lesenNeu(neu);
    Stand vorher, jetzt;
    if (!vorher.LesenAus(alt)) {
        v.fehler = Cp1252("Die Vergleichsbasis ist beschädigt.");
        return v;
    }
    if (!jetzt.LesenAus(neu)) {
        v.fehler = Cp1252("Die Daten im Arbeitsverzeichnis sind beschädigt.");
        return v;
    }
    if (const auto grund = Unvergleichbar(vorher, jetzt)) {
        v.fehler = Cp1252(*grund);
        return v;
    }
    v.datenstand_alt = vorher.datenstand;
    v.datenstand_neu = jetzt.datenstand;
    // The old state comes first and `try_emplace` does not overwrite, so its names win where both
    // have an entry; the new state adds only what is missing. Classes that exist in just one state
    // thus have a name too. This must be done before `Alles`, which walks the disciplines.
    for (const auto* stand : {&vorher, &jetzt}) {
        for (const auto& d : stand->disziplinen.zeilen)
            v.disziplinen.try_emplace(static_cast<int>(d.schluessel[0]),
                                      d.werte[0] + " " + d.werte[1]);
        for (const auto& k : stand->klassen.zeilen)
            v.klassen.try_emplace(
                {static_cast<int>(k.schluessel[0]), static_cast<int>(k.schluessel[1])}, k.werte[0]);
    }
    Vergleicher(vorher, jetzt, v).Alles();
    // Sorted by discipline, class, kind and round. Being stable, the sort leaves entries that
    // agree in all four in the order they were reported: by key, or by new place for the league
    // tables.
    std::stable_sort(v.aenderungen.begin(), v.aenderungen.end(),
                     [](const Aenderung& a, const Aenderung& b) {
                         return std::make_tuple(a.disznr, a.mklnr, Artrang(a.art), a.durchgang) <
                                std::make_tuple(b.disznr, b.mklnr, Artrang(b.art), b.durchgang);
                     });
    return v;
}

// Opens the stored base and compares it with `db`, the base being the old side. If it cannot be
// opened, the result holds only an error text for the reason. The base is closed on return, which
// is possible because the result holds its own texts and numbers.
Vergleich MitVergleichsbasisVergleichen(Datenbank& db, const std::filesystem::path& dbpfad) {
    Datenbank alt;
    Vergleich v;
    switch (VergleichsbasisOeffnen(db, dbpfad, alt)) {
    case Basisstand::Geoeffnet:
        return DatenbankenVergleichen(alt, db);
    case Basisstand::Keine:
        v.fehler = Cp1252("Es gibt noch keine Vergleichsbasis: sie entsteht bei der nächsten "
                          "Einlesung.");
        break;
    case Basisstand::Fremd:
        v.fehler = Cp1252("Die Vergleichsbasis wird nicht beachtet: sie ist keine Datenbank, wie "
                          "eine Einlesung sie hinterlässt.");
        break;
    case Basisstand::Ersetzt:
        v.fehler = Cp1252("Die Daten wurden inzwischen durch eine neue Einlesung ersetzt.");
        break;
    }
    return v;
}

} // namespace zsf
