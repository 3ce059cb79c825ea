#include "views/rahmen.h"

#include "storage/cp1252.h"
#include "storage/sprintf.h"
#include "views/ansicht_zustand.h"
#include "views/einzel_ergebnisse_anzeigen.h"
#include "views/fensterkopf.h"
#include "views/klassen_ergebnisse_anzeigen.h"
#include "views/msch_ergebnisse_anzeigen.h"
#include "views/msch_tabellen_anzeigen.h"
#include "views/vereins_ergebnisse_anzeigen.h"
#include "zustand/programmzustand.h"

namespace zsf {

void DisziplinAnzeigen(Programmzustand& z, int nr) {
    auto& f = z.Form1;
    AnsichtLaden(z, nr);

    f.ComboBoxDisz.Clear();
    const auto disziplinen = z.db.Abfragen("SELECT Bezeichnung FROM Disznamen ;");
    if (!disziplinen.Leer()) {
        f.Datenspeichernunter1.Enabled = true;
        f.ZwischenspeicherF41.Enabled = true;
        f.DruckenF61.Enabled = true;
    }
    for (int r = 0; r < disziplinen.Zeilen(); ++r)
        f.ComboBoxDisz.Items.push_back(disziplinen.Text(r, 0));
    f.ComboBoxDisz.Auswaehlen(nr);

    f.Caption = Fenstertitel(z, z.stammdaten.disznr);
    f.LabelWettkampfleiter.Caption = Wettkampfleiterzeile(z, z.stammdaten.disznr);

    SeiteAnzeigen(z, nr);
    VereinslisteFuellen(z, nr);

    f.ComboBoxVrEa.Clear();
    f.ComboBoxVrEa.Items = {"alle Ringergebnisse",
                            Cp1252("Mannschaftsschützen mit Mannschaftswechsel")};
    f.ComboBoxVrEa.ItemIndex = 0;
    f.ComboBoxMinErgAnz.Enabled = false;
    f.EditMinErgRinge.Text = Sprintf("%d", z.zsfl_intdat.min_ringe);
    f.ComboBoxMinErgAnzKl.Enabled = false;

    const auto datenstand = Datenstandtext(z);
    if (!datenstand.empty())
        f.StatusBar1.Panel0 = datenstand;
}

void SeiteAnzeigen(Programmzustand& z, int nr) {
    const auto& f = z.Form1;
    const auto& i = z.zsfl_intdat;
    switch (f.PageControl1.ActivePageIndex) {
    case 0:
        MschTabellenAnzeigen(z, f.RadioGroup1.ItemIndex, nr);
        break;
    case 1:
        MschErgebnisseAnzeigen(z, i.mklindex, f.RadioGroupMschErgSortart.ItemIndex, i.kampfindex,
                               nr);
        break;
    case 2:
        EinzelErgebnisseAnzeigen(z, i.mklindex, i.kampfindex, nr);
        break;
    case 3:
        KlassenErgebnisseAnzeigen(z, f.RadioGroupKlergSortart.ItemIndex, i.mklindex, i.kampfindex,
                                  nr);
        break;
    case 4:
        VereinsErgebnisseAnzeigen(z, f.ComboBoxVrVereine.ItemIndex, nr, f.ComboBoxVrEa.ItemIndex);
        break;
    default:
        break;
    }
}

void VereinslisteFuellen(Programmzustand& z, int nr) {
    auto& auswahl = z.Form1.ComboBoxVrVereine;
    auswahl.Clear();
    const auto vereine = z.db.Abfragen("SELECT Nummer, Name FROM Vereine_gau;");
    for (int r = 0; r < vereine.Zeilen(); ++r) {
        const auto mannschaften =
            z.db.Abfragen("SELECT * FROM Msch_in_klassen WHERE Vrnr=? AND Disznr=?;",
                          Zahlparameter(vereine.Int(r, 0), nr));
        if (!mannschaften.Leer())
            auswahl.Items.push_back(
                Sprintf("%8d  %s", vereine.Int(r, 0), vereine.Text(r, 1).c_str()));
    }
    auswahl.Auswaehlen(0);
}

void FormShow(Programmzustand& z) {
    z.Form1.Datenspeichernunter1.Enabled = false;
    DisziplinAnzeigen(z, z.stammdaten.disznr);
}

void FormClose(Programmzustand& z) {
    AnsichtSpeichern(z, z.stammdaten.disznr);
}

void ComboBoxDiszChange(Programmzustand& z) {
    AnsichtSpeichern(z, z.stammdaten.disznr);
    z.stammdaten.disznr = static_cast<signed char>(z.Form1.ComboBoxDisz.ItemIndex);
    AnsichtLaden(z, z.stammdaten.disznr);
    VereinslisteFuellen(z, z.stammdaten.disznr);
    DisziplinAnzeigen(z, z.stammdaten.disznr);
}

void PageControl1Change(Programmzustand& z) {
    SeiteAnzeigen(z, z.Form1.ComboBoxDisz.ItemIndex);
}

} // namespace zsf
