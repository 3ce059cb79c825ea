/*
 * Carries out the print command: asks for a printer, gathers the active tab's choices into a
 * _druckauftrag and hands it to that tab's printout. The tab index drives two switches, one that
 * fills the request and one that picks the printout, so a new or moved tab must be changed in
 * both. Fields a tab does not use keep their defaults or the values of the view state.
 */
#include "print/drucken_befehl.h"

#include "print/einzel_ergebnisse_drucken.h"
#include "print/klassen_ergebnisse_drucken.h"
#include "print/msch_ergebnisse_drucken.h"
#include "print/msch_tabellen_drucken.h"
#include "print/vereins_ergebnisse_drucken.h"
#include "standings/anzahl_durchgaenge.h"
#include "storage/lesetransaktion.h"
#include "storage/sprintf.h"
#include "views/einzel_ergebnisse_formate.h"
#include "zustand/programmzustand.h"

#include <optional>

namespace zsf {
namespace {

// Number and round count of the class named `klname`; nothing when there is no such class.
struct Klasse {
    int nr = 0;
    int durchgaenge = 0;
};

std::optional<Klasse> KlasseSuchen(const Programmzustand& z, const std::string& klname,
                                   int disznr) {
    // The name is bound as a parameter, so quotes in it cannot break the statement; the discipline
    // is a number and is formatted in directly.
    const auto e = z.db.Abfragen(Sprintf("SELECT DISTINCT Nr, AnzahlTermine, Minerganzahl FROM "
                                         "Mschklassen WHERE Klname = ? AND Disznr=\"%d\";",
                                         disznr),
                                 {klname});
    if (e.Leer())
        return std::nullopt;
    return Klasse{e.Int(0, 0), Durchgangszahl(e.Zahl(0, 1))};
}

} // namespace

_druckauftrag DruckauftragFuellen(const Programmzustand& z) {
    const auto& f = z.Form1;
    _druckauftrag a;
    a.disznr = z.stammdaten.disznr;
    // Only a starting value: tabs 0 to 3 replace it with the index of their own combo box, while
    // the club tab keeps it.
    a.kampfindex = z.zsfl_intdat.kampfindex;
    a.zehntelflag = z.zsfl_intdat.zehntelflag;
    switch (f.PageControl1.ActivePageIndex) {
    case 0:
        a.anzeige = f.RadioGroup1.ItemIndex;
        a.kampfindex = f.ComboBoxSortart.ItemIndex;
        break;
    case 1: {
        const auto e = z.db.Abfragen(
            Sprintf("SELECT DISTINCT Nr FROM Mschklassen WHERE Klname = ? AND Disznr=\"%d\";",
                    a.disznr),
            {AuswahlText(f.ComboBoxMklRingErg)});
        // When the name matches no class, mklnr stays 0, which the request reads as no class
        // chosen.
        if (!e.Leer())
            a.mklnr = e.Int(0, 0);
        a.anzeige = f.RadioGroupMschErgSortart.ItemIndex;
        a.kampfindex = f.ComboBoxDurchgangnr.ItemIndex;
        break;
    }
    case 2: {
        // Stays 0 for all classes or an unknown name, and then matches no selected round below.
        int durchgaenge = 0; // entry 0 is "--Alle Klassen--"
        if (f.ComboBoxMklEErg.ItemIndex > 0)
            if (const auto k = KlasseSuchen(z, AuswahlText(f.ComboBoxMklEErg), a.disznr)) {
                a.mklnr = k->nr;
                durchgaenge = k->durchgaenge;
            }
        a.anzeige = f.RadioGroup2.ItemIndex;
        a.kampfindex = f.ComboBoxDgnr.ItemIndex;
        // The first entry, index 0, stands for at least one result.
        a.min_anzerg = f.ComboBoxMinErgAnz.ItemIndex + 1;
        // With five rounds, index 4 gives 4 + 1 == 5 and marks the final standing; index 3 does
        // not.
        a.endwertung = a.kampfindex + 1 == durchgaenge ? 1 : 0;
        break;
    }
    case 3:
        if (const auto k = KlasseSuchen(z, AuswahlText(f.ComboBoxMklKlerg), a.disznr))
            a.mklnr = k->nr;
        a.anzeige = f.RadioGroupKlergSortart.ItemIndex;
        a.kampfindex = f.ComboBoxDgnrKlerg.ItemIndex;
        // Taken from the view state, not from a control of this tab as in the individual results.
        a.min_anzerg = z.zsfl_intdat.min_anzerg;
        break;
    case 4:
        // The entries read "%8d  %s": the club number after leading blanks.
        a.vrnr = static_cast<int>(AtolWert(AuswahlText(f.ComboBoxVrVereine)));
        a.nur_mit_erg = f.RadioButtonVErgAktive.Checked ? 1 : 0;
        break;
    default:
        break;
    }
    return a;
}

void DruckenF61Click(Programmzustand& z) {
    // A null printer means the dialog was cancelled, and nothing is read or printed.
    if (Druckflaeche* drucker = z.plattform.druckdialog.Zeigen())
        AktivenReiterDrucken(z, *drucker);
}

void AktivenReiterDrucken(Programmzustand& z, Druckflaeche& drucker) {
    // Opened before the request is filled and held until the printout returns, so the class lookup
    // and the queries of the printout run inside the same transaction.
    Lesetransaktion transaktion(z.db);
    const auto a = DruckauftragFuellen(z);
    switch (z.Form1.PageControl1.ActivePageIndex) {
    case 0:
        MschTabellenDrucken(z, drucker, a);
        break;
    case 1:
        MschErgebnisseDrucken(z, drucker, a);
        break;
    case 2:
        EinzelErgebnisseDrucken(z, drucker, a);
        break;
    case 3:
        KlassenErgebnisseDrucken(z, drucker, a);
        break;
    case 4:
        VereinsErgebnisseDrucken(z, drucker, a);
        break;
    // Any other tab index prints nothing and does not touch the printer.
    default:
        break;
    }
}

} // namespace zsf
