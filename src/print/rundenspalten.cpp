/*
 * Finds one column distance and one font size for the round results of a whole table, then prints
 * rows with them. The constructor tries sizes from the rows' own downwards and stops at the first
 * that fits; `Drucken` only applies the result, so it must get texts that were measured.
 * `Rundentexte` supplies such texts, one per round.
 */
#include "print/rundenspalten.h"

#include "views/einzel_ergebnisse_formate.h"

#include <algorithm>
#include <limits>
#include <set>

namespace zsf {

Rundenspalten::Rundenspalten(Druckflaeche& d, int erste, int schritt, int zeilengroesse,
                             const std::vector<std::vector<std::string>>& zeilen)
    : erste_(erste), schritt_(schritt), groesse_(zeilengroesse), zeilengroesse_(zeilengroesse) {
    // What a text prints begins after its leading blanks and ends before its trailing ones;
    // blank texts print nothing.
    std::set<std::string> texte;
    int runden = 0;
    for (const auto& zeile : zeilen) {
        for (const auto& text : zeile)
            if (text.find_first_not_of(' ') != std::string::npos)
                texte.insert(text);
        runden = std::max(runden, static_cast<int>(zeile.size()));
    }
    // With nothing to measure, the given distance and size stay in force.
    if (texte.empty())
        return;
    const int rechts = d.PageWidth();
    for (int groesse = zeilengroesse; groesse >= 6; --groesse) {
        if (groesse != zeilengroesse)
            d.FontSize(groesse);
        int ende = 0;
        int anfang = std::numeric_limits<int>::max();
        for (const auto& text : texte) {
            ende = std::max(ende, d.TextWidth(text.substr(0, text.find_last_not_of(' ') + 1)));
            // Measures the leading blanks alone, so texts padded to the right may stand closer
            // together.
            anfang = std::min(anfang, d.TextWidth(std::string(text.find_first_not_of(' '), ' ')));
        }
        // Two rounds stay apart when the furthest end of any text and a blank fit before the
        // nearest beginning in the next round.
        const int abstand = ende + d.TextWidth(" ") - anfang;
        groesse_ = groesse;
        schritt_ = std::max(schritt, abstand);
        if (erste + (runden - 1) * schritt_ + ende <= rechts)
            break;
        if (runden > 1) {
            // The widest distance that still fits. With `erste` 310, `ende` 40, page width 530 and
            // 5 rounds it is (530 - 40 - 310) / 4 = 45; if `abstand` is 46, the next smaller size
            // is tried.
            const int eng = (rechts - ende - erste) / (runden - 1);
            if (eng >= abstand) {
                schritt_ = eng;
                break;
            }
        }
        // Holds only if this was the last size; otherwise the next pass sets it anew.
        schritt_ = abstand;
    }
    if (groesse_ != zeilengroesse)
        d.FontSize(zeilengroesse);
}

void Rundenspalten::Drucken(Druckflaeche& d, int y, const std::vector<std::string>& texte) const {
    if (groesse_ != zeilengroesse_)
        d.FontSize(groesse_);
    int x = erste_;
    for (const auto& text : texte) {
        d.TextOut(x, y, text);
        x += schritt_;
    }
    if (groesse_ != zeilengroesse_)
        d.FontSize(zeilengroesse_);
}

std::vector<std::string> Rundentexte(const Abfrageergebnis& ergebnisse, int runden, int zehntelflag,
                                     const char* ganz) {
    std::vector<std::string> texte;
    for (int runde = 1; runde <= runden; ++runde) {
        // A round without a result keeps a blank, since `Drucken` places texts by their position
        // in the list.
        std::string text = " ";
        for (int r = 0; r < ergebnisse.Zeilen(); ++r)
            if (ergebnisse.Int(r, 0) > 0 && ergebnisse.Zahl(r, 1) == runde) {
                text = Ringtext(zehntelflag, ergebnisse.Int(r, 0), "%3.1f", ganz);
                break;
            }
        texte.push_back(text);
    }
    return texte;
}

} // namespace zsf
