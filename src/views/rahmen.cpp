#include "views/rahmen.h"

#include "storage/cp1252.h"
#include "storage/lesetransaktion.h"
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
namespace {

// The entries of the club selector for discipline `nr`: "%8d  %s" for each club with a team in
// the discipline, in the order of the club table. One pass over the clubs asks for their teams
// too. A club number that is no whole number of 32 bits is asked for on its own, by the number
// its text reads as, so that it finds the teams the selector has always listed for it.
std::vector<std::string> Vereinseintraege(const Datenbank& db, int nr) {
    const auto vereine =
        db.Abfragen("SELECT v.Nummer, v.Name, CASE WHEN typeof(v.Nummer) = 'integer' AND "
                    "v.Nummer BETWEEN -2147483648 AND 2147483647 THEN EXISTS (SELECT * FROM "
                    "Msch_in_klassen WHERE Vrnr=(v.Nummer || '') AND Disznr=?) END FROM "
                    "Vereine_gau AS v;",
                    Zahlparameter(nr));
    std::vector<std::string> eintraege;
    for (int r = 0; r < vereine.Zeilen(); ++r) {
        const bool mitMannschaft =
            vereine.IstNull(r, 2)
                ? !db.Abfragen("SELECT * FROM Msch_in_klassen WHERE Vrnr=? AND Disznr=?;",
                               Zahlparameter(vereine.Int(r, 0), nr))
                       .Leer()
                : vereine.Zahl(r, 2) != 0;
        if (mitMannschaft)
            eintraege.push_back(Sprintf("%8d  %s", vereine.Int(r, 0), vereine.Text(r, 1).c_str()));
    }
    return eintraege;
}

void VereinslisteSetzen(ComboBox& auswahl, const std::vector<std::string>& eintraege) {
    auswahl.Clear();
    auswahl.Items = eintraege;
    auswahl.Auswaehlen(0);
}

// The refresh of DisziplinAnzeigen, with the club selector's entries already known.
void Aktualisieren(Programmzustand& z, int nr, const std::vector<std::string>& vereine) {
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
    VereinslisteSetzen(f.ComboBoxVrVereine, vereine);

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

} // namespace

// The refresh only reads; in one transaction the file is locked once and repeated lookups are
// answered from what the transaction has read already. The club entries are the same before and
// after the view is built, as nothing is written in between.
void DisziplinAnzeigen(Programmzustand& z, int nr) {
    Lesetransaktion transaktion(z.db);
    Aktualisieren(z, nr, Vereinseintraege(z.db, nr));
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
    VereinslisteSetzen(z.Form1.ComboBoxVrVereine, Vereinseintraege(z.db, nr));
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
    // The club list is filled before the refresh too (the club view it builds reads the
    // selector); its entries are asked for once.
    Lesetransaktion transaktion(z.db);
    const int nr = z.stammdaten.disznr;
    AnsichtLaden(z, nr);
    const auto vereine = Vereinseintraege(z.db, nr);
    VereinslisteSetzen(z.Form1.ComboBoxVrVereine, vereine);
    Aktualisieren(z, nr, vereine);
}

void PageControl1Change(Programmzustand& z) {
    SeiteAnzeigen(z, z.Form1.ComboBoxDisz.ItemIndex);
}

} // namespace zsf
