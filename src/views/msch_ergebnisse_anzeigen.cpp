#include "views/msch_ergebnisse_anzeigen.h"

#include "platform/mauszeiger.h"
#include "standings/anzahl_durchgaenge.h"
#include "storage/lesetransaktion.h"
#include "storage/sprintf.h"
#include "views/einzel_ergebnisse_formate.h"
#include "views/listenaufschub.h"
#include "views/msch_ergebnisse_modi.h"
#include "zustand/programmzustand.h"

#include <algorithm>
#include <limits>

namespace zsf {
namespace {

// Line-ups offer the rounds of their class, the other modes those of the discipline. The class
// is the one at `mklindex` in the class selector as it stood before this build refills it.
int Durchgaenge(Programmzustand& z, int anzeige, int mklindex, int disznr) {
    if (anzeige != kAufstellungen)
        return AnzahlDurchgaenge(z, disznr);
    const auto termine = z.db.Abfragen(
        Sprintf("SELECT AnzahlTermine FROM Mschklassen WHERE Klname=? AND Disznr=\"%d\";", disznr),
        {AuswahlEintrag(z.Form1.ComboBoxMklRingErg, mklindex)});
    return termine.Leer() ? 0 : Durchgangszahl(termine.Zahl(termine.Zeilen() - 1, 0));
}

void AuswahlenFuellen(Programmzustand& z, int mklindex, int kampfindex, int durchgaenge,
                      int disznr) {
    ZahlenauswahlFuellen(z.Form1.ComboBoxDurchgangnr, durchgaenge);
    z.Form1.ComboBoxDurchgangnr.Auswaehlen(kampfindex);
    auto& klassen = z.Form1.ComboBoxMklRingErg;
    klassen.Clear();
    const auto namen =
        AbfragenUndBehalten(z.db, "SELECT Klname FROM Mschklassen WHERE Disznr = ? ORDER BY Nr;",
                            Zahlparameter(disznr));
    for (int r = 0; r < namen.Zeilen(); ++r)
        klassen.Items.push_back(namen.Text(r, 0));
    klassen.Auswaehlen(mklindex);
}

// Cuts the round index to the last round; computed wide, as the stored values come from the
// results file and may lie at the edge of the range.
int Begrenzt(int kampfindex, int durchgaenge) {
    const long long letzter =
        std::max<long long>(durchgaenge - 1LL, std::numeric_limits<int>::min());
    return letzter < kampfindex ? static_cast<int>(letzter) : kampfindex;
}

void Einrichten(Programmzustand& z, int anzeige) {
    auto& f = z.Form1;
    MschErgSpaltenEinrichten(f.ListViewSAMschErg, anzeige);
    f.ListViewSAMschErg.FontSize = ListenSchriftgroesse(z.stammdaten);
    const bool klassenweise = anzeige == kAufstellungen;
    f.ComboBoxMklRingErg.Visible = klassenweise;
    f.Label10.Visible = klassenweise;
    f.LabelTermin.Visible = klassenweise;
}

} // namespace

std::string AuswahlEintrag(const ComboBox& auswahl, int index) {
    return index >= 0 && index < static_cast<int>(auswahl.Items.size())
               ? auswahl.Items[static_cast<std::size_t>(index)]
               : "";
}

void MschErgebnisseAnzeigen(Programmzustand& z, int mklindex, int anzeige, int kampfindex,
                            int disznr) {
    auto& f = z.Form1;
    Sanduhr sanduhr(z.plattform.mauszeiger);
    Lesetransaktion transaktion(z.db);
    Einrichten(z, anzeige);
    // The radio item names the round asked for, even when it is cut below.
    f.RadioGroupMschErgSortart.Items.at(kRingschnitte) =
        Sprintf("Ringschnitte nach Durchgang %lld", kampfindex + 1LL);
    const int durchgaenge = Durchgaenge(z, anzeige, mklindex, disznr);
    kampfindex = Begrenzt(kampfindex, durchgaenge);
    AuswahlenFuellen(z, mklindex, kampfindex, durchgaenge, disznr);
    switch (anzeige) {
    case kBegegnungen:
        if (JetztFuellen(z.aufschub, kMannschaftsliste))
            BegegnungenFuellen(z, kampfindex, disznr);
        break;
    case kRingschnitte:
        if (JetztFuellen(z.aufschub, kMannschaftsliste | kMergListe))
            RingschnitteFuellen(z, kampfindex, disznr);
        break;
    case kAufstellungen:
        if (JetztFuellen(z.aufschub, kMannschaftsliste | kTermin))
            AufstellungenFuellen(z, kampfindex, disznr);
        break;
    default:
        break;
    }
    // In line-up mode the class selector takes the input focus.
    f.ListViewSAMschErg.Fokus = anzeige != kAufstellungen;
}

void RadioGroupMschErgSortartClick(Programmzustand& z) {
    MschErgebnisseAnzeigen(z, z.zsfl_intdat.mklindex, z.Form1.RadioGroupMschErgSortart.ItemIndex,
                           z.zsfl_intdat.kampfindex, z.stammdaten.disznr);
}

void ComboBoxDurchgangnrChange(Programmzustand& z) {
    const auto& f = z.Form1;
    z.zsfl_intdat.kampfindex = f.ComboBoxDurchgangnr.ItemIndex;
    MschErgebnisseAnzeigen(z, f.ComboBoxMklRingErg.ItemIndex, f.RadioGroupMschErgSortart.ItemIndex,
                           z.zsfl_intdat.kampfindex, z.stammdaten.disznr);
}

void ComboBoxMklRingErgChange(Programmzustand& z) {
    const auto& f = z.Form1;
    z.zsfl_intdat.mklindex = f.ComboBoxMklRingErg.ItemIndex;
    MschErgebnisseAnzeigen(z, f.ComboBoxMklRingErg.ItemIndex, f.RadioGroupMschErgSortart.ItemIndex,
                           z.zsfl_intdat.kampfindex, z.stammdaten.disznr);
}

} // namespace zsf
