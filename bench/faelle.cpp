/*
 * Lists the window choices to be measured and puts a program state into each of them.
 * FallEinstellen makes the choices through AuswahlTreffen and must run before AnsichtAufbauen,
 * which only calls the tab's change handler on whatever is selected. Both take what differs
 * between the tabs from one table, indexed by tab number, which also shapes the list of cases and
 * their names.
 */
#include "faelle.h"

#include "app/cli/auswahl.h"
#include "storage/sprintf.h"
#include "views/einzel_ergebnisse_anzeigen.h"
#include "views/klassen_ergebnisse_anzeigen.h"
#include "views/msch_ergebnisse_anzeigen.h"
#include "views/msch_tabellen_anzeigen.h"
#include "views/vereins_ergebnisse_anzeigen.h"
#include "zustand/programmzustand.h"

#include <algorithm>
#include <stdexcept>

namespace zsf::bench {
namespace {

// What sets one tab apart. The selectors are member pointers because the table is shared, while
// each program state has its own Form1.
struct Reiter {
    int anzeigen;
    ComboBox TForm1::*klasse;    // nullptr: the tab has no class selector
    ComboBox TForm1::*durchgang; // nullptr: the tab has no round selector
    void (*neuAufbauen)(Programmzustand&);
    bool alleKlassen; // the class selector offers "all classes" as its first entry
};

// The tab is not checked: only 0 to 4 have an entry.
const Reiter& ReiterVon(int tab) {
    static const Reiter kReiter[] = {
        {2, nullptr, &TForm1::ComboBoxSortart, ComboBoxSortartChange, false},
        {3, &TForm1::ComboBoxMklRingErg, &TForm1::ComboBoxDurchgangnr, ComboBoxDurchgangnrChange,
         false},
        {3, &TForm1::ComboBoxMklEErg, &TForm1::ComboBoxDgnr, ComboBoxDgnrChange, true},
        {3, &TForm1::ComboBoxMklKlerg, &TForm1::ComboBoxDgnrKlerg, ComboBoxDgnrKlergChange, false},
        {1, nullptr, nullptr, ComboBoxVrEaChange, false},
    };
    return kReiter[tab];
}

bool Bedienbar(const ComboBox& c) {
    return c.Visible && c.Enabled && !c.Items.empty();
}

// The highest round that every class with dates reaches, capped by the number of rounds the
// selector offers. With classes of 10, 14 and 18 dates and 18 entries it is 10; with only 6
// entries it is 6. Without such a class min() yields NULL and the number of entries is taken.
long long RundeAllerKlassen(const Programmzustand& z, const ComboBox& durchgaenge) {
    const auto kuerzeste =
        z.db.Abfragen("SELECT min(AnzahlTermine) FROM Mschklassen WHERE Disznr=? AND "
                      "AnzahlTermine > 0;",
                      Zahlparameter(z.stammdaten.disznr));
    const auto angeboten = static_cast<long long>(durchgaenge.Items.size());
    return kuerzeste.IstNull(0, 0) ? angeboten : std::min(kuerzeste.Zahl(0, 0), angeboten);
}

// The largest class and club of the first discipline, by the number of shooter results: they
// are about equally large in seasons of every size, where the first class or club in the list
// may be of any size.
long long GroessterVerein(const Programmzustand& z) {
    return z.db
        .Abfragen("SELECT Vrnr FROM Schuetzenerg WHERE Disznr=0 GROUP BY Vrnr ORDER BY count(*) "
                  "DESC LIMIT 1;")
        .Zahl(0, 0);
}

// Turns a refused choice into an exception, so that no case is measured on a selection other than
// its own.
void Treffen(Programmzustand& z, const Auswahl& auswahl) {
    std::string fehler;
    if (!AuswahlTreffen(z, auswahl, fehler))
        throw std::runtime_error(fehler);
}

} // namespace

std::string GroessteKlasse(const Programmzustand& z) {
    return z.db
        .Abfragen("SELECT Klname FROM Mschklassen k WHERE Disznr=0 ORDER BY (SELECT count(*) "
                  "FROM Schuetzenerg WHERE Disznr=0 AND Mschklnr=k.Nr) DESC LIMIT 1;")
        .Text(0, 0);
}

// Gives names such as tab2/anzeige1/eine_klasse or tab4/anzeige0/filter1.
std::string Fall::Name() const {
    std::string name = Sprintf("tab%d/anzeige%d", tab, anzeige);
    if (tab == 4)
        name += Sprintf("/filter%d", filter);
    else if (ReiterVon(tab).alleKlassen)
        name += eineKlasse ? "/eine_klasse" : "/alle_klassen";
    return name;
}

bool Fall::KlassenOderVereinsgross() const {
    switch (tab) {
    case 1:
        return anzeige == 2; // the line-ups; the matches and the averages show every class
    case 2:
        return eineKlasse;
    case 3:
    case 4:
        return true;
    default:
        return false;
    }
}

// Yields 16 cases: 2, 3, 6 and 3 for the tabs 0 to 3, where tab 2 counts double for its two class
// choices, and 2 for the filters of tab 4.
std::vector<Fall> AlleFaelle() {
    std::vector<Fall> faelle;
    for (int tab = 0; tab < 4; ++tab)
        for (int anzeige = 0; anzeige < ReiterVon(tab).anzeigen; ++anzeige) {
            faelle.push_back({.tab = tab, .anzeige = anzeige});
            if (ReiterVon(tab).alleKlassen)
                faelle.push_back({.tab = tab, .anzeige = anzeige, .eineKlasse = true});
        }
    for (int filter = 0; filter < 2; ++filter)
        faelle.push_back({.tab = 4, .filter = filter});
    return faelle;
}

void FallEinstellen(Programmzustand& z, const Fall& fall) {
    Auswahl auswahl{.disziplin = 0, .tab = fall.tab};
    if (fall.tab == 4) {
        auswahl.filter = fall.filter;
        auswahl.verein = GroessterVerein(z);
    } else {
        auswahl.anzeige = fall.anzeige;
    }
    // The tab comes first, since Bedienbar below judges the selectors as this choice leaves them.
    // Later calls pass the earlier choices along again.
    Treffen(z, auswahl);

    const auto& reiter = ReiterVon(fall.tab);
    // Where the selector offers all classes, a case without eineKlasse leaves the class unset.
    if (reiter.klasse != nullptr && Bedienbar(z.Form1.*reiter.klasse) &&
        (!reiter.alleKlassen || fall.eineKlasse)) {
        auswahl.klasse = GroessteKlasse(z);
        Treffen(z, auswahl);
    }
    if (reiter.durchgang != nullptr && Bedienbar(z.Form1.*reiter.durchgang)) {
        auswahl.durchgang = RundeAllerKlassen(z, z.Form1.*reiter.durchgang);
        Treffen(z, auswahl);
    }
}

void AnsichtAufbauen(Programmzustand& z, const Fall& fall) {
    ReiterVon(fall.tab).neuAufbauen(z);
}

} // namespace zsf::bench
