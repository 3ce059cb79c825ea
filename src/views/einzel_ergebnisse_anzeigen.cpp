/*
 * Rebuilds the tab of individual results in one pass: captions, selectors, ranking data, columns
 * and rows. The handlers put the user's choice into z.zsfl_intdat, or leave it in the mode
 * control, and then run the whole rebuild. Its order matters: the selected class gives the class
 * number, that limits the rounds, the round limits the minimum number of results, and all of them
 * feed the ranking from which the rows are made.
 */
#include "views/einzel_ergebnisse_anzeigen.h"

#include "platform/mauszeiger.h"
#include "standings/anzahl_durchgaenge.h"
#include "standings/eerg_sortdaten_berechnen.h"
#include "storage/lesetransaktion.h"
#include "storage/sprintf.h"
#include "views/einzel_ergebnisse_formate.h"
#include "views/einzel_ergebnisse_liste.h"
#include "views/listenaufschub.h"
#include "zustand/programmzustand.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace zsf {
namespace {

// Entry 0 stands for all classes, so the classes start at index 1 and a mklindex of 2 selects the
// second class by Nr.
void KlassenauswahlFuellen(Programmzustand& z, int mklindex, int disznr) {
    auto& auswahl = z.Form1.ComboBoxMklEErg;
    auswahl.Clear();
    auswahl.Items.push_back("--Alle Klassen--");
    const auto klassen =
        AbfragenUndBehalten(z.db, "SELECT Klname FROM Mschklassen WHERE Disznr = ? ORDER BY Nr;",
                            Zahlparameter(disznr));
    for (int r = 0; r < klassen.Zeilen(); ++r)
        auswahl.Items.push_back(klassen.Text(r, 0));
    auswahl.Auswaehlen(mklindex);
}

// The class is found by its name; "--Alle Klassen--" names none and gives 0, all classes.
int Klassennummer(const Programmzustand& z, const std::string& klname, int disznr) {
    // If two classes of the discipline share a name, the lowest Nr is taken.
    const auto klasse = z.db.Abfragen(
        Sprintf("SELECT DISTINCT Nr FROM Mschklassen  WHERE Klname=? AND Disznr = \"%d\" ORDER "
                "BY Nr;",
                disznr),
        {klname});
    return klasse.Leer() ? 0 : klasse.Int(0, 0);
}

// The rounds offered: for all classes the most rounds of any class, for one class its own
// rounds, to whose last one the round index is then limited.
int DurchgaengeBegrenzen(const Programmzustand& z, int mklnr, int& kampfindex, int disznr) {
    // For all classes the round index is left as it is, even beyond the number returned; the
    // caller limits the round columns itself.
    if (mklnr < 1)
        return AnzahlDurchgaenge(z, disznr);
    const auto klasse = z.db.Abfragen(
        "SELECT AnzahlTermine, Minerganzahl FROM Mschklassen WHERE Disznr=? AND Nr=?;",
        Zahlparameter(disznr, mklnr));
    if (klasse.Leer())
        return 0;
    const int n = Durchgangszahl(klasse.Zahl(0, 0));
    // With 5 rounds an index of 7 becomes 4. The subtraction runs in 64 bits so that it cannot
    // overflow for an extreme n.
    if (std::int64_t{n} - 1 < kampfindex)
        kampfindex = std::max(n, 0) - 1; // -1 for a class without rounds: nothing is listed
    return n;
}

// The minimum number of results offered goes up to the chosen round; a larger stored minimum
// comes down to it.
void MindestanzahlAuswahlFuellen(Programmzustand& z, int n, int kampfindex) {
    auto& auswahl = z.Form1.ComboBoxMinErgAnz;
    auto& min_anzerg = z.zsfl_intdat.min_anzerg;
    // With 8 rounds and round index 2 the selector offers 1 to 3, and a stored minimum of 5
    // becomes 3.
    ZahlenauswahlFuellen(auswahl, std::min<std::int64_t>(n, std::int64_t{kampfindex} + 1));
    const int eintraege = static_cast<int>(auswahl.Items.size());
    // This changes the view state itself, so the lowered minimum remains when a later round is
    // chosen afterwards.
    if (eintraege < min_anzerg)
        min_anzerg = eintraege;
    // The number m sits at index m - 1; with an empty selector the minimum is at most 0 and
    // nothing is selected.
    auswahl.Auswaehlen(min_anzerg > 0 ? min_anzerg - 1 : -1);
}

// The indexes are passed by value, so limiting the round during the build does not alter the
// stored one.
void NeuAufbauen(Programmzustand& z) {
    EinzelErgebnisseAnzeigen(z, z.zsfl_intdat.mklindex, z.zsfl_intdat.kampfindex,
                             z.stammdaten.disznr);
}

} // namespace

