#pragma once

#include "views/steuerelemente.h"

namespace zsf {

// The main window as plain data, with every control under its name.
struct TForm1 {
    std::string Caption = "Zielstaffel-Ergebnisse";
    int Width = 1067;
    int Height = 0;

    // Top bar
    ComboBox ComboBoxDisz;
    Label LabelWettkampfleiter;

    PageControl PageControl1;
    StatusBar StatusBar1;

    // Main menu
    MenuItem Date1, Datenbankffnen1, DownloadF21, Datenspeichernunter1, N1, Programmbeenden1;
    MenuItem OhneBeschriftung; // the caption-less top-level item between "Datei" and "Drucken F6"
    MenuItem DruckenF61, ZwischenspeicherF41, Einstellungen1, Schrift1, URL1, Info1;

    // Tab 0: team tables
    RadioGroup RadioGroup1;
    Label Label3;
    ComboBox ComboBoxSortart;
    ListView ListViewMschTabelle;

    // Tab 1: team results
    RadioGroup RadioGroupMschErgSortart;
    Label Label4;
    ComboBox ComboBoxDurchgangnr;
    Label Label10;
    ComboBox ComboBoxMklRingErg;
    Label LabelTermin;
    ListView ListViewSAMschErg;

    // Tab 2: individual results
    RadioGroup RadioGroup2;
    Label Label1;
    ComboBox ComboBoxDgnr;
    Label Label2;
    ComboBox ComboBoxMklEErg;
    GroupBox GroupBox4;
    Label Label5;
    ComboBox ComboBoxMinErgAnz;
    Label Label6;
    Edit EditMinErgRinge;
    ListView ListViewEErg;

    // Tab 3: class results
    RadioGroup RadioGroupKlergSortart;
    Label Label9;
    ComboBox ComboBoxDgnrKlerg;
    Label Label8;
    ComboBox ComboBoxMklKlerg;
    GroupBox GroupBoxAgbGrenze;
    Label Label12;
    ComboBox ComboBoxMinErgAnzKl;
    Panel Panel8;
    ListView ListViewMergKlerg;
    ListView ListViewEErgKleerg;

    // Tab 4: club results
    Panel Panel5;
    Label Label15;
    ComboBox ComboBoxVrVereine;
    ComboBox ComboBoxVrEa;
    GroupBox GroupBox6;
    RadioButton RadioButtonVErgAlle;
    RadioButton RadioButtonVErgAktive;
    ListView ListViewVErg;
};

// The main window with its start values; its height is 80 % of the screen height, cut.
TForm1 HauptfensterAnlegen(int bildschirmhoehe);

// The six result lists, for settings that apply to all of them.
std::vector<ListView*> Ergebnislisten(TForm1& f);

} // namespace zsf
