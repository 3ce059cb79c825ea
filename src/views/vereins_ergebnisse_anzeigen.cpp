/*
 * Fills the club tab's list with one row per shooter of the selected club and one column per
 * round. The control handlers all end in NeuAnzeigen, which passes the current selections to
 * VereinsErgebnisseAnzeigen; that takes the club number from the selector's text and picks one of
 * two views, ring scores or team numbers. Both views count the rounds, build the columns, clear
 * the rows and then append the shooters their filter lets through. Columns and rows must get the
 * same round count, because cells belong to columns by position alone.
 */
#include "views/vereins_ergebnisse_anzeigen.h"

#include "storage/lesetransaktion.h"
#include "storage/sprintf.h"
#include "views/listenaufschub.h"
#include "zustand/programmzustand.h"

#include <algorithm>

namespace zsf {
namespace {

// The club number at the head of the selector's entry "%8d  %s"; 0 without an entry.
long Vereinsnummer(const ComboBox& vereine, int index) {
    // ItemIndex is -1 while nothing is selected, so the index is checked at both ends before it
    // reaches Items.
    const bool vorhanden = index >= 0 && index < static_cast<int>(vereine.Items.size());
    // The parse skips the padding and stops behind the digits: "       5  SV Tell" gives 5.
    return static_cast<int>(AtolWert(vorhanden ? vereine.Items[index] : ""));
}

// The number of round columns: the highest round any shooter of the club has a result in, as
// the first row of each shooter's `ergnrAbfrage` (rounds in descending order) gives it.
template <typename Abfrage> int Rundenzahl(const Datenbank& db, long vrnr, Abfrage ergnrAbfrage) {
    // Starting at 0 leaves a club without results with the fixed columns only.
    int m = 0;
    const auto schuetzen =
        db.Abfragen("SELECT Passnr FROM Schuetzen WHERE VrNr=?;", Zahlparameter(vrnr));
    for (int s = 0; s < schuetzen.Zeilen(); ++s) {
        const auto runden = db.Abfragen(ergnrAbfrage(static_cast<long>(schuetzen.Int(s, 0))));
        // A shooter without a result has no first row to read.
        if (!runden.Leer())
            m = std::max(m, runden.Int(0, 0));
    }
    return std::min(m, kHoechsteRundenspalten);
}

// The first column has width 0 and belongs to the row's own caption, which stays empty here. The
// first entry of SubItems therefore lands under "Passnr.", the second under "Name" and round r
// under "E" followed by r.
void SpaltenAufbauen(ListView& liste, int m, int schriftgroesse) {
    liste.FontSize = schriftgroesse;
    liste.Columns = {{"", Ausrichtung::Links, 0},
                     {"Passnr.", Ausrichtung::Rechts, Spaltenbreite::kText},
                     {"Name", Ausrichtung::Links, Spaltenbreite::kText}};
    for (int r = 1; r <= m; ++r)
        liste.Columns.push_back({Sprintf("E%d", r), Ausrichtung::Zentriert, Spaltenbreite::kText});
}

// A shooter's row: pass number, name and one cell per round 1..m. `runden` holds a value and
// the round number per result; a round shows the first of its rows through `zelle`, or " ".
template <typename Zelle>
void SchuetzenzeileAnfuegen(ListView& liste, long passnr, const std::string& name,
                            const Abfrageergebnis& runden, int m, Zelle zelle) {
    auto& zeile = liste.Add();
    zeile.SubItems = {Sprintf("%10d", static_cast<int>(passnr)), name};
    for (int r = 1; r <= m; ++r) {
        // A round without a result still needs its cell, or the results of later rounds would move
        // one column to the left.
        std::string text = " ";
        for (int i = 0; i < runden.Zeilen(); ++i)
            if (runden.Int(i, 1) == r) {
                text = zelle(runden.Int(i, 0));
                break;
            }
        zeile.SubItems.push_back(std::move(text));
    }
}

// A stored score of 0 counts as no result, and so does an empty query result.
bool HatPositivesErgebnis(const Abfrageergebnis& ringe) {
    for (int r = 0; r < ringe.Zeilen(); ++r)
        if (ringe.Int(r, 0) > 0)
            return true;
    return false;
}

// Rows of (Ringerg, Mschnr): a positive score counts once the team number has changed against
// the row before, so the row that first shows the new team counts already.
bool HatMannschaftGewechselt(const Abfrageergebnis& ergebnisse) {
    // Once set, the flag stays set, so the positive score may come later than the change. Scores
    // and teams (370, 1), (0, 2), (365, 2) give true at the third row; (370, 1), (0, 2) alone give
    // false.
    bool gewechselt = false;
    for (int r = 0; r < ergebnisse.Zeilen(); ++r) {
        if (r > 0 && ergebnisse.Int(r, 1) != ergebnisse.Int(r - 1, 1))
            gewechselt = true;
        if (gewechselt && ergebnisse.Int(r, 0) > 0)
            return true;
    }
    return false;
}

Abfrageergebnis SchuetzenNachName(const Datenbank& db, long vrnr) {
    return db.Abfragen("SELECT Passnr, Name, Gebdat FROM Schuetzen WHERE VrNr=? ORDER BY Name;",
                       Zahlparameter(vrnr));
}

// Scores are stored in tenths of a ring, so 3795 shows as " 379", the division dropping the rest.
// The rounds are counted over all shooters of the club, including those the "Aktive" button then
// hides.
void RingergebnisseZeigen(Programmzustand& z, long vrnr, int disznr) {
    auto& liste = z.Form1.ListViewVErg;
    const int v = static_cast<int>(vrnr);
    const int m = Rundenzahl(z.db, vrnr, [&](long passnr) {
        return Sprintf("SELECT Ergnr FROM Schuetzenerg WHERE Schnr=\"%ld\" AND Disznr=\"%d\" AND "
                       "Vrnr=\"%d\" ORDER BY Ergnr DESC",
                       passnr, disznr, v);
    });
    SpaltenAufbauen(liste, m, ListenSchriftgroesse(z.stammdaten));
    const auto schuetzen = SchuetzenNachName(z.db, vrnr);
    liste.Items.clear();
    const bool nurMitErgebnis = z.Form1.RadioButtonVErgAktive.Checked;
    for (int s = 0; s < schuetzen.Zeilen(); ++s) {
        const long passnr = schuetzen.Int(s, 0);
        if (nurMitErgebnis &&
            !HatPositivesErgebnis(z.db.Abfragen(
                "SELECT Ringerg FROM Schuetzenerg WHERE Disznr=? AND Schnr=? AND Vrnr=? ;",
                Zahlparameter(disznr, passnr, v))))
            continue;
        // The value comes first and the round second, the order in which SchuetzenzeileAnfuegen
        // reads the columns.
        const auto runden = z.db.Abfragen("SELECT Ringerg, Ergnr FROM Schuetzenerg WHERE Disznr=? "
                                          "AND Schnr=? AND Vrnr=? ORDER BY Ergnr ASC ;",
                                          Zahlparameter(disznr, passnr, v));
        // Whole rings always, whatever the tenths setting of the discipline.
        SchuetzenzeileAnfuegen(liste, passnr, schuetzen.Text(s, 1), runden, m,
                               [](int ringe) { return Sprintf(" %3d", ringe / 10); });
    }
}

// Only results with Mschflag "1" count here, for the columns, the filter and the cells alike, so a
// round shot only outside a team adds no column. A shooter in team 1 in round 1 and team 2 in
// round 2 gets the cells "   1  " and "   2  ". The radio buttons have no effect on this view.
void MannschaftswechselZeigen(Programmzustand& z, long vrnr, int disznr) {
    auto& liste = z.Form1.ListViewVErg;
    const int v = static_cast<int>(vrnr);
    const int m = Rundenzahl(z.db, vrnr, [&](long passnr) {
        return Sprintf("SELECT Ergnr, Mschnr FROM Schuetzenerg WHERE Schnr=\"%ld\" AND "
                       "Mschflag=\"1\" AND Disznr=\"%d\" AND Vrnr=\"%d\" ORDER BY Ergnr DESC",
                       passnr, disznr, v);
    });
    SpaltenAufbauen(liste, m, ListenSchriftgroesse(z.stammdaten));
    const auto schuetzen = SchuetzenNachName(z.db, vrnr);
    liste.Items.clear();
    for (int s = 0; s < schuetzen.Zeilen(); ++s) {
        const long passnr = schuetzen.Int(s, 0);
        if (!HatMannschaftGewechselt(
                z.db.Abfragen("SELECT Ringerg, Mschnr FROM Schuetzenerg WHERE Disznr=? AND "
                              "Mschflag=\"1\" AND Schnr=? AND Vrnr=?;",
                              Zahlparameter(disznr, passnr, v))))
            continue;
        const auto runden =
            z.db.Abfragen("SELECT Mschnr, Ergnr FROM Schuetzenerg WHERE Disznr=? AND Schnr=? AND "
                          "Mschflag=\"1\" AND Vrnr=? ORDER BY Ergnr ASC ;",
                          Zahlparameter(disznr, passnr, v));
        SchuetzenzeileAnfuegen(liste, passnr, schuetzen.Text(s, 1), runden, m,
                               [](int mschnr) { return Sprintf("  %2d  ", mschnr); });
    }
}

// Reads the controls at the moment of the call, so a handler must have finished changing them
// before.
void NeuAnzeigen(Programmzustand& z) {
    VereinsErgebnisseAnzeigen(z, z.Form1.ComboBoxVrVereine.ItemIndex, z.stammdaten.disznr,
                              z.Form1.ComboBoxVrEa.ItemIndex);
}

} // namespace

void VereinsErgebnisseAnzeigen(Programmzustand& z, int vereinsindex, int disznr, int filter) {
    const long vrnr = Vereinsnummer(z.Form1.ComboBoxVrVereine, vereinsindex);
    Lesetransaktion transaktion(z.db);
    // A filter above 1 leaves the list as it stands, and JetztFuellen is then not even asked.
    // Where JetztFuellen answers no, the old contents stay too.
    if (filter > 1 || !JetztFuellen(z.aufschub, kVereinsliste))
        return;
    // An index of -1, no filter selected, falls to the ring scores as well.
    if (filter <= 0)
        RingergebnisseZeigen(z, vrnr, disznr);
    else
        MannschaftswechselZeigen(z, vrnr, disznr);
}

void ComboBoxVrVereineChange(Programmzustand& z) {
    NeuAnzeigen(z);
}

void ComboBoxVrEaChange(Programmzustand& z) {
    NeuAnzeigen(z);
}

// The two buttons form one group: checking one unchecks the other.
void RadioButtonVErgAlleClick(Programmzustand& z) {
    // Must come before NeuAnzeigen: the ring view reads RadioButtonVErgAktive to decide whether
    // shooters without a score are left out.
    if (z.Form1.RadioButtonVErgAlle.Checked)
        z.Form1.RadioButtonVErgAktive.Checked = false;
    NeuAnzeigen(z);
}

void RadioButtonVErgAktiveClick(Programmzustand& z) {
    if (z.Form1.RadioButtonVErgAktive.Checked)
        z.Form1.RadioButtonVErgAlle.Checked = false;
    NeuAnzeigen(z);
}

} // namespace zsf
