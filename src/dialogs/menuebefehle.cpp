/*
 * Opens the three menu dialogs. Each command creates its dialog for one showing, and follow-up
 * work waits until the platform call has returned.
 */
#include "dialogs/menuebefehle.h"

#include "dialogs/tzsfergeinstellungendlg.h"
#include "dialogs/tzsfergeinstschriftdlg.h"
#include "dialogs/tzsferginfodlg.h"
#include "storage/konfiguration.h"
#include "views/rahmen.h"
#include "zustand/programmzustand.h"

namespace zsf {

void URL1Click(Programmzustand& z) {
    TZsfErgEinstellungenDlg dlg(z);
    z.plattform.fensterdialoge.EinstellungenZeigen(dlg);
}

void Schrift1Click(Programmzustand& z) {
    TZsfErgEinstSchriftDlg dlg(z);
    z.plattform.fensterdialoge.SchriftZeigen(dlg);
    // The dialog clears this flag when shown and sets it on a choice, so closing without choosing
    // changes, saves and redraws nothing.
    if (z.zsfl_intdat.schrift_geaendert <= 0)
        return;
    for (ListView* liste : Ergebnislisten(z.Form1))
        liste->FontSize = z.stammdaten.schriftgroesse.Wert();
    KonfigurationSpeichern(z, z.zsfl_intdat.konfigpfad); // a failed write goes unreported
    SeiteAnzeigen(z, z.Form1.ComboBoxDisz.ItemIndex);
}

void Info1Click(Programmzustand& z) {
    TZsfErgInfoDlg dlg(z);
    z.plattform.fensterdialoge.InfoZeigen(dlg);
}

} // namespace zsf
