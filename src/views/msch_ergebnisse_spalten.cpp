/*
 * Sets up the columns of the team results list for a display mode. Einstellungen describes the
 * mode as per-column settings, with Ausgeblendet supplying the hidden rest, and
 * MschErgSpaltenEinrichten copies the fields that are set into the list.
 */
#include "views/msch_ergebnisse_modi.h"
#include "views/steuerelemente.h"

#include <optional>
#include <string>
#include <vector>

namespace zsf {
namespace {

// The list has eleven columns; the last is never used and stays hidden.
constexpr std::size_t kSpaltenzahl = 11;

// What a mode sets in one column; an empty field keeps the column's current value.
struct Spalteneinstellung {
    std::size_t spalte;
    // An empty text counts as a value and clears the caption; only {} keeps the old one.
    std::optional<std::string> caption;
    std::optional<Ausrichtung> ausrichtung;
    std::optional<int> breite;
};

using Z = Ausrichtung;
constexpr int kText = Spaltenbreite::kText;
constexpr int kKopf = Spaltenbreite::kKopf;

// Clears the caption and sets width 0 for columns `ab` to 9, leaving the alignment alone.
// Ausgeblendet(6) covers columns 6, 7, 8 and 9; column 10 is hidden when it is created.
std::vector<Spalteneinstellung> Ausgeblendet(std::size_t ab) {
    std::vector<Spalteneinstellung> spalten;
    for (std::size_t s = ab; s < 10; ++s)
        spalten.push_back({s, "", {}, 0});
    return spalten;
}

// An unknown mode gives no settings, so the list's columns stay as they are.
std::vector<Spalteneinstellung> Einstellungen(int anzeige) {
    std::vector<Spalteneinstellung> spalten;
    switch (anzeige) {
    case kBegegnungen:
        spalten = {{0, "Klasse", {}, kKopf},
                   {1, "Heimmannschaft", Z::Rechts, kText},
                   {2, "Gastmannschaft", Z::Links, kText},
                   {3, "Ringe", {}, kText}};
        for (auto& s : Ausgeblendet(4))
            spalten.push_back(s);
        break;
    case kRingschnitte:
        // Column 0 is hidden because the rows of this mode have an empty caption. Columns 2 and 3
        // keep their width: fitted to the text after either other mode, 50 pixels if this mode is
        // the first one shown.
        spalten = {{0, {}, {}, 0},
                   {1, "Rang", Z::Zentriert, kText},
                   {2, "Mannschaft", Z::Links, {}},
                   {3, "Klasse", Z::Links, {}},
                   {4, "Ringschnitt", Z::Zentriert, kKopf},
                   {5, "Anzahl Erg.", Z::Zentriert, kKopf}};
        for (auto& s : Ausgeblendet(6))
            spalten.push_back(s);
        break;
    case kAufstellungen:
        spalten = {{0, {}, {}, 0},
                   {1, "Passnr.", Z::Rechts, kText},
                   {2, "Heimmannschaft", Z::Links, kText},
                   {3, "", {}, kText},
                   {4, "  Ringe  ", Z::Zentriert, kKopf},
                   {5, "   ", {}, kKopf},
                   {6, "Passnr.", Z::Rechts, kText},
                   {7, "Gastmannschaft", Z::Links, kText},
                   {8, "", {}, kText},
                   {9, "  Ringe  ", Z::Zentriert, kKopf}};
        break;
    default:
        break;
    }
    return spalten;
}

} // namespace

void MschErgSpaltenEinrichten(ListView& liste, int anzeige) {
    // Growing the list keeps existing columns and gives new ones the default width of 50, so the
    // last must be hidden here; no mode has a setting for it.
    if (liste.Columns.size() < kSpaltenzahl) {
        liste.Columns.resize(kSpaltenzahl);
        liste.Columns.back().Width = 0;
    }
    for (const auto& e : Einstellungen(anzeige)) {
        auto& spalte = liste.Columns[e.spalte];
        if (e.caption)
            spalte.Caption = *e.caption;
        if (e.ausrichtung)
            spalte.Alignment = *e.ausrichtung;
        if (e.breite)
            spalte.Width = *e.breite;
    }
}

} // namespace zsf
