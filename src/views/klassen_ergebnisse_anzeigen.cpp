/*
 * Rebuilds the tab of class results, with its team list and individual list, for one of three
 * modes: a single round, the table with averages, or the table with the matches. The selectors are
 * filled in dependent order, since the selected class gives the number of rounds and the round
 * then limits the minimum number of results. Columns come next, and the rows of the mode last. The
 * handlers store the choice in z.zsfl_intdat or leave it in the mode control, then run the whole
 * build again.
 */
#include "views/klassen_ergebnisse_anzeigen.h"

#include "platform/mauszeiger.h"
#include "standings/anzahl_durchgaenge.h"
#include "storage/lesetransaktion.h"
#include "storage/sprintf.h"
#include "views/einzel_ergebnisse_formate.h"
#include "views/klassen_ergebnisse_listen.h"
#include "views/klassen_ergebnisse_spalten.h"
#include "views/listenaufschub.h"
#include "zustand/programmzustand.h"

#include <algorithm>
#include <cstdint>

namespace zsf {
namespace {

// Limits an index beyond the selector's entries to the last entry and selects it.
void AuswaehlenHoechstens(ComboBox& auswahl, int& index) {
    // With 5 entries an index of 7 becomes 4; an empty selector turns any index of 0 or more into
    // -1, no selection.
    const int letzter = static_cast<int>(auswahl.Items.size()) - 1;
    if (letzter < index)
        index = letzter;
    auswahl.Auswaehlen(index);
}

// The zeros stand for a class that was not found: without rounds the round and minimum selectors
// stay empty.
struct Klasse {
    int nr = 0;
    int termine = 0;
};

Klasse KlasseLesen(const Programmzustand& z, const std::string& klname, int disznr) {
    // The name is bound as a parameter, so quotation marks in it do no harm. Only the first
    // matching row is used.
    const auto klasse = z.db.Abfragen(
        Sprintf("SELECT Nr, AnzahlTermine FROM Mschklassen WHERE Klname= ? AND Disznr=\"%d\" ;",
                disznr),
        {klname});
    return klasse.Leer() ? Klasse{} : Klasse{klasse.Int(0, 0), Durchgangszahl(klasse.Zahl(0, 1))};
}

void MindestanzahlAuswahlFuellen(Programmzustand& z, int termine, int kampfindex) {
    auto& min_anzerg = z.zsfl_intdat.min_anzerg;
    // With 6 rounds and round index 3 the entries are 1 to 4.
    const int eintraege = ZahlenauswahlFuellen(
        z.Form1.ComboBoxMinErgAnzKl, std::min<std::int64_t>(termine, std::int64_t{kampfindex} + 1));
    // Raised to 1 first and capped afterwards, so that an empty selector ends at 0 and selects
    // nothing; a stored 7 with 4 entries becomes 4. Unlike the two indexes, this limit is written
    // to the view state.
    min_anzerg = std::min(std::max(min_anzerg, 1), eintraege);
    z.Form1.ComboBoxMinErgAnzKl.Auswaehlen(min_anzerg - 1);
}

// Counts the rows that assign teams to the class; the number goes into the column setup.
int Mannschaftszahl(const Programmzustand& z, int mklnr, int disznr) {
    return z.db
        .Abfragen("SELECT * FROM Msch_in_klassen WHERE Disznr=? AND Mklnr=?;",
                  Zahlparameter(disznr, mklnr))
        .Zeilen();
}

void NeuAufbauen(Programmzustand& z) {
    KlassenErgebnisseAnzeigen(z, z.Form1.RadioGroupKlergSortart.ItemIndex, z.zsfl_intdat.mklindex,
                              z.zsfl_intdat.kampfindex, z.stammdaten.disznr);
}

} // namespace

void KlassenErgebnisseAnzeigen(Programmzustand& z, int anzeige, int mklindex, int kampfindex,
                               int disznr) {
    auto& f = z.Form1;
    Sanduhr sanduhr(z.plattform.mauszeiger);
    Lesetransaktion transaktion(z.db);

    const long long runde = kampfindex + 1LL;
    f.RadioGroupKlergSortart.Items = {
        Sprintf("Mannschafts- und Einzelergebnisse Durchgang %lld", runde),
        Sprintf("Tabelle und Einzelringschnitte nach Durchgang %lld", runde),
        Sprintf("Tabelle und Begegnungen bis einschl. Durchgang %lld", runde)};

    // The limited indexes serve this build only; the view state keeps the stored ones.
    f.ComboBoxMklKlerg.Clear();
    const auto klassen =
        AbfragenUndBehalten(z.db, "SELECT Klname FROM Mschklassen WHERE Disznr = ? ORDER BY Nr;",
                            Zahlparameter(disznr));
    for (int r = 0; r < klassen.Zeilen(); ++r)
        f.ComboBoxMklKlerg.Items.push_back(klassen.Text(r, 0));
    // Entry 0 is the first class here; there is no entry for all classes.
    AuswaehlenHoechstens(f.ComboBoxMklKlerg, mklindex);

    // Found by the selected text, so the selector must be filled and limited first. Without a
    // selection the text is empty.
    const auto klasse = KlasseLesen(z, AuswahlText(f.ComboBoxMklKlerg), disznr);
    ZahlenauswahlFuellen(f.ComboBoxDgnrKlerg, klasse.termine);
    // From here on `kampfindex` is the limited one, and the minimum selector and the row builders
    // below depend on that.
    AuswaehlenHoechstens(f.ComboBoxDgnrKlerg, kampfindex);
    MindestanzahlAuswahlFuellen(z, klasse.termine, kampfindex);

    // Runs in every mode and even if the rows are not filled now, so the headers fit the mode
    // chosen.
    KlassenSpaltenEinrichten(f, anzeige, Mannschaftszahl(z, klasse.nr, disznr),
                             ListenSchriftgroesse(z.stammdaten));
    switch (anzeige) {
    case 0:
        // The flags differ by mode: the first and second include the individual ranking, the
        // second and third the team tables.
        if (JetztFuellen(z.aufschub, kKlassenlisten | kEergListe))
            DurchgangAnzeigen(z, klasse.nr, kampfindex, disznr);
        break;
    case 1:
        // Only switches on; switching off for the other modes is done in
        // RadioGroupKlergSortartClick.
        f.ComboBoxMinErgAnzKl.Enabled = true;
        if (JetztFuellen(z.aufschub, kKlassenlisten | kMschTabellen | kEergListe))
            StandAnzeigen(z, klasse.nr, kampfindex, disznr);
        break;
    case 2:
        if (JetztFuellen(z.aufschub, kKlassenlisten | kMschTabellen))
            VerlaufAnzeigen(z, klasse.nr, kampfindex, disznr);
        break;
    default:
        break;
    }
    f.ListViewEErgKleerg.Fokus = true;
}

void RadioGroupKlergSortartClick(Programmzustand& z) {
    auto& f = z.Form1;
    // Emptied before the rebuild, so that no rows of the former mode remain if the new ones are
    // not filled in this pass.
    f.ListViewMergKlerg.Items.clear();
    f.ListViewEErgKleerg.Items.clear();
    f.ComboBoxMinErgAnzKl.Enabled = f.RadioGroupKlergSortart.ItemIndex == 1;
    NeuAufbauen(z);
}

void ComboBoxDgnrKlergChange(Programmzustand& z) {
    // The build limits its own copy, so a class with fewer rounds does not lose the choice stored
    // here.
    z.zsfl_intdat.kampfindex = z.Form1.ComboBoxDgnrKlerg.ItemIndex;
    NeuAufbauen(z);
}

void ComboBoxMklKlergChange(Programmzustand& z) {
    z.zsfl_intdat.mklindex = z.Form1.ComboBoxMklKlerg.ItemIndex;
    NeuAufbauen(z);
}

void ComboBoxMinErgAnzKlChange(Programmzustand& z) {
    // Index 0 is the entry "1", hence the + 1; the rebuild then caps the value again.
    z.zsfl_intdat.min_anzerg = z.Form1.ComboBoxMinErgAnzKl.ItemIndex + 1;
    NeuAufbauen(z);
}

} // namespace zsf
