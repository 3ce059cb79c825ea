/*
 * Writes the text report of one round in a discipline: for every class with team results its
 * pairings, best shooters and the top of its table. `Rundenbericht` writes the heading and asks
 * one Bericht for each class's part in turn; the Bericht keeps discipline, round, ring format and
 * the course of the tables for all of them. Texts from the database go into the report
 * unconverted, while literals with umlauts pass through `Cp1252`.
 */
#include "auswertung/rundenbericht.h"

#include "auswertung/schuetzenkarte.h"
#include "standings/msch_tabellen_berechnen.h"
#include "standings/mschname.h"
#include "storage/cp1252.h"
#include "storage/datenbank.h"
#include "storage/lesetransaktion.h"
#include "storage/sprintf.h"

#include <algorithm>
#include <optional>

namespace zsf {
namespace {

struct Mannschaftsergebnis {
    std::int32_t ringe = 0;
    std::int32_t plus = 0;
};

class Bericht {
public:
    Bericht(Datenbank& db, int disznr, int durchgang)
        : db_(db), disznr_(disznr), durchgang_(durchgang), verlauf_(db, disznr) {
        // An unknown discipline leaves `zehntel_` false. If the number occurs twice, the first row
        // decides.
        const auto d = db.Abfragen("SELECT Zehntelflag FROM Disznamen WHERE Nr=? ORDER BY rowid;",
                                   Zahlparameter(disznr));
        zehntel_ = !d.Leer() && d.Zahl(0, 0) > 0;
    }

    // The class's part of the report, empty when the class has no team result in the round.
    std::string Klasse(int mklnr, const std::string& klname) {
        // Only asks whether a row exists. The empty return lets the caller tell a class without
        // results from one with a short report.
        if (db_.Abfragen("SELECT 1 FROM Mscherg WHERE Disznr=? AND Mklnr=? AND Ergnr=? LIMIT 1;",
                         Zahlparameter(disznr_, mklnr, durchgang_))
                .Leer())
            return "";
        // The date is optional: without a row, or with an empty text, the heading ends after the
        // class name.
        const auto termin = db_.Abfragen("SELECT Termin FROM Termine WHERE Mklnr=? AND "
                                         "Nr_in_klasse=? AND Disznr=? ORDER BY rowid;",
                                         Zahlparameter(mklnr, durchgang_, disznr_));
        std::string text =
            "\r\nKlasse " + klname +
            (termin.Leer() || termin.Text(0, 0).empty() ? std::string()
                                                        : Cp1252(" am ") + termin.Text(0, 0)) +
            "\r\n";
        text += Begegnungen(mklnr) + BesteErgebnisse(mklnr) + Tabelle(mklnr);
        return text;
    }

private:
    // An empty optional means that no row exists, which is different from a stored result of 0
    // rings. Of two rows the first is taken.
    std::optional<Mannschaftsergebnis> Ergebnis(int mklnr, int vrnr, int rmschnr) {
        const auto e = db_.Abfragen("SELECT Ringerg, Pluspunkte FROM Mscherg WHERE Mklnr=? AND "
                                    "Vrnr=? AND Rmschnr=? AND Disznr=? AND Ergnr=? ORDER BY rowid;",
                                    Zahlparameter(mklnr, vrnr, rmschnr, disznr_, durchgang_));
        if (e.Leer())
            return std::nullopt;
        return Mannschaftsergebnis{e.Int(0, 0), e.Int(0, 1)};
    }

    std::string Ringe(std::int32_t ringe) const { return KartenRingtext(ringe, zehntel_); }

    std::string Begegnungen(int mklnr) {
        // DISTINCT keeps a pairing that is stored twice from being listed twice.
        const auto paarungen =
            db_.Abfragen("SELECT DISTINCT Heimvrnr, Heimmschnr, Gastvrnr, Gastmschnr FROM Gegner "
                         "WHERE Disznr=? AND Mklnr=? AND Kampfnr=? ;",
                         Zahlparameter(disznr_, mklnr, durchgang_));
        std::string text;
        for (int p = 0; p < paarungen.Zeilen(); ++p) {
            const int hv = paarungen.Int(p, 0), hm = paarungen.Int(p, 1), gv = paarungen.Int(p, 2),
                      gm = paarungen.Int(p, 3);
            // Pairings without a positive club number on both sides are left out.
            if (hv <= 0 || gv <= 0)
                continue;
            const auto heim = MschName(db_, hv, hm), gast = MschName(db_, gv, gm);
            const auto h = Ergebnis(mklnr, hv, hm), g = Ergebnis(mklnr, gv, gm);
            text += "  " + heim + " - " + gast + ": ";
            // One missing side is enough, as neither the score nor a winner can be given then.
            if (!h || !g) {
                text += "Ergebnis fehlt\r\n";
                continue;
            }
            text += Ringe(h->ringe) + " : " + Ringe(g->ringe);
            // Match points decide; where they are equal, the rings.
            const int vorn = h->plus != g->plus     ? (h->plus > g->plus ? 1 : -1)
                             : h->ringe != g->ringe ? (h->ringe > g->ringe ? 1 : -1)
                                                    : 0;
            // `vorn` is 1 for the home team, -1 for the guests and 0 for a draw. With points 2 : 0
            // and rings 2790 : 2800 the home team wins, since the rings are looked at only when
            // the points are equal.
            text +=
                vorn == 0 ? ", unentschieden\r\n" : ", Sieger " + (vorn > 0 ? heim : gast) + "\r\n";
        }
        return text.empty() ? "" : "Begegnungen:\r\n" + text;
    }

