/*
 * Prints start tables or current team tables on one page, two classes side by side. Both variants
 * feed their classes through the same `Paarsatz`, which decides the half of the page and the
 * height of each class, while the variants keep their own y for the rows inside it. For each class
 * the order is begin, count each printed team row, end. The vertical divider comes last, because
 * its lower end is known only after the classes are placed.
 */
#include "print/msch_tabellen_drucken.h"

#include "print/seitenelemente.h"
#include "print/tabellenzelle.h"
#include "standings/mschname.h"
#include "storage/sprintf.h"
#include "views/einzel_ergebnisse_formate.h"
#include "zustand/programmzustand.h"

#include <algorithm>

namespace zsf {
namespace {

// Indexes into `l.spalten`, so the order must match `spalten_einheiten` in `MschTabellenDrucken`.
enum Spalte { kKlasse, kMannschaft, kPunkte, kRinge, kTrennlinie };

// Classes go in pairs: even-numbered ones into the left half, odd-numbered ones into the right
// half at the same height. The next pair starts below the taller half.
class Paarsatz {
public:
    Paarsatz(Druckflaeche& d, const _drucklayout& l, int oben) : d_(d), l_(l), paaroben_(oben) {}

    // Starts class number i; returns the y of its first line.
    int KlasseBeginnen(int i) {
        // Must run before `x()` and `Ende()` are used for the class, as both depend on the half
        // chosen here.
        rechts_ = i % 2 == 1;
        if (!rechts_)
            QuerlinieDrucken(d_, l_, paaroben_);
        return Versetzt(paaroben_, 2, l_.zeilenhoehe);
    }
    // The right half repeats the left one's columns 45 units further on: the points column at 32
    // becomes 77. The 45 equals the divider's own position.
    int x(Spalte s) const { return l_.spalten[s] + (rechts_ ? 45 * l_.einheit : 0); }
    // Where the half ends for its last cell: at the divider, or at the page's edge.
    int Ende() const { return rechts_ ? d_.PageWidth() : l_.spalten[kTrennlinie]; }
    void ZeileZaehlen() { ++zeilen_[rechts_ ? 1 : 0]; }
    void KlasseBeenden() {
        // The left class leaves the pair's top alone so that the right one can start at the same
        // height. A last class without a partner therefore leaves `Paaroben()` at its own top.
        if (!rechts_)
            return;
        const int h = l_.zeilenhoehe;
        // With 6 teams on the left and 8 on the right the next pair moves down by 8 lines plus the
        // shift. The class heading is not counted, so its line has to fit into the shift of 15.
        paaroben_ = Versetzt(paaroben_ + std::max(zeilen_[0], zeilen_[1]) * h, 15, h);
        zeilen_[0] = zeilen_[1] = 0;
    }
    int Paaroben() const { return paaroben_; }

private:
    Druckflaeche& d_;
    const _drucklayout& l_;
    int paaroben_;
    bool rechts_ = false;
    int zeilen_[2] = {0, 0};
};

// Takes the rows as they stand in `msch_tabellen`, without a query for the standings. The class
// name comes from the first row, so a class without rows prints no heading but still takes up its
// half.
void TabellenDrucken(const Programmzustand& z, Druckflaeche& d, const _drucklayout& l,
                     const _druckauftrag& a, Paarsatz& satz) {
    int i = 0;
    for (const auto& [mklnr, zeilen] : z.msch_tabellen) {
        int t = satz.KlasseBeginnen(i);
        for (std::size_t r = 0; r < zeilen.size(); ++r) {
            const auto& zeile = zeilen[r];
            if (r == 0) {
                ZelleDrucken(d, satz.x(kKlasse), t, "Klasse " + zeile.klname, satz.Ende());
                t += l.zeilenhoehe;
            }
            ZelleDrucken(d, satz.x(kMannschaft), t, MschName(z, zeile.vrnr, zeile.rmschnr),
                         satz.x(kPunkte));
            d.TextOut(satz.x(kPunkte), t, Sprintf("%d : %d", zeile.pluspunkte, zeile.minuspunkte));
            d.TextOut(satz.x(kRinge), t, Ringtext(a.zehntelflag, zeile.ringe, "%4.1f", "%d"));
            satz.ZeileZaehlen();
            t += l.zeilenhoehe;
        }
        satz.KlasseBeenden();
        ++i;
    }
}

// Here the heading comes from the class itself and is printed even when no team follows. The name
// may run to the end of the half, as there are no points or rings beside it.
void StarttabellenDrucken(const Programmzustand& z, Druckflaeche& d, const _drucklayout& l,
                          const _druckauftrag& a, Paarsatz& satz) {
    const auto klassen = AbfragenUndBehalten(
        z.db, "SELECT Nr, Klname FROM Mschklassen  WHERE Disznr = ? ORDER BY Nr;",
        Zahlparameter(a.disznr));
    for (int k = 0; k < klassen.Zeilen(); ++k) {
        int t = satz.KlasseBeginnen(k);
        ZelleDrucken(d, satz.x(kKlasse), t, Sprintf("Klasse %s", klassen.Text(k, 1).c_str()),
                     satz.Ende());
        t += l.zeilenhoehe;
        const auto mannschaften = z.db.Abfragen("SELECT Vrnr, Rmschnr FROM Msch_in_klassen  WHERE "
                                                "Mklnr = ? AND Disznr=? ORDER BY Pos_in_mklnr;",
                                                Zahlparameter(klassen.Int(k, 0), a.disznr));
        for (int m = 0; m < mannschaften.Zeilen(); ++m) {
            const auto name = MschName(z, mannschaften.Int(m, 0), mannschaften.Int(m, 1));
            // Skipped before the row is counted, so a team without a name leaves no gap.
            if (name.empty())
                continue;
            ZelleDrucken(d, satz.x(kMannschaft), t, name, satz.Ende());
            satz.ZeileZaehlen();
            t += l.zeilenhoehe;
        }
        satz.KlasseBeenden();
    }
}

} // namespace

void MschTabellenDrucken(const Programmzustand& z, Druckflaeche& d, _druckauftrag a) {
    const bool tabellen = a.anzeige > 0;
    const auto titel =
        (tabellen ? "Mannschaftstabellen " : "Starttabellen ") + Disziplinname(z, a.disznr);
    const auto l = DruckjobBeginnen(d, titel, {.spalten_einheiten = {1, 5, 32, 39, 45}});
    const int h = l.zeilenhoehe;

    const int tabellenoben = Versetzt(TitelblockDrucken(z, d, l, a.disznr), 3, h);
    d.FontSize(14);
    d.TextOut(l.links, Versetzt(tabellenoben, -18, h),
              tabellen ? Sprintf("Mannschaftstabellen nach Durchgang Nr. %d", a.kampfindex + 1)
                       : std::string("Starttabellen"));
    // Set before the rows, because `ZelleDrucken` measures and cuts texts in the current font.
    d.FontSize(12);

    Paarsatz satz(d, l, tabellenoben);
    if (tabellen)
        TabellenDrucken(z, d, l, a, satz);
    else
        StarttabellenDrucken(z, d, l, a, satz);

    LinieDrucken(d, l.spalten[kTrennlinie], tabellenoben, l.spalten[kTrennlinie], satz.Paaroben());

    FusszeileDrucken(z, d, l, a.disznr);
    d.EndDoc();
}

} // namespace zsf
