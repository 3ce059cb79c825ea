/*
 * Runs the class print job from the first page to the end of the document. It sets up the layout,
 * prints the title block, estimates the page total, prints the class heading and passes on to one
 * of three content printers according to `anzeige`. The `Klassendruck` built here carries layout,
 * job and page total through them, so later pages repeat the same heading.
 */
#include "print/klassen_ergebnisse_drucken.h"

#include "print/druckabfragen.h"
#include "print/klassen_druckteile.h"
#include "standings/msch_tabellen_berechnen.h"
#include "zustand/programmzustand.h"

#include <algorithm>

namespace zsf {
namespace {

// The eleven column positions follow the order of `Klassenspalte`, in layout units. Only c8
// depends on the mode: 77 for the round's matches, 81 when the team table is printed.
Seitenvorgabe Vorgabe(const _druckauftrag& a) {
    return {
        .zeilen_pro_hoehe = 63,
        .rechts_einheiten = 6,
        .zeilen_pro_seite = 60,
        .spalten_einheiten = {10, 15, 47, 77, 10, 15, 47, a.anzeige <= 0 ? 77 : 81, 57, 68, 77}};
}

// The number of matches with two teams in the rounds up to the chosen one, plus a line per
// round.
int VerlaufZeilen(const Programmzustand& z, const _druckauftrag& a) {
    const int bis = std::min(KlassenDurchgaenge(z.db, a.mklnr, a.disznr), a.kampfindex + 1);
    int zeilen = 0;
    for (int runde = 1; runde <= bis; ++runde) {
        const auto paarungen = VerlaufPaarungen(z.db, runde, a.mklnr, a.disznr);
        for (int p = 0; p < paarungen.Zeilen(); ++p)
            if (paarungen.Int(p, 0) > 0 && paarungen.Int(p, 2) > 0)
                ++zeilen;
        ++zeilen;
    }
    return zeilen;
}

// The page total is estimated by counting the lines the content will take; the pages
// themselves break by position, so the two need not agree.
int Seitenzahl(Programmzustand& z, const _drucklayout& l, const _druckauftrag& a, int y0) {
    // The title block counts as the lines that fit above y0.
    long long zeilen = y0 / l.zeilenhoehe;
    const auto einzelzeilen = static_cast<long long>(z.eerg_liste.size());
    if (a.anzeige <= 0) {
        zeilen +=
            RundenPaarungen(z.db, a.disznr, a.mklnr, a.kampfindex + 1).Zeilen() + 4 + einzelzeilen;
    } else if (a.anzeige <= 2) {
        // The tables have to be computed before `Tabellenzeilen` counts them, otherwise the
        // estimate would rest on whatever was computed last.
        MschTabelleBerechnen(z, a.mklnr, a.kampfindex, a.disznr);
        zeilen += Tabellenzeilen(z, a.mklnr) + 5;
        zeilen += a.anzeige == 1 ? einzelzeilen : VerlaufZeilen(z, a);
    }
    const int proSeite = l.zeilen_pro_seite;
    // Rounds up to whole pages: with 60 lines per page, 60 lines give 1 and 61 give 2.
    return static_cast<int>((zeilen + proSeite - 1) / proSeite);
}

} // namespace

void KlassenErgebnisseDrucken(Programmzustand& z, Druckflaeche& d, _druckauftrag a) {
    const auto l =
        DruckjobBeginnen(d, "Klassenergebnisse " + Disziplinname(z, a.disznr), Vorgabe(a));
    const int h = l.zeilenhoehe;
    const int y0 = TitelblockDrucken(z, d, l, a.disznr);
    // `k` refers to the local `l` and `a`, so it must not outlive this function. The total is
    // needed now because the first heading already prints it.
    Klassendruck k{z, d, l, a, Seitenzahl(z, l, a, y0)};

    d.FontSize(14);
    const int y = KlassenKopfDrucken(z, d, l, Versetzt(y0, 3, h), a, k.gesamt);
    const int inhalt = Versetzt(y, 5, h);
    d.FontSize(12);
    if (a.anzeige <= 0)
        KlassenDurchgangDrucken(k, inhalt);
    else if (a.anzeige == 1)
        KlassenRingschnitteDrucken(k, inhalt);
    else if (a.anzeige == 2)
        KlassenBegegnungenDrucken(k, inhalt);

    // Earlier pages get their footer in `Seitenwechsel`; the last one gets it here, before the
    // document ends.
    FusszeileDrucken(z, d, l, a.disznr);
    d.EndDoc();
}

} // namespace zsf
