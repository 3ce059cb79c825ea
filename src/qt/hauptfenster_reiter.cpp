/*
 * Ties the choice widgets of the result tabs to the form model. A choice is written as ItemIndex
 * into the matching member of Form1, and then the handler for that member runs with the program
 * state, both inside Behandeln. ReiterVerbinden sets up these pairs and also fills listen_,
 * through which the focus code gets from a model list to its widget.
 */
#include "qt/bindungen.h"
#include "qt/hauptfenster.h"
#include "qt/qtext.h"
#include "views/einzel_ergebnisse_anzeigen.h"
#include "views/klassen_ergebnisse_anzeigen.h"
#include "views/msch_ergebnisse_anzeigen.h"
#include "views/msch_tabellen_anzeigen.h"
#include "views/vereins_ergebnisse_anzeigen.h"
#include "zustand/programmzustand.h"

#include <QComboBox>

namespace zsf {

using Handler = void (*)(Programmzustand&);

// QComboBox::activated is sent for a choice by the user, not when code sets the index, so filling
// the box from the model does not run the handler.
void Hauptfenster::Verbinden(QComboBox* widget, ComboBox TForm1::*modell, Handler handler) {
    connect(widget, &QComboBox::activated, this, [this, modell, handler](int index) {
        Behandeln([&] {
            (z_.Form1.*modell).ItemIndex = index;
            // The handler gets z_ but not the index, so the new choice must already be in the
            // model when it runs.
            handler(z_);
        });
    });
}

// Same path as for the combo boxes, but started by the group's own signal, whose index goes into
// ItemIndex unchanged.
void Hauptfenster::Verbinden(Radiogruppe* widget, RadioGroup TForm1::*modell, Handler handler) {
    connect(widget, &Radiogruppe::geklickt, this, [this, modell, handler](int index) {
        Behandeln([&] {
            (z_.Form1.*modell).ItemIndex = index;
            handler(z_);
        });
    });
}

// To be called once: a second call would connect everything again and run a handler twice for one
// choice.
void Hauptfenster::ReiterVerbinden() {
    // While this is empty, FokusUebernehmen and eventFilter find no lists, and a Fokus flag in the
    // model is neither acted on nor cleared.
    listen_ = {{listViewMschTabelle_, &TForm1::ListViewMschTabelle},
               {listViewSAMschErg_, &TForm1::ListViewSAMschErg},
               {listViewEErg_, &TForm1::ListViewEErg},
               {listViewMergKlerg_, &TForm1::ListViewMergKlerg},
               {listViewEErgKleerg_, &TForm1::ListViewEErgKleerg},
               {listViewVErg_, &TForm1::ListViewVErg}};

    // The compiler checks only the types in these calls: a widget paired with the wrong member of
    // the same type would still compile.
    Verbinden(radioGroup1_, &TForm1::RadioGroup1, RadioGroup1Click);
    Verbinden(comboBoxSortart_, &TForm1::ComboBoxSortart, ComboBoxSortartChange);

    Verbinden(radioGroupMschErgSortart_, &TForm1::RadioGroupMschErgSortart,
              RadioGroupMschErgSortartClick);
    Verbinden(comboBoxDurchgangnr_, &TForm1::ComboBoxDurchgangnr, ComboBoxDurchgangnrChange);
    Verbinden(comboBoxMklRingErg_, &TForm1::ComboBoxMklRingErg, ComboBoxMklRingErgChange);

    Verbinden(radioGroup2_, &TForm1::RadioGroup2, RadioGroup2Click);
    Verbinden(comboBoxDgnr_, &TForm1::ComboBoxDgnr, ComboBoxDgnrChange);
    Verbinden(comboBoxMklEErg_, &TForm1::ComboBoxMklEErg, ComboBoxMklEErgChange);
    Verbinden(comboBoxMinErgAnz_, &TForm1::ComboBoxMinErgAnz, ComboBoxMinErgAnzChange);

    Verbinden(radioGroupKlergSortart_, &TForm1::RadioGroupKlergSortart,
              RadioGroupKlergSortartClick);
    Verbinden(comboBoxDgnrKlerg_, &TForm1::ComboBoxDgnrKlerg, ComboBoxDgnrKlergChange);
    Verbinden(comboBoxMklKlerg_, &TForm1::ComboBoxMklKlerg, ComboBoxMklKlergChange);
    Verbinden(comboBoxMinErgAnzKl_, &TForm1::ComboBoxMinErgAnzKl, ComboBoxMinErgAnzKlChange);

    Verbinden(comboBoxVrVereine_, &TForm1::ComboBoxVrVereine, ComboBoxVrVereineChange);
    Verbinden(comboBoxVrEa_, &TForm1::ComboBoxVrEa, ComboBoxVrEaChange);
}

} // namespace zsf
