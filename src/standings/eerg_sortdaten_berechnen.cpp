#include "standings/eerg_sortdaten_berechnen.h"

#include "standings/aktive_schuetzen.h"
#include "standings/ranglistenergebnisse.h"
#include "standings/schuetzennamen.h"
#include "storage/gruppenlesung.h"
#include "storage/lesetransaktion.h"
#include "storage/sprintf.h"
#include "zustand/programmzustand.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <numeric>
#include <unordered_map>
#include <vector>

namespace zsf {
namespace {

// A club's `Name` from its last row, empty without rows. For the rankings of all classes the
// clubs are read once; the few clubs of one class are asked for one by one.
class Vereinsnamen {
public:
    Vereinsnamen(const Datenbank& db, bool alleLesen)
        : db_(db), alleLesen_(alleLesen),
          alle_(db,
                {.alle = "SELECT Name, Nummer FROM Vereine_gau ;",
                 .tabelle = "Vereine_gau",
                 .schluesselspalten = {"Nummer"},
                 .spalten = 1,
                 .sortierspalte = -1,
                 .absteigend = false,
                 .unterschieden = false},
                [&db](const Gruppenschluessel& verein) { return NamenAbfragen(db, verein[0]); }) {}

    std::string operator()(long vrnr) {
        const auto e = alleLesen_ ? alle_.Fuer(vrnr) : NamenAbfragen(db_, vrnr);
        return e.Leer() ? "" : e.Text(e.Zeilen() - 1, 0);
    }

private:
    static Abfrageergebnis NamenAbfragen(const Datenbank& db, long long vrnr) {
        return db.Abfragen("SELECT Name FROM Vereine_gau WHERE Nummer=? ;", Zahlparameter(vrnr));
    }

