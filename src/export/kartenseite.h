#pragma once

#include <string>
#include <vector>

namespace zsf {

struct Karteneintrag;
struct Schuetzenkarte;
class Verweisziele;

// The place of a shooter's card page in the site, by pass number and club:
// "schuetzen/1017-2.html".
std::string KartenDatei(const Karteneintrag& e);

// What the card shows, for its page (HTML, UTF-8): per discipline its name, the shooter's teams,
// the results as the card's table, the summary and the course as a chart. With `ziele` the
// table's rounds, teams and classes link their pages, from a page one folder deep.
std::string KarteHtml(const Schuetzenkarte& karte, const Verweisziele* ziele = nullptr);

// Links to the cards of `eintraege` from a page one folder deep, under a heading; empty without
// any.
std::string KartenverweiseHtml(const std::vector<Karteneintrag>& eintraege);

} // namespace zsf
