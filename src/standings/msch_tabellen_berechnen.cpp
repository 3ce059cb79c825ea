#include "standings/msch_tabellen_berechnen.h"

#include "storage/gruppenlesung.h"
#include "storage/lesetransaktion.h"
#include "storage/sprintf.h"
#include "zustand/programmzustand.h"

#include <algorithm>
#include <cstdint>
#include <map>

namespace zsf {
namespace {

// Adds up the team's match results of the rounds before `rundengrenze`. Every row counts, a
// round filed twice twice over; a result of 0 rings brings its points but is no result for
// the average.
void ErgebnisseSummieren(const Abfrageergebnis& ergebnisse, std::int64_t rundengrenze,
                         _mschtabellen& zeile) {
    std::int64_t plus = 0, minus = 0, korrektur = 0, ringe = 0;
    for (int r = 0; r < ergebnisse.Zeilen(); ++r) {
        if (ergebnisse.Int(r, 0) >= rundengrenze)
            continue;
        plus += ergebnisse.Int(r, 1);
        minus += ergebnisse.Int(r, 2);
        korrektur += ergebnisse.Int(r, 3);
        ringe += ergebnisse.Int(r, 4);
        if (ergebnisse.Int(r, 4) > 0)
            ++zeile.anzerg;
    }
    // The sums are 32-bit fields like every number of the row.
    zeile.pluspunkte = static_cast<std::int32_t>(plus);
    zeile.minuspunkte = static_cast<std::int32_t>(minus);
    zeile.korrekturpunkte = static_cast<std::int32_t>(korrektur);
    zeile.ringe = static_cast<std::int32_t>(ringe);
    if (zeile.anzerg > 0)
        zeile.ringschnitt = static_cast<float>(static_cast<double>(zeile.ringe) / zeile.anzerg);
}

// The match results of a team in its class by ascending round.
Abfrageergebnis ErgebnisseAbfragen(const Datenbank& db, int disznr, const Gruppenschluessel& m) {
    return db.Abfragen("SELECT Ergnr, Pluspunkte, Minuspunkte, Korrekturpunkte, Ringerg FROM "
                       "Mscherg WHERE Mklnr = ? AND Disznr=? AND Vrnr=? AND Rmschnr=? ORDER BY "
                       "Ergnr;",
                       Zahlparameter(m[0], disznr, m[1], m[2]));
}

// The same for every team of the discipline, read at once and kept with the answers of the
// database: the tables of every round and the courses read them alike. Kept values are
// read-only; the reading at the first call is not.
struct Mannschaftsergebnisse {
    mutable Gruppenlesung lesung;
};

std::shared_ptr<const Mannschaftsergebnisse> MannschaftsergebnisseLesen(const Datenbank& db,
                                                                        int disznr) {
    const auto lesen = [&db, disznr] {
        return Mannschaftsergebnisse{Gruppenlesung(
            db,
            {.alle =
                 "SELECT Ergnr, Pluspunkte, Minuspunkte, Korrekturpunkte, Ringerg, Mklnr, Vrnr, "
                 "Rmschnr FROM Mscherg WHERE Disznr=? ;",
             .parameter = Zahlparameter(disznr),
             .tabelle = "Mscherg",
             .schluesselspalten = {"Mklnr", "Vrnr", "Rmschnr"},
             .spalten = 5,
             .sortierspalte = 0,
             .absteigend = false,
             .unterschieden = false},
            [&db, disznr](const Gruppenschluessel& mannschaft) {
                return ErgebnisseAbfragen(db, disznr, mannschaft);
            })};
    };
    return db.Abgeleitet<Mannschaftsergebnisse>(Sprintf("Tabellenergebnisse %d", disznr), lesen);
}

// Correction points, the number of results and the average take no part in the order.
bool StehtVor(const _mschtabellen& a, const _mschtabellen& b) {
    if (a.pluspunkte != b.pluspunkte)
        return a.pluspunkte > b.pluspunkte;
    if (a.minuspunkte != b.minuspunkte)
        return a.minuspunkte < b.minuspunkte;
    return a.ringe > b.ringe;
}

// The table of the class's teams (`mannschaften`: Vrnr, Rmschnr in start order).
template <typename Ergebnisse>
std::vector<_mschtabellen> KlassentabelleAus(const Abfrageergebnis& mannschaften,
                                             Ergebnisse ergebnisse, int mklnr,
                                             const std::string& klname, std::int64_t rundengrenze) {
    std::vector<_mschtabellen> tabelle;
    for (int m = 0; m < mannschaften.Zeilen(); ++m) {
        _mschtabellen zeile{.mklnr = mklnr,
                            .rmschnr = mannschaften.Int(m, 1),
                            .klname = klname,
                            .vrnr = mannschaften.Int(m, 0)};
        ErgebnisseSummieren(ergebnisse({zeile.mklnr, zeile.vrnr, zeile.rmschnr}), rundengrenze,
                            zeile);
        tabelle.push_back(std::move(zeile));
    }
    std::stable_sort(tabelle.begin(), tabelle.end(), StehtVor);
    return tabelle;
}

// `ergebnisse` gives a team's match results by its key (Mklnr, Vrnr, Rmschnr).
template <typename Ergebnisse>
std::vector<_mschtabellen> KlassentabelleBerechnen(const Datenbank& db, Ergebnisse ergebnisse,
                                                   int mklnr, const std::string& klname, int disznr,
                                                   std::int64_t rundengrenze) {
    const auto mannschaften = db.Abfragen("SELECT Vrnr, Rmschnr FROM Msch_in_klassen  WHERE "
                                          "Mklnr = ? AND Disznr=? ORDER BY Pos_in_mklnr;",
                                          Zahlparameter(mklnr, disznr));
    return KlassentabelleAus(mannschaften, ergebnisse, mklnr, klname, rundengrenze);
}

} // namespace

MschTabellen MschTabellenRechnen(Datenbank& db, int kampfindex, int disznr) {
    MschTabellen tabellen;
    const std::int64_t rundengrenze = std::int64_t{kampfindex} + 2;
    Lesetransaktion transaktion(db);
    const auto klassen =
        AbfragenUndBehalten(db, "SELECT Nr, Klname FROM Mschklassen  WHERE Disznr = ? ORDER BY Nr;",
                            Zahlparameter(disznr));
    const auto alle = MannschaftsergebnisseLesen(db, disznr);
    const auto ergebnisse = [&](const Gruppenschluessel& m) {
        return alle->lesung.Fuer(m[0], m[1], m[2]);
    };
    for (int k = 0; k < klassen.Zeilen(); ++k) {
        const int mklnr = klassen.Int(k, 0);
        // A class number filed twice keeps the table of its later row.
        tabellen[mklnr] = KlassentabelleBerechnen(db, ergebnisse, mklnr, klassen.Text(k, 1), disznr,
                                                  rundengrenze);
    }
    return tabellen;
}

void MschTabellenBerechnen(Programmzustand& z, int kampfindex, int disznr) {
    z.msch_tabellen = MschTabellenRechnen(z.db, kampfindex, disznr);
}

void MschTabelleBerechnen(Programmzustand& z, int mklnr, int kampfindex, int disznr) {
    z.msch_tabellen.clear();
    Lesetransaktion transaktion(z.db);
    const auto klassen = AbfragenUndBehalten(
        z.db, "SELECT Nr, Klname FROM Mschklassen  WHERE Disznr = ? ORDER BY Nr;",
        Zahlparameter(disznr));
    // A class number filed twice takes the name of its later row.
    int zeile = -1;
    for (int k = 0; k < klassen.Zeilen(); ++k)
        if (klassen.Int(k, 0) == mklnr)
            zeile = k;
    if (zeile < 0)
        return;
    // The few teams of the class are asked for one by one.
    z.msch_tabellen[mklnr] = KlassentabelleBerechnen(
        z.db, [&](const Gruppenschluessel& m) { return ErgebnisseAbfragen(z.db, disznr, m); },
        mklnr, klassen.Text(zeile, 1), disznr, std::int64_t{kampfindex} + 2);
}

struct Tabellenverlauf::Daten {
    Daten(Datenbank& db, int disznr)
        : db(db), disznr(disznr), ergebnisse(MannschaftsergebnisseLesen(db, disznr)) {}
    Datenbank& db;
    int disznr;
    std::shared_ptr<const Mannschaftsergebnisse> ergebnisse;
    std::map<int, std::string> klassen; // number -> the name of its later row
    std::map<int, Abfrageergebnis> mannschaften;
    std::optional<std::map<long long, long long>> letzteRunden; // by class number
};

Tabellenverlauf::Tabellenverlauf(Datenbank& db, int disznr)
    : d_(std::make_unique<Daten>(db, disznr)) {
    const auto klassen =
        AbfragenUndBehalten(db, "SELECT Nr, Klname FROM Mschklassen  WHERE Disznr = ? ORDER BY Nr;",
                            Zahlparameter(disznr));
    for (int k = 0; k < klassen.Zeilen(); ++k)
        d_->klassen[klassen.Int(k, 0)] = klassen.Text(k, 1);
}

Tabellenverlauf::~Tabellenverlauf() = default;

std::vector<_mschtabellen> Tabellenverlauf::Nach(int mklnr, int kampfindex) {
    const auto klasse = d_->klassen.find(mklnr);
    if (klasse == d_->klassen.end())
        return {};
    Lesetransaktion transaktion(d_->db);
    auto [mannschaften, neu] = d_->mannschaften.try_emplace(mklnr);
    if (neu)
        mannschaften->second = d_->db.Abfragen("SELECT Vrnr, Rmschnr FROM Msch_in_klassen  WHERE "
                                               "Mklnr = ? AND Disznr=? ORDER BY Pos_in_mklnr;",
                                               Zahlparameter(mklnr, d_->disznr));
    return KlassentabelleAus(
        mannschaften->second,
        [this](const Gruppenschluessel& m) {
            return d_->ergebnisse->lesung.Fuer(m[0], m[1], m[2]);
        },
        mklnr, klasse->second, std::int64_t{kampfindex} + 2);
}

long long Tabellenverlauf::LetzteRunde(int mklnr) {
    auto& d = *d_;
    // A group of a whole number holds the rows that `Mklnr=?` finds for that number; cells that
    // read as no number match no class.
    if (!d.letzteRunden && SpaltenGanzzahlig(d.db, "Mscherg", {"Disznr", "Mklnr"})) {
        Lesetransaktion transaktion(d.db);
        std::map<long long, long long> runden;
        if (d.db.ZeilenDurchgehen(
                "SELECT Mklnr, max(Ergnr) FROM Mscherg WHERE Disznr=? GROUP BY Mklnr;",
                Zahlparameter(d.disznr), [&](const Abfragezeile& z) {
                    if (const auto k = Zahlwert(z, 0))
                        runden[*k] = z.Zahl(1);
                }))
            d.letzteRunden = std::move(runden);
    }
    if (d.letzteRunden) {
        const auto gefunden = d.letzteRunden->find(mklnr);
        return gefunden == d.letzteRunden->end() ? 0 : gefunden->second;
    }
    const auto e = d.db.Abfragen("SELECT max(Ergnr) FROM Mscherg WHERE Disznr=? AND Mklnr=? ;",
                                 Zahlparameter(d.disznr, mklnr));
    return e.Leer() ? 0 : e.Zahl(0, 0);
}

} // namespace zsf
