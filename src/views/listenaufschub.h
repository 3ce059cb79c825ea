#pragma once

namespace zsf {

struct TForm1;

// What a view fills besides its selectors; each view fills these whole, never in part.
enum Fuellziel : unsigned {
    kTabellenliste = 1u << 0,    // the team tables tab's list
    kMannschaftsliste = 1u << 1, // the team results tab's list
    kEinzelliste = 1u << 2,      // the individual results tab's list
    kKlassenlisten = 1u << 3,    // the class results tab's two lists
    kVereinsliste = 1u << 4,     // the club tab's list
    kTermin = 1u << 5,           // the round date of the line-ups
    kMschTabellen = 1u << 6,     // msch_tabellen
    kMergListe = 1u << 7,        // merg_liste
    kEergListe = 1u << 8,        // eerg_liste
};

// A command that makes several choices in a row sees only the view of its last choice. While
// `aktiv`, the views set their selectors and view state as always but leave their lists and
// result containers unfilled; `offen` marks those that no longer hold what the window would show.
struct Listenaufschub {
    bool aktiv = false;
    unsigned offen = 0;
};

// True when the view is to fill `ziele` now. A fill left out marks them; a fill made clears
// their marks, as it fills them anew.
bool JetztFuellen(Listenaufschub& aufschub, unsigned ziele);

// What the listing, the clipboard text and the printout of the active tab, in its display mode,
// read besides the selectors.
unsigned GeleseneZiele(const TForm1& f);

} // namespace zsf
