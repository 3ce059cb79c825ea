#pragma once

namespace zsf {

class Druckflaeche;
struct Programmzustand;
struct Schuetzenkarte;

// Prints the card in portrait, each discipline from a new page with the title line and footer
// of that discipline; a card without results prints one page for the selected discipline.
void SchuetzenkarteDrucken(const Programmzustand& z, Druckflaeche& d, const Schuetzenkarte& karte);

} // namespace zsf
