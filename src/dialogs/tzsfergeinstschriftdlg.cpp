/*
 * Offers six font sizes and stores the chosen one in stammdaten, both as list index and as size.
 * The flag schrift_geaendert tells the menu command afterwards whether a choice was made.
 */
#include "dialogs/tzsfergeinstschriftdlg.h"

#include "storage/cp1252.h"
#include "zustand/programmzustand.h"

#include <charconv>

namespace zsf {
namespace {

// The entry's text as a decimal number, 12 when it is none.
std::int32_t Groesse(const std::string& text) {
    std::int32_t wert = 0;
    // The whole text must be a number: "18" gives 18, while "18pt" or an empty text falls back to
    // 12.
    const auto [ende, ec] = std::from_chars(text.data(), text.data() + text.size(), wert);
    return ec == std::errc() && ende == text.data() + text.size() ? wert : 12;
}

} // namespace

TZsfErgEinstSchriftDlg::TZsfErgEinstSchriftDlg(Programmzustand& z)
    : Caption(Cp1252("Schriftgrösse")), GroupBox1{Cp1252("Schriftgrösse der Daten")},
      ListBox1{{"12", "18", "24", "28", "32", "36"}}, z_(z) {}

void TZsfErgEinstSchriftDlg::FormShow() {
    const int index = z_.stammdaten.schriftindex.Wert();
    // A stored index outside the list shows as no selection instead of pointing past the entries.
    ListBox1.ItemIndex = index >= 0 && index < static_cast<int>(ListBox1.Items.size()) ? index : -1;
    z_.zsfl_intdat.schrift_geaendert = 0;
}

void TZsfErgEinstSchriftDlg::ListBox1Click() {
    // A click beside the entries selects nothing and chooses nothing.
    if (ListBox1.ItemIndex < 0 || ListBox1.ItemIndex >= static_cast<int>(ListBox1.Items.size()))
        return;
    // Index and size are set together so that they keep matching: index 2 stores size 24.
    z_.stammdaten.schriftindex.Setzen(ListBox1.ItemIndex);
    z_.stammdaten.schriftgroesse.Setzen(
        Groesse(ListBox1.Items[static_cast<std::size_t>(ListBox1.ItemIndex)]));
    z_.zsfl_intdat.schrift_geaendert = 1;
    geschlossen = true;
}

} // namespace zsf
