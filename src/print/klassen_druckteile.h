#pragma once

#include "print/druckauftrag.h"
#include "print/drucklayout.h"
#include "print/seitenelemente.h"
#include "storage/datenbank.h"

#include <string>
#include <vector>

namespace zsf {

struct Programmzustand;

// The columns of the class printout: c1 to c4 for the individual lists, c5 to c11 for the
// match lists and the team table.
enum Klassenspalte { c1, c2, c3, c4, c5, c6, c7, c8, c9, c10, c11 };

// One class print job in progress.
struct Klassendruck {
    Programmzustand& z;
    Druckflaeche& d;
    const _drucklayout& l;
    const _druckauftrag& a;
    int gesamt;

    int x(Klassenspalte s) const { return l.spalten[s]; }
    int h() const { return l.zeilenhoehe; }
    int u() const { return l.einheit; }
    // Closes the page and starts the next one with the title block and the class heading,
    // `kopfabstand` tenths of a line below the title block; returns the y of its rule.
    int Seitenwechsel(int kopfabstand);
};

// Column headings in size 10 at 0.3 lines below y, a rule one line below them, then size 12;
// returns the y of that rule.
int KopfzeileDrucken(Druckflaeche& d, const _drucklayout& l, int y,
                     const std::vector<Spaltenkopf>& koepfe);

// A section of the list below the team table: a rule, the title, a rule and the column
// headings; returns the y of the first row.
int AbschnittBeginnen(Klassendruck& k, int y, const std::string& titel,
                      const std::vector<Spaltenkopf>& koepfe);
// The same section continued on a new page, below the class heading; returns the y of the
// first row.
int AbschnittFortsetzen(Klassendruck& k, const std::string& titel,
                        const std::vector<Spaltenkopf>& koepfe);

// The number of rounds of the class, 0 without a row.
int KlassenDurchgaenge(const Datenbank& db, int mklnr, int disznr);

// The matches of a class in round j, in the order of the course over the rounds.
Abfrageergebnis VerlaufPaarungen(const Datenbank& db, int runde, int mklnr, int disznr);

// The rows of the class in `msch_tabellen`.
int Tabellenzeilen(const Programmzustand& z, int mklnr);

// The contents of the three modes, from y on.
void KlassenDurchgangDrucken(Klassendruck& k, int y);
void KlassenRingschnitteDrucken(Klassendruck& k, int y);
void KlassenBegegnungenDrucken(Klassendruck& k, int y);

} // namespace zsf
