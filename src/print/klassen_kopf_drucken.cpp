/*
 * Prints the headings of the class printout and handles its page changes. Each function takes a y,
 * prints around or below it and returns the y from which the caller goes on, so the vertical
 * layout is a chain of these return values. A page change goes through
 * `Klassendruck::Seitenwechsel`; sections that continue on a new page add their title and column
 * headings after it.
 */
#include "print/druckabfragen.h"
#include "print/klassen_druckteile.h"
#include "print/klassen_ergebnisse_drucken.h"
#include "storage/sprintf.h"
#include "zustand/programmzustand.h"

namespace zsf {

// The text lies above the given y, the class 1.8 lines and the round 0.4 lines higher, while the
// rule lies one line below it. The caller therefore has to leave room above y.
int KlassenKopfDrucken(const Programmzustand& z, Druckflaeche& d, const _drucklayout& l, int y,
                       const _druckauftrag& a, int gesamt) {
    const int h = l.zeilenhoehe;
    const int runde = a.kampfindex + 1;
    const auto klasse =
        z.db.Abfragen("SELECT DISTINCT Klname FROM Mschklassen  WHERE Nr=? AND Disznr = ?",
                      Zahlparameter(a.mklnr, a.disznr));
    const auto klname = klasse.Leer() ? std::string(" ") : klasse.Text(0, 0);
    const auto termin =
        ErsterText(z.db, Sprintf("SELECT DISTINCT Termin FROM Termine WHERE Mklnr=\"%d\" AND "
                                 "Nr_in_Klasse=\"%d\" AND Disznr = \"%d\"",
                                 a.mklnr, runde, a.disznr));
    d.TextOut(l.links, Versetzt(y, -18, h), Sprintf("Klasse %s", klname.c_str()));
    // With `anzeige` above 0 the page shows standings up to the round, so the wording changes from
    // the round itself to the state after it.
    d.TextOut(
        l.links, Versetzt(y, -4, h),
        Sprintf(a.anzeige > 0 ? "Stand nach Durchgang Nr. %d am %s" : "Durchgang Nr. %d am %s",
                runde, termin.c_str()));
    BlattnummerDrucken(d, l, y, gesamt);
    QuerlinieDrucken(d, l, y + h);
    return y + h;
}

int KlassenEergKopfDrucken(Druckflaeche& d, const _drucklayout& l, int y) {
    d.FontSize(12);
    d.TextOut(l.links, y, "Einzelergebnisse");
    return SpaltenkopfDrucken(d, l, Versetzt(y, 15, l.zeilenhoehe),
                              {{"Rang", l.spalten[c1]},
                               {"Name", l.spalten[c2]},
                               {"Mannschaft", l.spalten[c3]},
                               {"Ringe", l.spalten[c4]}});
}

// The footer belongs to the page being left and must be printed before `NewPage`.
int Klassendruck::Seitenwechsel(int kopfabstand) {
    FusszeileDrucken(z, d, l, a.disznr);
    d.NewPage();
    const int y = TitelblockDrucken(z, d, l, a.disznr);
    return KlassenKopfDrucken(z, d, l, Versetzt(y, kopfabstand, h()), a, gesamt);
}

int KopfzeileDrucken(Druckflaeche& d, const _drucklayout& l, int y,
                     const std::vector<Spaltenkopf>& koepfe) {
    d.FontSize(10);
    const int kopf = Versetzt(y, 3, l.zeilenhoehe);
    for (const auto& k : koepfe)
        d.TextOut(k.x, kopf, k.text);
    const int linie = kopf + l.zeilenhoehe;
    QuerlinieDrucken(d, l, linie);
    d.FontSize(12);
    return linie;
}

// With y = 1000 and a line height of 100 the rules stand at 1000 and 1200, the title at 1100, the
// column headings at 1230, their rule at 1330 and the first row at 1380.
int AbschnittBeginnen(Klassendruck& k, int y, const std::string& titel,
                      const std::vector<Spaltenkopf>& koepfe) {
    const int h = k.h();
    QuerlinieDrucken(k.d, k.l, y);
    k.d.FontSize(12);
    k.d.TextOut(k.l.links, y + h, titel);
    QuerlinieDrucken(k.d, k.l, y + 2 * h);
    return Versetzt(KopfzeileDrucken(k.d, k.l, y + 2 * h, koepfe), 5, h);
}

// The class heading's rule stands above the title.
int AbschnittFortsetzen(Klassendruck& k, const std::string& titel,
                        const std::vector<Spaltenkopf>& koepfe) {
    const int h = k.h();
    // The offset of 3 matches the distance between title block and class heading on the first
    // page.
    int y = Versetzt(k.Seitenwechsel(3), 5, h);
    // The size is set again so that the title does not depend on what the page heading left
    // behind.
    k.d.FontSize(12);
    k.d.TextOut(k.l.links, y, titel);
    y += h;
    QuerlinieDrucken(k.d, k.l, y);
    return Versetzt(KopfzeileDrucken(k.d, k.l, y, koepfe), 5, h);
}

} // namespace zsf
