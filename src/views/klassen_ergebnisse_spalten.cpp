/*
 * Adapts both class results lists to a display mode: font and panel height first, then the
 * columns. Each list is brought to seven columns if it has another number, and the mode's row of a
 * change table is laid over them. Because the tables may leave a property open, the outcome can
 * depend on the mode shown before: the fifth lower column has no width in mode 0, so it keeps the
 * one mode 1 or 2 gave it.
 */
#include "views/klassen_ergebnisse_spalten.h"

#include "views/tform1.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>

namespace zsf {
namespace {

using A = Ausrichtung;
constexpr int kText = Spaltenbreite::kText;
constexpr int kKopf = Spaltenbreite::kKopf;

// The changes to one column. A field without a value means "keep", which differs from a width of
// 0, as that hides the column.
struct Aenderung {
    std::optional<std::string> caption;
    std::optional<int> breite;
    std::optional<Ausrichtung> ausrichtung;
};

// Columns 1 to 6 of the upper list per mode; column 0 stays hidden.
const std::array<std::array<Aenderung, 6>, 3> kObereSpalten = {{
    {{{"Heim", kText, A::Rechts},
      {"Gast", kText, A::Links},
      {" Ringe ", kText, A::Zentriert},
      {{}, 0, {}},
      {{}, 0, {}},
      {{}, 0, {}}}},
    {{{"Rang", kKopf, A::Zentriert},
      {"Mannschaft", kText, {}},
      {" Punkte ", kKopf, A::Zentriert},
      {" Ringe ", kText, A::Zentriert},
      {"Erg", kKopf, A::Zentriert},
      {"Schnitt", kText, A::Zentriert}}},
    {{{"Rang", kKopf, A::Zentriert},
      {"Mannschaft", kText, {}},
      {"Punkte", kKopf, A::Zentriert},
      {"Ringe", kText, A::Zentriert},
      {"Erg", kKopf, A::Zentriert},
      {"Schnitt", kText, A::Zentriert}}},
}};

// Columns 1 to 5 of the lower list per mode; column 6 stays hidden.
const std::array<std::array<Aenderung, 5>, 3> kUntereSpalten = {{
    {{{"Rang", kKopf, {}},
      {"Name", kText, A::Links},
      {"Mannschaft", kText, A::Links},
      {" Ringe ", kKopf, {}},
      {"", {}, {}}}},
    {{{"Rang", kKopf, {}},
      {"Name", kText, A::Links},
      {"Mannschaft", kText, A::Links},
      {" Schnitt ", kText, {}},
      {"Erg", kKopf, A::Zentriert}}},
    {{{"Dg Nr.", kKopf, A::Zentriert},
      {"Heim", kText, A::Rechts},
      {"Gast", kText, A::Links},
      {"Ringe", kText, A::Zentriert},
      {"", 1, {}}}},
}};

// The columns as the form lays them out before the first build.
void FormspaltenSicherstellen(ListView& liste, std::vector<ListColumn> form) {
    // Only the number of columns is compared. Once it fits, the form's layout is not applied
    // again, and captions, widths and alignments carry over from build to build.
    if (liste.Columns.size() != form.size())
        liste.Columns = std::move(form);
}

// The list must have at least N + 1 columns, as the index is not checked. KlassenSpaltenEinrichten
// ensures this by setting up seven columns first.
template <std::size_t N>
void Aendern(ListView& liste, const std::array<Aenderung, N>& aenderungen) {
    for (std::size_t i = 0; i < N; ++i) {
        // Entry 0 of the table belongs to column 1, because column 0 is not part of the tables.
        auto& spalte = liste.Columns[i + 1];
        const auto& a = aenderungen[i];
        spalte.Caption = a.caption.value_or(spalte.Caption);
        spalte.Width = a.breite.value_or(spalte.Width);
        spalte.Alignment = a.ausrichtung.value_or(spalte.Alignment);
    }
}

} // namespace

int Panel8Hoehe(int anzeige, int mannschaften, int punktgroesse, int pixelsProZoll) {
    // The fraction is cut off: 11 points give a row height of 16, not 16.5.
    const auto zeilenhoehe = static_cast<std::int64_t>(punktgroesse * 1.5);
    // Computed in 64 bits, so a large number of teams cannot overflow the product. Eight teams at
    // 12 points and 96 pixels per inch give 96 + 8 * 18 = 240, halved to 120 in mode 0.
    std::int64_t hoehe = pixelsProZoll + std::int64_t{mannschaften} * zeilenhoehe;
    if (anzeige == 0)
        hoehe /= 2;
    return static_cast<int>(std::clamp<std::int64_t>(hoehe, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

void KlassenSpaltenEinrichten(TForm1& f, int anzeige, int mannschaften, int schriftgroesse) {
    auto& oben = f.ListViewMergKlerg;
    auto& unten = f.ListViewEErgKleerg;
    oben.FontSize = schriftgroesse;
    unten.FontSize = schriftgroesse;
    f.Panel8.Height = Panel8Hoehe(anzeige, mannschaften, oben.FontSize);

    FormspaltenSicherstellen(oben, {{"", A::Links, 0},
                                    {"Heim", A::Rechts, 186},
                                    {"Gast", A::Links, 186},
                                    {"Ringe", A::Zentriert, 88},
                                    {"", A::Links, 0},
                                    {"", A::Links, 0},
                                    {"", A::Links, 0}});
    FormspaltenSicherstellen(unten, {{"", A::Links, 0},
                                     {"Rang", A::Zentriert, 38},
                                     {"Name", A::Links, kText},
                                     {"Mannschaft", A::Links, kText},
                                     {"Ringe", A::Zentriert, kText},
                                     {"", A::Links, 0},
                                     {"", A::Links, 0}});
    // The change tables have rows for modes 0 to 2 only. For another mode the font, the height and
    // the seven columns are still set, but no captions or widths are changed.
    if (anzeige < 0 || anzeige > 2)
        return;
    Aendern(oben, kObereSpalten[static_cast<std::size_t>(anzeige)]);
    Aendern(unten, kUntereSpalten[static_cast<std::size_t>(anzeige)]);
}

} // namespace zsf
