#pragma once

#include "platform/druckflaeche.h"
#include "storage/datenbank.h"

#include <string>
#include <vector>

namespace zsf {

// The round results of a table's rows, set alike on every row of a job: one text per round,
// the first at `erste`, the next `schritt` further right. Distance and size stay as the
// printout lays them out as long as what the texts print (blanks at their ends print nothing)
// keeps a blank's width apart from round to round and the last round ends on the page. Wider
// texts move the rounds apart; when they then run off the page they close up to fit, and where
// that would make them touch their size shrinks point by point, down to 6 points. Beyond that
// they stay apart at 6 points and the last ones run off the page.
class Rundenspalten {
public:
    // Measures every row's texts (`zeilen`) in the rows' size and below; the surface is in the
    // rows' size before and after.
    Rundenspalten(Druckflaeche& d, int erste, int schritt, int zeilengroesse,
                  const std::vector<std::vector<std::string>>& zeilen);

    // One row's texts at y in the rounds' size; the rows' size is set again afterwards.
    void Drucken(Druckflaeche& d, int y, const std::vector<std::string>& texte) const;

    int groesse() const { return groesse_; }
    int schritt() const { return schritt_; }

private:
    int erste_;
    int schritt_;
    int groesse_;
    int zeilengroesse_;
};

// A shooter's texts for rounds 1 to `runden` from his result rows (`Ringerg`, `Ergnr`): the
// round's first positive result, with one decimal when `zehntelflag` is greater than 0 and
// otherwise in whole rings as `ganz` has it; a blank for a round without one.
std::vector<std::string> Rundentexte(const Abfrageergebnis& ergebnisse, int runden, int zehntelflag,
                                     const char* ganz);

} // namespace zsf
