/*
 * Builds the team tables tab and handles its two controls. Both handlers go through
 * MschTabellenAnzeigen, which refills the round selector, restores its selection from `kampfindex`
 * and has either the start tables or the ranked tables written to the list.
 */
#include "views/msch_tabellen_anzeigen.h"

#include "platform/mauszeiger.h"
#include "standings/anzahl_durchgaenge.h"
#include "storage/lesetransaktion.h"
#include "views/einzel_ergebnisse_formate.h"
#include "views/listenaufschub.h"
#include "views/msch_tabellen_listen.h"
#include "zustand/programmzustand.h"

namespace zsf {

void MschTabellenAnzeigen(Programmzustand& z, int anzeige, int disznr) {
    auto& f = z.Form1;
    f.ListViewMschTabelle.FontSize = ListenSchriftgroesse(z.stammdaten);
    f.ComboBoxSortart.Enabled = anzeige > 0;
    Sanduhr sanduhr(z.plattform.mauszeiger);
    Lesetransaktion transaktion(z.db);
    ZahlenauswahlFuellen(f.ComboBoxSortart, AnzahlDurchgaenge(z, disznr));
    // Auswaehlen checks the index against the entries, so the selector has to be filled first. An
    // index beyond the last entry selects nothing, and ItemIndex is then -1.
    f.ComboBoxSortart.Auswaehlen(z.zsfl_intdat.kampfindex);
    if (anzeige <= 0) {
        // When JetztFuellen returns false, this call leaves the rows untouched.
        if (JetztFuellen(z.aufschub, kTabellenliste))
            StarttabellenFuellen(z, disznr);
    } else if (JetztFuellen(z.aufschub, kTabellenliste | kMschTabellen)) {
        RangtabellenFuellen(z, f.ComboBoxSortart.ItemIndex, disznr);
    }
    f.ListViewMschTabelle.Fokus = true;
}

void RadioGroup1Click(Programmzustand& z) {
    const int anzeige = z.Form1.RadioGroup1.ItemIndex;
    MschTabellenAnzeigen(z, anzeige, z.stammdaten.disznr);
    z.Form1.ComboBoxSortart.Enabled = anzeige > 0;
}

void ComboBoxSortartChange(Programmzustand& z) {
    // The choice is stored first because MschTabellenAnzeigen selects from `kampfindex` again and
    // would otherwise jump back to the previous round.
    z.zsfl_intdat.kampfindex = z.Form1.ComboBoxSortart.ItemIndex;
    MschTabellenAnzeigen(z, z.Form1.RadioGroup1.ItemIndex, z.stammdaten.disznr);
}

} // namespace zsf