    const Datenbank& db_;
    bool alleLesen_;
    Gruppenlesung alle_;
};

// The round's distinct scores, best first, ties in the order of the table. Sorted here rather
// than by SQLite: its temporary trees for DISTINCT and ORDER BY cost more than the lookups. One
// class's results are read through the class, all of its rounds, not through the round, whose
// results come from every class.
Abfrageergebnis Durchgangsergebnisse(const Datenbank& db, int disznr, long long ergnr, int mklnr) {
    static const std::string kSpalten =
        "SELECT Ringerg, Schnr, Vrnr, Ergnr FROM Schuetzenerg WHERE Disznr=? ";
    Gruppenlesung runde(
        db,
        {.alle = mklnr > 0 ? kSpalten + "AND Mschklnr=? ;" : kSpalten + "AND Ergnr=? ;",
         .parameter = mklnr > 0 ? Zahlparameter(disznr, mklnr) : Zahlparameter(disznr, ergnr),
         .tabelle = "Schuetzenerg",
         .schluesselspalten = {"Ergnr"},
         .spalten = 3,
         .sortierspalte = 0,
         .absteigend = true,
         .unterschieden = true},
        [&db, disznr, mklnr](const Gruppenschluessel& schluessel) {
            const auto ergnr = schluessel[0];
            return mklnr > 0 ? db.Abfragen("SELECT DISTINCT Ringerg, Schnr, Vrnr FROM Schuetzenerg "
                                           "WHERE Disznr=? AND Ergnr=? AND Mschklnr= ? ORDER BY "
                                           "Ringerg DESC;",
                                           Zahlparameter(disznr, ergnr, mklnr))
                             : db.Abfragen("SELECT DISTINCT Ringerg, Schnr, Vrnr FROM Schuetzenerg "
                                           "WHERE Disznr=? AND Ergnr=? ORDER BY Ringerg DESC;",
                                           Zahlparameter(disznr, ergnr));
        });
    return runde.Fuer(ergnr);
}

// The rows of the active shooters the ranking has to look at, ascending. Of one class, while the
// database keeps lookups, only the rows of the pass numbers with a result in the class.
std::vector<int> ZuPruefendeSchuetzen(const Datenbank& db, const AktiveSchuetzen& aktive, int mklnr,
                                      int disznr) {
    std::vector<int> zeilen;
    if (mklnr <= 0 || !db.Zwischenspeichert()) {
        zeilen.resize(static_cast<std::size_t>(aktive.zeilen.Zeilen()));
        std::iota(zeilen.begin(), zeilen.end(), 0);
        return zeilen;
    }
    const auto schuetzen =
        db.Abfragen("SELECT DISTINCT Schnr FROM Schuetzenerg WHERE Disznr=? AND Mschklnr=? ;",
                    Zahlparameter(disznr, mklnr));
    for (int s = 0; s < schuetzen.Zeilen(); ++s)
        if (const auto gefunden = aktive.zeilenJePassnr.find(schuetzen.Int(s, 0));
            gefunden != aktive.zeilenJePassnr.end())
            zeilen.insert(zeilen.end(), gefunden->second.begin(), gefunden->second.end());
    std::sort(zeilen.begin(), zeilen.end());
    zeilen.erase(std::unique(zeilen.begin(), zeilen.end()), zeilen.end());
    return zeilen;
}

void SchnittranglisteBerechnen(Programmzustand& z, int mklnr, int kampfindex,
                               std::int64_t mindestschnitt, int min_anzerg, int disznr) {
    const std::int64_t rundengrenze = std::int64_t{kampfindex} + 2;
    // Of one class, while the database keeps lookups, only its shooters are read; without, the
    // whole list, which the results must not tell apart.
    const auto aktive =
        mklnr > 0 && z.db.Zwischenspeichert()
            ? std::make_shared<const AktiveSchuetzen>(AktiveSchuetzenDerKlasse(z.db, mklnr, disznr))
            : AlleAktivenSchuetzen(z.db);
    const auto& schuetzen = aktive->zeilen;
    Vereinsnamen vereinsname(z.db, mklnr <= 0);
    Ranglistenergebnisse ergebnisseJeSchuetze(z.db, disznr, mklnr);
    for (const int s : ZuPruefendeSchuetzen(z.db, *aktive, mklnr, disznr)) {
        const long passnr = schuetzen.Int(s, 0);
        std::int64_t summe = 0;
        std::int32_t anzerg = 0;
        // The club and team shown are those of the shooter's last result, even one after the
        // chosen round.
        int vrnr = 0, mschnr = 0;
        for (const auto& ergebnis : ergebnisseJeSchuetze.Fuer(passnr)) {
            if (ergebnis.ergnr < rundengrenze && ergebnis.ringerg > 0) {
                ++anzerg;
                summe += ergebnis.ringerg;
            }
            vrnr = ergebnis.vrnr;
            mschnr = ergebnis.mschnr;
        }
        if (summe <= 0 || anzerg < min_anzerg)
            continue;
        _eerg_sortdaten zeile{.anzerg = anzerg,
                              .ringschnitt =
                                  static_cast<float>(static_cast<double>(summe) / anzerg),
                              .schnr = static_cast<std::int32_t>(passnr),
                              .name = schuetzen.Text(s, 1),
                              .vrname = vereinsname(vrnr),
                              .vrnr = vrnr,
                              .mschnr = mschnr};
        if (static_cast<double>(zeile.ringschnitt) >= static_cast<double>(mindestschnitt))
            z.eerg_liste.push_back(std::move(zeile));
    }
    std::stable_sort(z.eerg_liste.begin(), z.eerg_liste.end(),
                     [](const _eerg_sortdaten& a, const _eerg_sortdaten& b) {
                         return a.ringschnitt > b.ringschnitt;
                     });
}

// A shooter with two different scores in the round stands in the list twice.
void DurchgangsranglisteBerechnen(Programmzustand& z, int mklnr, int kampfindex,
                                  std::int64_t mindestringe, int disznr) {
    const long long ergnr = std::int64_t{kampfindex} + 1;
    Vereinsnamen vereinsname(z.db, mklnr <= 0);
    const auto ergebnisse = Durchgangsergebnisse(z.db, disznr, ergnr, mklnr);
    Schuetzennamen schuetzennamen(z.db, mklnr <= 0);
    for (int r = 0; r < ergebnisse.Zeilen(); ++r) {
        const std::int32_t ringe = ergebnisse.Int(r, 0);
        if (ringe <= 0 || ringe < mindestringe)
            continue;
        const long schnr = ergebnisse.Int(r, 1);
        const long vrnr = ergebnisse.Int(r, 2);
        std::string name, vrname;
        if (schuetzennamen.Fuer(schnr, vrnr, name))
            vrname = vereinsname(vrnr);
        z.eerg_liste.push_back({.anzerg = 1,
                                .ringschnitt = static_cast<float>(ringe),
                                .ringerg = ringe,
                                .schnr = static_cast<std::int32_t>(schnr),
                                .name = std::move(name),
                                .vrname = std::move(vrname)});
    }
}

} // namespace

void EergSortdatenBerechnen(Programmzustand& z, int art, int mklnr, int kampfindex, int min_ringe,
                            int min_anzerg, int disznr) {
    z.eerg_liste.clear();
    // The minimum is given in whole rings, the scores in tenths.
    const std::int64_t mindestringe = std::int64_t{min_ringe} * 10;
    Lesetransaktion transaktion(z.db);
    if (art > 0)
        SchnittranglisteBerechnen(z, mklnr, kampfindex, mindestringe, min_anzerg, disznr);
    else
        DurchgangsranglisteBerechnen(z, mklnr, kampfindex, mindestringe, disznr);
}

} // namespace zsf
