#pragma once

#include <string>
#include <vector>

namespace zsf {
struct Programmzustand;
}

namespace zsf::bench {

// One choice on the main window whose view, text and printout are measured.
struct Fall {
    int tab = 0;
    int anzeige = 0;
    int filter = 0;          // club view only
    bool eineKlasse = false; // the largest class instead of all classes
    std::string Name() const;
    // Whether the view shows one class or one club, so that it should not grow with the
    // district.
    bool KlassenOderVereinsgross() const;
};

// Every tab in each of its display modes, for all classes and for one class where the tab
// offers both; the club view with each of its filters.
std::vector<Fall> AlleFaelle();

// Makes the case's choices on the window as a user would, on the largest class and club, with
// the last round that every class of the discipline shoots selected. (The rounds beyond it belong
// to the larger classes only; how many classes of a demo season are that large is chance, so those
// rounds would measure the draw rather than the size.)
void FallEinstellen(Programmzustand& z, const Fall& fall);

// Builds the case's view again, as selecting its round once more does.
void AnsichtAufbauen(Programmzustand& z, const Fall& fall);

// The name of the class of discipline 0 with the most shooter results.
std::string GroessteKlasse(const Programmzustand& z);

} // namespace zsf::bench