    // The three best results of the round in the class; shooters tied with the third as well.
    std::string BesteErgebnisse(int mklnr) {
        const auto e = db_.Abfragen("SELECT Schnr, Vrnr, Ringerg FROM Schuetzenerg WHERE "
                                    "Disznr=? AND Ergnr=? AND Mschklnr=? ORDER BY Ringerg DESC;",
                                    Zahlparameter(disznr_, durchgang_, mklnr));
        std::string text;
        int platz = 0;
        for (int r = 0; r < e.Zeilen(); ++r) {
            // Equal rings share a place and the next lower result takes its row number: 980, 970,
            // 970, 960 get places 1, 2, 2 and 4, so the last is not listed. With 980, 970, 960,
            // 960 both shooters with 960 are third.
            if (r == 0 || e.Int(r, 2) != e.Int(r - 1, 2))
                platz = r + 1;
            // Stopping is enough because the rows come in descending order; results of 0 or less
            // are not listed even when places remain.
            if (platz > 3 || e.Int(r, 2) <= 0)
                break;
            // The shooter is looked up by pass number and club together; a pass number stored
            // under another club gives "?".
            const auto name = db_.Abfragen("SELECT Name FROM Schuetzen WHERE Passnr=? AND VrNr=? "
                                           "ORDER BY rowid;",
                                           Zahlparameter(e.Zahl(r, 0), e.Zahl(r, 1)));
            const auto verein =
                db_.Abfragen("SELECT Name FROM Vereine_gau WHERE Nummer=? ORDER BY rowid DESC;",
                             Zahlparameter(e.Zahl(r, 1)));
            text += Sprintf("  %d. ", platz) + (name.Leer() ? "?" : name.Text(0, 0)) + " (" +
                    (verein.Leer() ? "" : verein.Text(0, 0)) + ") " + Ringe(e.Int(r, 2)) + "\r\n";
        }
        return text.empty() ? "" : "Beste Einzelergebnisse:\r\n" + text;
    }

    std::string Tabelle(int mklnr) {
        // `Nach` is given the round less one: for round 5 the current table is asked for with 4
        // and the previous one below with 3.
        const auto jetzt = verlauf_.Nach(mklnr, durchgang_ - 1);
        std::string text = Sprintf("Tabelle nach Durchgang %d:\r\n", durchgang_);
        for (std::size_t p = 0; p < jetzt.size() && p < 3; ++p)
            text += Sprintf("  %zu. ", p + 1) + MschName(db_, jetzt[p].vrnr, jetzt[p].rmschnr) +
                    Sprintf(" %d:%d Punkte, ", jetzt[p].pluspunkte, jetzt[p].minuspunkte) +
                    Ringe(jetzt[p].ringe) + " Ringe\r\n";
        // Round 1 has no earlier table to compare with, and asking for one would pass -1.
        if (jetzt.empty() || durchgang_ < 2)
            return text;
        const auto vorher = verlauf_.Nach(mklnr, durchgang_ - 2);
        const auto fuehrer = MschName(db_, jetzt[0].vrnr, jetzt[0].rmschnr);
        // Compares club and team numbers rather than names, so two teams with the same name are
        // still told apart.
        if (!vorher.empty() &&
            (vorher[0].vrnr != jetzt[0].vrnr || vorher[0].rmschnr != jetzt[0].rmschnr))
            text += Cp1252("Neuer Tabellenführer: ") + fuehrer + " (vorher " +
                    MschName(db_, vorher[0].vrnr, vorher[0].rmschnr) + ")\r\n";
        return text;
    }

    Datenbank& db_;
    int disznr_;
    int durchgang_;
    bool zehntel_ = false;
    // Built once for the discipline and used for the tables of all its classes, both current and
    // previous.
    Tabellenverlauf verlauf_;
};

} // namespace

std::string Rundenbericht(Datenbank& db, const std::string& gauname, int disznr, int durchgang) {
    // Opened before the first query and held until the return, so that heading and all class parts
    // are read within it.
    Lesetransaktion transaktion(db);
    const auto d =
        db.Abfragen("SELECT DISTINCT Bezeichnung, Saisonname FROM Disznamen  WHERE Nr = ?",
                    Zahlparameter(disznr));
    std::string text = gauname + "\r\nZielstaffel " +
                       (d.Leer() ? " " : d.Text(0, 0) + " " + d.Text(0, 1)) +
                       Sprintf("\r\nRundenbericht Durchgang %d\r\n", durchgang);
    Bericht bericht(db, disznr, durchgang);
    const auto klassen = db.Abfragen(
        "SELECT Nr, Klname FROM Mschklassen  WHERE Disznr = ? ORDER BY Nr;", Zahlparameter(disznr));
    // Remembers whether any class had results; if none had, a single sentence takes the place of
    // the class parts.
    bool etwas = false;
    for (int k = 0; k < klassen.Zeilen(); ++k) {
        const auto teil = bericht.Klasse(klassen.Int(k, 0), klassen.Text(k, 1));
        etwas = etwas || !teil.empty();
        text += teil;
    }
    if (!etwas)
        text += "\r\nKeine Ergebnisse in diesem Durchgang.\r\n";
    return text;
}

// Gives 0 when the discipline has no rounds, and no negative number. `max` returns one row even
// when nothing matches, so `Leer` alone would not recognise that case.
int LetzterDurchgang(const Datenbank& db, int disznr) {
    const auto e =
        db.Abfragen("SELECT max(Ergnr) FROM Mscherg WHERE Disznr=? ;", Zahlparameter(disznr));
    return e.Leer() ? 0 : std::max(0, e.Int(0, 0));
}

} // namespace zsf
