/*
 * Prints the list of individual results held in z.eerg_liste, in the order it has there, as one
 * print job. The request's `anzeige` picks one of three modes, which decides page format, job
 * title, headings and cell contents. EinzelErgebnisseDrucken begins the job, prints title block
 * and heading, then the rows, and repeats footer, title and heading at each page break. The y
 * position is passed from one step to the next, each returning where the following one starts.
 */
#include "print/einzel_ergebnisse_drucken.h"

#include "print/druckabfragen.h"
#include "print/rundenspalten.h"
#include "print/seitenelemente.h"
#include "print/tabellenzelle.h"
#include "storage/sprintf.h"
#include "views/einzel_ergebnisse_formate.h"
#include "views/rundenergebnisse.h"
#include "zustand/programmzustand.h"

namespace zsf {
namespace {

// Indexes into the layout's `spalten`; the order must match `spalten_einheiten` in Vorgabe, which
// lists five columns for either page format.
enum Spalte { kRang, kName, kVerein, kWert, kFuenfte };

enum class Modus { Ergebnisse, Ringschnitte, MitEinzelergebnissen };

// 2 and above add the single rounds, 1 shows averages, and everything else, including -1 for no
// selection, shows plain results.
Modus ModusVon(int anzeige) {
    if (anzeige >= 2)
        return Modus::MitEinzelergebnissen;
    return anzeige == 1 ? Modus::Ringschnitte : Modus::Ergebnisse;
}

// The mode with single rounds needs the width of a landscape page and so fits fewer rows. Fields
// left out keep their defaults, such as 8 units on the left, so the name column of the portrait
// page starts at 8 + 7 = 15 units.
Seitenvorgabe Vorgabe(Modus modus) {
    if (modus == Modus::MitEinzelergebnissen)
        return {.ausrichtung = Druckausrichtung::Querformat,
                .einheiten_pro_breite = 140,
                .zeilen_pro_hoehe = 45,
                .zeilen_pro_seite = 32,
                .spalten_einheiten = {1, 5, 33, 62, 71}};
    return {
        .zeilen_pro_hoehe = 65, .zeilen_pro_seite = 50, .spalten_einheiten = {1, 7, 40, 70, 80}};
}

std::string Jobtitel(Modus modus, const std::string& disziplin, int runde) {
    switch (modus) {
    case Modus::Ringschnitte:
        return Sprintf("Einzelringschnitte %s nach DG %d", disziplin.c_str(), runde);
    case Modus::MitEinzelergebnissen:
        return Sprintf("Einzelringschnitte %s nach DG %d mit EErg", disziplin.c_str(), runde);
    case Modus::Ergebnisse:
        break;
    }
    return Sprintf("Einzelergebnisse %s DG %d", disziplin.c_str(), runde);
}

// Every listed shooter's result of every round up to the chosen one.
std::vector<std::vector<std::string>> AlleRundentexte(const Programmzustand& z,
                                                      const _druckauftrag& a) {
    Rundenergebnisse runden(z.db, a.disznr, a.mklnr);
    std::vector<std::vector<std::string>> zeilen;
    zeilen.reserve(z.eerg_liste.size());
    // Gives one entry per list row in the same order, because the print loop uses one index for
    // both.
    for (const auto& e : z.eerg_liste)
        zeilen.push_back(
            Rundentexte(runden.Fuer(e.schnr, e.vrnr), a.kampfindex + 1, a.zehntelflag, "%3d"));
    return zeilen;
}

void ZeileDrucken(Druckflaeche& d, const _drucklayout& l, const _druckauftrag& a,
                  const _eerg_sortdaten& e, const std::string& rang, int y) {
    const auto& x = l.spalten;
    d.TextOut(x[kRang], y, rang);
    // Name and club are also given the x of the column that follows them.
    ZelleDrucken(d, x[kName], y, e.name, x[kVerein]);
    ZelleDrucken(d, x[kVerein], y, e.vrname, x[kWert]);
    switch (ModusVon(a.anzeige)) {
    case Modus::Ergebnisse:
        // The value goes in unscaled here, while the averages below are held as tenfold values:
        // 3745 is printed as 374.50.
        d.TextOut(x[kWert], y, Ringtext(a.zehntelflag, e.ringschnitt, "%6.1f ", "%d"));
        break;
    case Modus::Ringschnitte:
        d.TextOut(x[kWert], y, Sprintf("%5.2f", e.ringschnitt * 0.1));
        d.TextOut(x[kFuenfte], y, Sprintf("%d", e.anzerg));
        break;
    case Modus::MitEinzelergebnissen:
        // The fifth column is left empty here; the caller fills it with the round results.
        d.TextOut(x[kWert], y, Sprintf("%5.2f", e.ringschnitt * 0.1));
        break;
    }
}

} // namespace

// Prints the heading lines and column heads of one page and returns the y of the first row. It
// runs again for every page, including its queries.
int EergKopfDrucken(const Programmzustand& z, Druckflaeche& d, const _drucklayout& l, int y,
                    const _druckauftrag& a, int gesamt) {
    const int h = l.zeilenhoehe;
    const int u = l.einheit;
    const int runde = a.kampfindex + 1;
    const bool klasse = a.mklnr >= 1;
    d.FontSize(14);
    std::string klname, termin;
    // The date belongs to a round of one class, so without a class neither query runs and the
    // heading names the round alone.
    if (klasse) {
        klname = ErsterText(z.db, Sprintf("SELECT DISTINCT Klname FROM Mschklassen  WHERE "
                                          "Nr=\"%d\" AND Disznr = \"%d\"",
                                          a.mklnr, a.disznr));
        termin =
            ErsterText(z.db, Sprintf("SELECT DISTINCT Termin FROM Termine WHERE "
                                     "Mklnr=\"%d\" AND Nr_in_Klasse=\"%d\" AND Disznr = \"%d\"",
                                     a.mklnr, runde, a.disznr));
    }
    std::string erste;
    // Covers both modes that show averages, with and without the single rounds.
    if (a.anzeige > 0)
        erste = klasse ? Sprintf("Ringschnitte Einzelwertung nach Durchgang %d am %s", runde,
                                 termin.c_str())
                       : Sprintf("Ringschnitte Einzelwertung nach Durchgang %d", runde);
    else
        erste = klasse ? Sprintf("Einzelergebnisse Durchgang Nr. %d am %s", runde, termin.c_str())
                       : Sprintf("Einzelergebnisse Durchgang Nr. %d", runde);
    // Placed 1.8 line heights above y: with y = 400 and h = 50 this is (4000 - 900) / 10 = 310.
    d.TextOut(l.links, Versetzt(y, -18, h), erste);

    d.FontSize(12);
    std::string zweite = "Alle Klassen";
    // Both formats take the name and then the number, so they can share the arguments; the final
    // standing changes only the wording.
    if (klasse)
        zweite = Sprintf(a.endwertung < 1 ? "Klasse: %s, Mindestanzahl Ergebnisse: %d"
                                          : "Endwertung Klasse %s, Mindestanzahl Ergebnisse: %d",
                         klname.c_str(), a.min_anzerg);
    d.TextOut(l.links, y, zweite);
    BlattnummerDrucken(d, l, y, gesamt);

    std::vector<Spaltenkopf> koepfe = {
        {"Rang", l.spalten[kRang]}, {"Name", l.spalten[kName]}, {"Verein", l.spalten[kVerein]}};
    switch (ModusVon(a.anzeige)) {
    case Modus::Ergebnisse:
        koepfe.push_back({"Ringe", l.spalten[kWert]});
        break;
    case Modus::Ringschnitte:
        // Half a unit left of its values: x = 3000 with u = 49 gives 29755 / 10, cut to 2975.
        koepfe.push_back({"Ringschnitt", Versetzt(l.spalten[kWert], -5, u)});
        koepfe.push_back({"Anzahl Ergebnisse", l.spalten[kFuenfte] - 2 * u});
        break;
    case Modus::MitEinzelergebnissen:
        koepfe.push_back({"Ringschnitt", Versetzt(l.spalten[kWert], -5, u)});
        koepfe.push_back({"Ergebnisse", l.spalten[kFuenfte]});
        break;
    }
    return SpaltenkopfDrucken(d, l, Versetzt(y, 15, h), koepfe);
}

void EinzelErgebnisseDrucken(const Programmzustand& z, Druckflaeche& d, _druckauftrag a) {
    const auto modus = ModusVon(a.anzeige);
    // Comes before any other output, since it begins the job and returns the layout that
    // everything below is placed by.
    const auto l = DruckjobBeginnen(
        d, Jobtitel(modus, Disziplinname(z, a.disznr), a.kampfindex + 1), Vorgabe(modus));
    const auto& liste = z.eerg_liste;
    const int proSeite = l.zeilen_pro_seite;
    // Rounds up: at 50 rows per page, 100 shooters give 149 / 50 = 2 pages and 101 give 150 / 50 =
    // 3. An empty list gives 0.
    const int gesamt = (static_cast<int>(liste.size()) + proSeite - 1) / proSeite;

    int y = TitelblockDrucken(z, d, l, a.disznr);
    y = EergKopfDrucken(z, d, l, y, a, gesamt);
    const bool mitRunden = modus == Modus::MitEinzelergebnissen;
    // The results of the rounds are read only for the mode that prints them; otherwise the list
    // stays empty.
    const auto rundentexte =
        mitRunden ? AlleRundentexte(z, a) : std::vector<std::vector<std::string>>();
    // From the fifth column on, 4.5 units apart.
    const Rundenspalten runden(d, l.spalten[kFuenfte], Versetzt(0, 45, l.einheit), 12, rundentexte);
    int zeile = 1;
    bool seitenanfang = true;
    float vorher = 0;
    for (std::size_t i = 0; i < liste.size(); ++i) {
        const auto& e = liste[i];
        const int position = static_cast<int>(i) + 1;
        // A tie leaves the rank blank and the next different value takes its position: 380, 375,
        // 375, 370 print 1, 2, blank, 4. The first row of a page shows its position even in a tie,
        // so no page opens without a number.
        const bool rangZeigen = seitenanfang || e.ringschnitt != vorher;
        seitenanfang = false;
        ZeileDrucken(d, l, a, e, rangZeigen ? Sprintf("%d", position) : std::string(" "), y);
        if (mitRunden)
            runden.Drucken(d, y, rundentexte[i]);
        vorher = e.ringschnitt;
        y += l.zeilenhoehe;
        ++zeile;
        // Breaks only when another row follows, so exactly 50 rows on a 50-row page do not add an
        // empty second page.
        if (zeile > proSeite && i + 1 < liste.size()) {
            zeile = 1;
            // The footer belongs to the page just filled and must be drawn before NewPage; title
            // and heading then set y for the new page.
            FusszeileDrucken(z, d, l, a.disznr);
            d.NewPage();
            y = TitelblockDrucken(z, d, l, a.disznr);
            y = EergKopfDrucken(z, d, l, y, a, gesamt);
            seitenanfang = true;
        }
    }
    // The loop leaves the last page without a footer, so it is added here before the job is
    // closed; an empty list gets one as well.
    FusszeileDrucken(z, d, l, a.disznr);
    d.EndDoc();
}

} // namespace zsf