void EinzelErgebnisseAnzeigen(Programmzustand& z, int mklindex, int kampfindex, int disznr) {
    auto& f = z.Form1;
    const auto& zustand = z.zsfl_intdat;
    Sanduhr sanduhr(z.plattform.mauszeiger);
    Lesetransaktion transaktion(z.db);

    // Indexes count from 0 and rounds from 1; the long long keeps the addition from overflowing.
    const long long runde = kampfindex + 1LL;
    f.RadioGroup2.Items = {Sprintf("Ergebnisse Durchgang %lld", runde),
                           Sprintf("Ringschnitte nach Durchgang %lld", runde),
                           Sprintf("Ringschnitte nach Durchgang %lld mit Einzelerg.", runde)};

    KlassenauswahlFuellen(z, mklindex, disznr);
    // Works on the text just selected, so the class selector has to be filled before this.
    const int mklnr = Klassennummer(z, AuswahlText(f.ComboBoxMklEErg), disznr);
    const int n = DurchgaengeBegrenzen(z, mklnr, kampfindex, disznr);
    ZahlenauswahlFuellen(f.ComboBoxDgnr, n);
    f.ComboBoxDgnr.Auswaehlen(kampfindex);
    MindestanzahlAuswahlFuellen(z, n, kampfindex);

    const int anzeige = f.RadioGroup2.ItemIndex;
    // Asked once and kept, so that the ranking and the rows made from it are either both brought
    // up to date or both left alone. Columns and selectors are set up in either case.
    const bool fuellen = JetztFuellen(z.aufschub, kEinzelliste | kEergListe);
    if (fuellen)
        EergSortdatenBerechnen(z, anzeige, mklnr, kampfindex, zustand.min_ringe, zustand.min_anzerg,
                               disznr);

    // For all classes the stored round may lie beyond the rounds offered; the round columns
    // stop at the last round offered, and each of them has its header.
    const int runden = static_cast<int>(std::min<std::int64_t>(runde, n));
    f.ListViewEErg.FontSize = ListenSchriftgroesse(z.stammdaten);
    EinzelSpaltenEinrichten(f.ListViewEErg, anzeige, runden);
    f.Label6.Caption = anzeige > 0 ? "Mindest-Ringschnitt" : "Mindest-Ringzahl";
    // Only switches the selector on; RadioGroup2Click switches it off for mode 0, where a single
    // round's score is listed.
    if (anzeige > 0)
        f.ComboBoxMinErgAnz.Enabled = true;

    if (fuellen)
        EinzelZeilenFuellen(z, anzeige, mklnr, runden, disznr);
    f.ListViewEErg.Fokus = true;
}

void RadioGroup2Click(Programmzustand& z) {
    z.Form1.ComboBoxMinErgAnz.Enabled = z.Form1.RadioGroup2.ItemIndex >= 1;
    NeuAufbauen(z);
}

// Stores the index, not the round: choosing "3" stores 2.
void ComboBoxDgnrChange(Programmzustand& z) {
    z.zsfl_intdat.kampfindex = z.Form1.ComboBoxDgnr.ItemIndex;
    NeuAufbauen(z);
}

void ComboBoxMklEErgChange(Programmzustand& z) {
    z.zsfl_intdat.mklindex = z.Form1.ComboBoxMklEErg.ItemIndex;
    NeuAufbauen(z);
}

void ComboBoxMinErgAnzChange(Programmzustand& z) {
    // The entries start at "1", hence the + 1; without a selection (-1) the minimum becomes 0.
    z.zsfl_intdat.min_anzerg = z.Form1.ComboBoxMinErgAnz.ItemIndex + 1;
    NeuAufbauen(z);
}

void EditMinErgRingeExit(Programmzustand& z) {
    auto& edit = z.Form1.EditMinErgRinge;
    const auto& text = edit.Text;
    int wert = 1;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
    // The number must use up the whole text and be at least 1. An empty field, "12a", "-3" and a
    // value too large for an int all end as 1.
    if (fehler != std::errc{} || ende != text.data() + text.size() || wert < 1)
        wert = 1;
    z.zsfl_intdat.min_ringe = wert;
    // Writes the accepted value back, so the field shows what the ranking uses. `text` refers to
    // this same string and must not be read as the old input from here on.
    edit.Text = Sprintf("%d", wert);
    NeuAufbauen(z);
}

void EditMinErgRingeKeyPress(Programmzustand&, char& key) {
    if (!(key >= '0' && key <= '9') && key != 13 && key != 8)
        key = 0;
}

} // namespace zsf
