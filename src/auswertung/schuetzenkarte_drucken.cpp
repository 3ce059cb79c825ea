/*
 * Lays a shooter's card out on a print surface, one output line after another, with a running
 * vertical position shared by the steps. Constructing the printing class starts the print job.
 * After that each discipline opens its own page, and the job is closed with the footer of the last
 * page. Steps that need room compare the position with the lower edge of the layout and start a
 * new page themselves, so a footer is printed either on the way to the next page or at the very
 * end. The texts of the result cells come from the shared card functions.
 */
#include "auswertung/schuetzenkarte_drucken.h"

#include "auswertung/diagramm_zeichnen.h"
#include "auswertung/schuetzenkarte.h"
#include "auswertung/verlaufsdiagramme.h"
#include "print/seitenelemente.h"
#include "print/tabellenzelle.h"
#include "storage/cp1252.h"
#include "storage/sprintf.h"
#include "zustand/programmzustand.h"

namespace zsf {
namespace {

// Indexes into the column positions of the layout. The order must match both the column starts in
// kSeite and the cells from KartenZellen, because the rows are printed by plain index.
enum Spalte {
    kDg,
    kDatum,
    kMannschaft,
    kKlasse,
    kRinge,
    kWertung,
    kSchnitt,
    kGesamt,
    kKlassenplatz
};

// Height of the chart, counted in text lines so that it scales with the line height of the layout.
constexpr int kVerlaufszeilen = 20;

// One start per value of Spalte. A column reaches to the start of the next, so the team name has
// the units from 14 to 40, and the last column runs to the right edge.
const Seitenvorgabe kSeite{.ausrichtung = Druckausrichtung::Hochformat,
                           .spalten_einheiten = {0, 4, 14, 40, 55, 62, 69, 78, 85}};

class Kartendruck {
public:
    Kartendruck(const Programmzustand& z, Druckflaeche& d, const Schuetzenkarte& karte)
        : z_(z), d_(d), karte_(karte),
          l_(DruckjobBeginnen(d, Cp1252("Schützenkarte ") + karte.name, kSeite)) {}

    void Disziplin(const Kartendisziplin& disziplin, bool ersteSeite) {
        SeiteBeginnen(disziplin.disznr, ersteSeite);
        for (const auto& mannschaft : disziplin.mannschaften)
            Zeile("Mannschaft: " + mannschaft);
        Spaltenkopf();
        for (const auto& e : disziplin.ergebnisse) {
            // Keeps one spare line below the row: with a line height of 50 and a lower edge of
            // 3000, a row at 2900 is still printed, one at 2901 moves to a new page and gets the
            // column heads again.
            if (y_ + 2 * l_.zeilenhoehe > l_.unten) {
                SeiteBeginnen(disziplin.disznr, false);
                Spaltenkopf();
            }
            Ergebnis(e, disziplin.zehntel);
        }
        // Room for the gap and the summary line. No column heads follow on a new page, since no
        // more rows come.
        if (y_ + 3 * l_.zeilenhoehe > l_.unten)
            SeiteBeginnen(disziplin.disznr, false);
        y_ = Versetzt(y_, 5, l_.zeilenhoehe);
        Zeile(disziplin.anzahl == 0
                  ? std::string("Keine Ergebnisse.")
                  : "Bestes Ergebnis: " + KartenRingtext(disziplin.bestes, disziplin.zehntel) +
                        "    Schlechtestes Ergebnis: " +
                        KartenRingtext(disziplin.schlechtestes, disziplin.zehntel) +
                        "    Schnitt: " + KartenSchnitttext(disziplin.schnitt) + " (" +
                        KartenAnzahltext(disziplin.anzahl) + ")");
        // The count covers only results above 0, so a discipline can list rows and still have no
        // summary values and no chart.
        if (disziplin.anzahl > 0)
            Verlauf(disziplin);
    }

    void OhneErgebnisse(int disznr) {
        SeiteBeginnen(disznr, true);
        Zeile("Keine Ergebnisse.");
    }

