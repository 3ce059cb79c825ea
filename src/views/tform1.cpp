/*
 * Creates the main window's data with its start values. HauptfensterAnlegen sets the window's own
 * fields and then calls one helper for the menu and one for each tab. The helpers touch separate
 * controls, so their order does not matter, and whatever they leave out keeps the default of its
 * struct. Later refreshes and handlers change these values.
 */
#include "views/tform1.h"

#include "storage/cp1252.h"

namespace zsf {
namespace {

// The selector starts without entries and with nothing selected; `sichtbareEintraege` only sets
// how many rows the opened list shows.
ComboBox Auswahlliste(int sichtbareEintraege, bool sichtbar = true) {
    ComboBox c;
    c.DropDownCount = sichtbareEintraege;
    c.Visible = sichtbar;
    return c;
}

void MenueAnlegen(TForm1& f) {
    // The values follow the field order caption, enabled, shortcut, hint. A caption alone
    // therefore gives an enabled item without a shortcut.
    f.Date1 = {"Datei"};
    // Control texts are Windows-1252 bytes, so texts with umlauts go through Cp1252; plain ASCII
    // is the same in both encodings.
    f.Datenbankffnen1 = {Cp1252("Öffnen")};
    f.DownloadF21 = {"Download", true, "F2"};
    f.Datenspeichernunter1 = {"Speichern unter...", true};
    f.N1 = {"-"};
    f.Programmbeenden1 = {"Programm beenden"};
    f.OhneBeschriftung = {""};
    // Printing and the clipboard start disabled; the refresh in rahmen.cpp enables them once the
    // database lists a discipline.
    f.DruckenF61 = {"Drucken F6", false, "F6", "angezeigte Daten drucken"};
    f.ZwischenspeicherF41 = {"Zwischenspeicher F4", false, "F4",
                             "angezeigte Daten im Zwischenspeicher ablegen"};
    f.Einstellungen1 = {"Einstellungen", true, "", "Grundeinstellungen"};
    f.Schrift1 = {Cp1252("Schriftgröße")};
    f.URL1 = {"URL"};
    f.Info1 = {"Info"};
}

void MannschaftstabellenAnlegen(TForm1& f) {
    // Index 1 makes the ranked tables the first view. MschTabellenAnzeigen treats 0 as the start
    // tables, so the order of the entries matters.
    f.RadioGroup1 = {
        "Anzeige", {"Starttabellen", "Mannschaftstabellen nach Punkten und Ringen sortiert"}, 1};
    f.Label3 = {"Rangfolge nach Durchgang Nr:"};
    f.ComboBoxSortart = Auswahlliste(20);
    // Disabled only until the tab is first built, which enables the selector for any mode above 0.
    f.ComboBoxSortart.Enabled = false;
    using Z = Ausrichtung;
    // A row's Caption fills the first column and its SubItems the following ones in order. The
    // captions of columns 3 to 6 are replaced on each fill, and the last column is hidden by its
    // width of 0.
    f.ListViewMschTabelle.Columns = {{"Klasse", Z::Links, 75},
                                     {"Rang", Z::Zentriert, Spaltenbreite::kKopf},
                                     {"Mannschaft", Z::Links, Spaltenbreite::kText},
                                     {"Punkte", Z::Zentriert, Spaltenbreite::kKopf},
                                     {"Ringe", Z::Zentriert, Spaltenbreite::kKopf},
                                     {"Erg.", Z::Zentriert, Spaltenbreite::kKopf},
                                     {"Schnitt", Z::Zentriert, Spaltenbreite::kKopf},
                                     {"", Z::Links, 0}};
}

void MannschaftsergebnisseAnlegen(TForm1& f) {
    // The entries must keep the order of MschErgAnzeige, whose values are their indexes. The list
    // of this tab gets no columns here; MschErgSpaltenEinrichten creates them.
    f.RadioGroupMschErgSortart = {
        "Anzeige", {"Begegnungen", "Ringschnitte nach Durchgang x", "Mannschaftsaufstellungen"}, 0};
    f.Label4 = {"Durchgang Nr:"};
    f.ComboBoxDurchgangnr = Auswahlliste(20);
    // The second value of a Label is its visibility, so this label starts hidden along with its
    // selector.
    f.Label10 = {"Klasse", false};
    f.ComboBoxMklRingErg = Auswahlliste(20, false);
    f.LabelTermin = {"", false};
}

void EinzelergebnisseAnlegen(TForm1& f) {
    f.RadioGroup2 = {"Anzeige",
                     {"Ergebnisse Durchgang x", "Ringschnitte nach Durchgang x",
                      "Ringschnitte nach Durchgang x mit Einzelerg."},
                     0};
    f.Label1 = {"Durchgang Nr:"};
    f.ComboBoxDgnr = Auswahlliste(22);
    f.Label2 = {"Klasse"};
    f.ComboBoxMklEErg = Auswahlliste(20);
    f.GroupBox4 = {"Ausgabe-Eingrenzung"};
    f.Label5 = {"Mindest-Anzahl Ergebnisse:"};
    f.ComboBoxMinErgAnz = Auswahlliste(22);
    f.ComboBoxMinErgAnz.Enabled = false;
    f.Label6 = {"Mindest-Ringzahl:"};
    // Three characters at most, so 999 is the largest number that can be entered.
    f.EditMinErgRinge.MaxLength = 3;
}

void KlassenergebnisseAnlegen(TForm1& f) {
    f.RadioGroupKlergSortart = {"Anzeige",
                                {"Ergebnisse Durchgang x",
                                 "Tabelle und Einzelringschnitte nach Durchgang x",
                                 "Tabelle und Begegnungen nach Durchgang x"},
                                0};
    f.Label9 = {"Durchgang Nr:"};
    f.ComboBoxDgnrKlerg = Auswahlliste(22);
    f.Label8 = {"Klasse"};
    f.ComboBoxMklKlerg = Auswahlliste(20);
    f.GroupBoxAgbGrenze = {"Ausgabe-Eingrenzung Einzelringschnitte"};
    f.Label12 = {"Mindest-Anzahl Ergebnisse:"};
    f.ComboBoxMinErgAnzKl = Auswahlliste(22);
    f.ComboBoxMinErgAnzKl.Enabled = false;
    f.Panel8.Height = 160;
    f.ListViewMergKlerg.FontSize = 24;
}

void VereinsergebnisseAnlegen(TForm1& f) {
    f.Panel5.Height = 65;
    f.Label15 = {"Verein"};
    f.ComboBoxVrVereine = Auswahlliste(30);
    f.ComboBoxVrEa = Auswahlliste(8);
    f.ComboBoxVrEa.Hint = Cp1252("Filterung auswählen");
    f.GroupBox6 = {"Anzeige", false};
    // The last two values are Checked and Visible: both buttons start hidden, with the second one
    // chosen.
    f.RadioButtonVErgAlle = {Cp1252("alle Schützen"), false, false};
    f.RadioButtonVErgAktive = {Cp1252("Schützen mit mindestens einem Ergebnis"), true, false};
}

} // namespace

TForm1 HauptfensterAnlegen(int bildschirmhoehe) {
    TForm1 f;
    // The cast drops the fraction: a screen height of 768 gives 614.4 and thus 614.
    f.Height = static_cast<int>(0.8 * bildschirmhoehe);
    f.ComboBoxDisz.DropDownCount = 8;
    f.LabelWettkampfleiter = {"Wettkampfleiter:"};
    // SeiteAnzeigen picks the view by tab index, so a tab moved here must be moved there as well.
    f.PageControl1 = {{"Mannschaftstabellen", "Mannschaftsergebnisse", "Einzelergebnisse",
                       "Klassenergebnisse", "Vereinsergebnisse"},
                      0};
    f.StatusBar1.Panel1 =
        Cp1252("Zsfergebnisse.exe - ...eine Software für den Schießsport von Tannbergerle");
    MenueAnlegen(f);
    MannschaftstabellenAnlegen(f);
    MannschaftsergebnisseAnlegen(f);
    EinzelergebnisseAnlegen(f);
    KlassenergebnisseAnlegen(f);
    VereinsergebnisseAnlegen(f);
    return f;
}

// The pointers lead into `f` itself. They hold only as long as that object lives, and a copy of
// the window needs a call of its own.
std::vector<ListView*> Ergebnislisten(TForm1& f) {
    return {&f.ListViewMschTabelle, &f.ListViewSAMschErg,  &f.ListViewEErg,
            &f.ListViewMergKlerg,   &f.ListViewEErgKleerg, &f.ListViewVErg};
}

} // namespace zsf
