#include "print/rundenspalten.h"

#include <algorithm>
#include <set>

namespace zsf {

Rundenspalten::Rundenspalten(Druckflaeche& d, int erste, int schritt, int rechts,
                             int zeilengroesse,
                             const std::vector<std::vector<std::string>>& zeilen)
    : erste_(erste), schritt_(schritt), groesse_(zeilengroesse), zeilengroesse_(zeilengroesse) {
    std::set<std::string> texte;
    int runden = 0;
    for (const auto& zeile : zeilen) {
        texte.insert(zeile.begin(), zeile.end());
        runden = std::max(runden, static_cast<int>(zeile.size()));
    }
    if (runden == 0)
        return;
    for (int groesse = zeilengroesse; groesse >= 6; --groesse) {
        d.FontSize(groesse);
        int breite = 0;
        for (const auto& text : texte)
            breite = std::max(breite, d.TextWidth(text));
        const int abstand = breite + d.TextWidth(" ");
        groesse_ = groesse;
        schritt_ = std::max(schritt, abstand);
        if (erste + (runden - 1) * schritt_ + breite <= rechts)
            break;
        if (runden > 1) {
            const int eng = (rechts - breite - erste) / (runden - 1);
            if (eng >= abstand) {
                schritt_ = eng;
                break;
            }
        }
        schritt_ = abstand;
    }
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

} // namespace zsf