    void Beenden() {
        FusszeileDrucken(z_, d_, l_, disznr_);
        d_.EndDoc();
    }

private:
    // The title line, the card's title and who the shooter is; on a new page after the footer of
    // the last.
    void SeiteBeginnen(int disznr, bool ersteSeite) {
        // The footer must come before disznr_ is overwritten: it belongs to the page being left,
        // which may show another discipline than the new one.
        if (!ersteSeite) {
            FusszeileDrucken(z_, d_, l_, disznr_);
            d_.NewPage();
        }
        disznr_ = disznr;
        y_ = TitelblockDrucken(z_, d_, l_, disznr);
        d_.FontSize(14);
        ZelleDrucken(d_, l_.links, y_, Cp1252("Schützenkarte ") + karte_.name, l_.rechts);
        y_ = Versetzt(y_, 18, l_.zeilenhoehe);
        Zeile(karte_.verein + Sprintf(", Passnummer %lld", karte_.passnr) +
              (karte_.aktiv ? "" : ", nicht aktiv"));
        y_ = Versetzt(y_, 5, l_.zeilenhoehe);
    }

    // The course of rings and average below the summary, on a page of its own where it does
    // not fit below.
    void Verlauf(const Kartendisziplin& disziplin) {
        const int hoehe = kVerlaufszeilen * l_.zeilenhoehe;
        // One blank line plus the chart, 21 line heights in all: at a line height of 50 that is
        // 1050, so with a lower edge of 3000 the position may be at most 1950.
        if (y_ + l_.zeilenhoehe + hoehe > l_.unten)
            SeiteBeginnen(disziplin.disznr, false);
        y_ += l_.zeilenhoehe;
        DiagrammZeichnen(d_.Zeichnen(), SchuetzenverlaufDiagramm(disziplin, karte_.name),
                         {l_.links, y_, l_.rechts - l_.links, hoehe}, HelleDiagrammfarben(), 10);
        y_ += hoehe;
    }

    // Sets its own font size, as the card's title before it uses a larger one. It does not check
    // for the end of the page; that is up to the caller.
    void Zeile(const std::string& text) {
        d_.FontSize(12);
        ZelleDrucken(d_, l_.links, y_, text, l_.rechts);
        y_ += l_.zeilenhoehe;
    }

    void Spaltenkopf() {
        const auto& s = l_.spalten;
        y_ = SpaltenkopfDrucken(d_, l_, Versetzt(y_, 5, l_.zeilenhoehe),
                                {{"DG", s[kDg]},
                                 {"Datum", s[kDatum]},
                                 {"Mannschaft", s[kMannschaft]},
                                 {"Klasse", s[kKlasse]},
                                 {"Ringe", s[kRinge]},
                                 {"Wertung", s[kWertung]},
                                 {"Schnitt", s[kSchnitt]},
                                 {"Pl. ges.", s[kGesamt]},
                                 {"Pl. Kl.", s[kKlassenplatz]}});
    }

    void Ergebnis(const Kartenergebnis& e, bool zehntel) {
        const auto& s = l_.spalten;
        const auto zellen = KartenZellen(e, zehntel);
        d_.FontSize(12);
        // Runs over the columns of the layout, so there must not be more of them than the nine
        // cells.
        for (std::size_t i = 0; i < s.size(); ++i)
            ZelleDrucken(d_, s[i], y_, zellen[i], i + 1 < s.size() ? s[i + 1] : l_.rechts);
        y_ += l_.zeilenhoehe;
    }

    // The references are kept for the whole job, so the state, the surface and the card must
    // outlive this object.
    const Programmzustand& z_;
    Druckflaeche& d_;
    const Schuetzenkarte& karte_;
    const _drucklayout l_;
    // Discipline of the page now open, needed for its footer.
    int disznr_ = 0;
    // Where the next line goes; it grows down the page.
    int y_ = 0;
};

} // namespace

void SchuetzenkarteDrucken(const Programmzustand& z, Druckflaeche& d, const Schuetzenkarte& karte) {
    Kartendruck druck(z, d, karte);
    // Only the first discipline uses the page the job begins with; the others ask for a new one.
    for (std::size_t i = 0; i < karte.disziplinen.size(); ++i)
        druck.Disziplin(karte.disziplinen[i], i == 0);
    if (karte.disziplinen.empty())
        druck.OhneErgebnisse(z.stammdaten.disznr);
    druck.Beenden();
}

} // namespace zsf
