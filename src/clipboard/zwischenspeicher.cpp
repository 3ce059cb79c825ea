/*
 * Turns the active tab into clipboard text. The tab index selects one of five builders, which
 * receives the choices of that tab's controls as plain numbers. The builders hand nothing back
 * directly: the text is taken from z.zsfl_intdat.zwischenspeichertext after the switch and given
 * to the platform clipboard. Where a tab offers classes by name, the name is first looked up in
 * Mschklassen to get the class number.
 */
#include "clipboard/zwischenspeicher.h"

#include "clipboard/einzel_ergebnisse_text.h"
#include "clipboard/klassen_ergebnisse_text.h"
#include "clipboard/msch_ergebnisse_text.h"
#include "clipboard/msch_tabellen_text.h"
#include "clipboard/vereins_ergebnisse_text.h"
#include "standings/anzahl_durchgaenge.h"
#include "storage/lesetransaktion.h"
#include "storage/sprintf.h"
#include "views/einzel_ergebnisse_formate.h"
#include "zustand/programmzustand.h"

namespace zsf {
namespace {

// The class of the discipline with the selected name: number and number of rounds, 0 and 0
// when there is none.
struct Klassenwahl {
    int nr = 0;
    int anzahlTermine = 0;
};

// The class name is bound as a parameter because it is free text; only the integer disznr is
// formatted into the statement.
Klassenwahl GewaehlteKlasse(const Programmzustand& z, const ComboBox& auswahl, int disznr) {
    const auto e = z.db.Abfragen(
        Sprintf("SELECT DISTINCT Nr, AnzahlTermine, Minerganzahl FROM Mschklassen WHERE Klname "
                "= ? AND Disznr=\"%d\";",
                disznr),
        {AuswahlText(auswahl)});
    return e.Leer() ? Klassenwahl{} : Klassenwahl{e.Int(0, 0), Durchgangszahl(e.Zahl(0, 1))};
}

} // namespace

void ZwischenspeicherF41Click(Programmzustand& z) {
    // Opened before the first query and held until the function returns, so the class lookup and
    // the builder's reads share one transaction.
    Lesetransaktion transaktion(z.db);
    const auto& f = z.Form1;
    const int disznr = z.stammdaten.disznr;
    const int zehntelflag = z.zsfl_intdat.zehntelflag;
    switch (f.PageControl1.ActivePageIndex) {
    case 0:
        MschTabellenText(z, disznr, f.RadioGroup1.ItemIndex, f.ComboBoxSortart.ItemIndex,
                         zehntelflag);
        break;
    case 1: {
        const auto klasse = z.db.Abfragen(
            Sprintf("SELECT DISTINCT Nr FROM Mschklassen WHERE Klname = ? AND Disznr=\"%d\";",
                    disznr),
            {AuswahlText(f.ComboBoxMklRingErg)});
        MschErgebnisseText(z, disznr, f.RadioGroupMschErgSortart.ItemIndex,
                           f.ComboBoxDurchgangnr.ItemIndex, klasse.Leer() ? 0 : klasse.Int(0, 0),
                           zehntelflag);
        break;
    }
    case 2: {
        // The entry "--Alle Klassen--" stands for all classes.
        const auto klasse = f.ComboBoxMklEErg.ItemIndex > 0
                                ? GewaehlteKlasse(z, f.ComboBoxMklEErg, disznr)
                                : Klassenwahl{};
        // Zero-based, so the last round is recognised by index + 1: index 6 in a class of 7 rounds
        // passes 1. For all classes anzahlTermine is 0, and a selected round passes 0.
        const int kampfindex = f.ComboBoxDgnr.ItemIndex;
        EinzelErgebnisseText(z, disznr, f.RadioGroup2.ItemIndex, kampfindex, klasse.nr,
                             f.ComboBoxMinErgAnz.ItemIndex + 1,
                             kampfindex + 1 == klasse.anzahlTermine ? 1 : 0, zehntelflag);
        break;
    }
    case 3:
        KlassenErgebnisseText(z, disznr, f.RadioGroupKlergSortart.ItemIndex,
                              f.ComboBoxDgnrKlerg.ItemIndex,
                              GewaehlteKlasse(z, f.ComboBoxMklKlerg, disznr).nr, 1,
                              f.ComboBoxMinErgAnzKl.ItemIndex + 1, zehntelflag);
        break;
    case 4:
        // The club number is parsed from the text of the chosen entry, not derived from its
        // position in the list.
        VereinsErgebnisseText(z, disznr,
                              static_cast<int>(AtolWert(AuswahlText(f.ComboBoxVrVereine))),
                              f.RadioButtonVErgAktive.Checked ? 1 : 0, zehntelflag);
        break;
    default:
        break;
    }
    z.plattform.zwischenablage.TextSetzen(z.zsfl_intdat.zwischenspeichertext);
}

} // namespace zsf
