/*
 * Composes the information text when the dialog is shown: the program description first, then one
 * line for each discipline whose competition director is found. The memo is filled once, with the
 * finished text.
 */
#include "dialogs/tzsferginfodlg.h"

#include "dialogs/programmbeschreibung.h"
#include "storage/cp1252.h"
#include "storage/sprintf.h"
#include "zustand/programmzustand.h"

namespace zsf {

TZsfErgInfoDlg::TZsfErgInfoDlg(Programmzustand& z)
    : Caption("Zsf-Ergebnisse Info"),
      LabelTitel{Cp1252("Zsfergebnisse.exe - eine Software für den Schießsport von Tannbergerle")},
      LabelJahre{"Ausgabe 2026"},
      LabelKontakt{Cp1252("Fragen zu den Ergebnissen beantwortet der Wettkampfleiter der "
                          "Disziplin (siehe unten)")},
      z_(z) {}

void TZsfErgInfoDlg::FormShow() {
    std::string text = Programmbeschreibung();
    const auto disziplinen =
        z_.db.Abfragen("SELECT WklNr, Bezeichnung FROM Disznamen ORDER BY Nr ;");
    for (int r = 0; r < disziplinen.Zeilen(); ++r) {
        // WklNr links the discipline to its director, so a director of two disciplines is listed
        // once for each.
        const auto leiter =
            z_.db.Abfragen("SELECT Name, Fax, Mail FROM Wettkampfleiter WHERE Nr = ?;",
                           Zahlparameter(disziplinen.Int(r, 0)));
        if (leiter.Leer()) {
            // Without a director the discipline gets no line, only a space at the end of the text
            // so far.
            text += ' ';
            continue;
        }
        // The line break leads the entry because the text before it ends without one.
        text += "\r\n" + Sprintf("Wettkampfleiter %s: %s, Fax: %s, Mail: %s",
                                 disziplinen.Text(r, 1).c_str(), leiter.Text(0, 0).c_str(),
                                 leiter.Text(0, 1).c_str(), leiter.Text(0, 2).c_str());
    }
    Memo1.Text = text;
}

} // namespace zsf
