#include "print/vereins_ergebnisse_drucken.h"

#include "print/druckabfragen.h"
#include "print/seitenelemente.h"
#include "storage/sprintf.h"
#include "views/einzel_ergebnisse_formate.h"
#include "views/vereins_ergebnisse_anzeigen.h"
#include "zustand/programmzustand.h"

#include <algorithm>

namespace zsf {
namespace {

enum Spalte { kPassnr, kName, kErgebnisse };

struct Schuetze {
    long passnr = 0;
    std::string name;
};

std::string Vereinsname(const Programmzustand& z, int vrnr) {
    return ErsterText(
        z.db, Sprintf("SELECT DISTINCT Name FROM Vereine_gau  WHERE Nummer = \"%d\"", vrnr));
}

// The highest round in which a shooter of the club has a result in the discipline, for any
// club: a round shot for another club widens the table too. As on the screen, a round number
// from a damaged file adds no more than the most columns a table shows.
int Rundenzahl(const Programmzustand& z, const _druckauftrag& a) {
    const auto passnummern =
        z.db.Abfragen("SELECT Passnr FROM Schuetzen WHERE VrNr=?;", Zahlparameter(a.vrnr));
    int runden = 0;
    for (int s = 0; s < passnummern.Zeilen(); ++s)
        runden = std::max(
            runden, ErsteZahl(z.db, Sprintf("SELECT Ergnr FROM Schuetzenerg WHERE Schnr=\"%ld\" "
                                            "AND Disznr=\"%d\" ORDER BY Ergnr DESC",
                                            static_cast<long>(passnummern.Zahl(s, 0)), a.disznr)));
    return std::min(runden, kHoechsteRundenspalten);
}

bool HatErgebnis(const Programmzustand& z, const _druckauftrag& a, long passnr) {
    const auto e =
        z.db.Abfragen("SELECT Ringerg FROM Schuetzenerg WHERE Disznr=? AND Schnr=? AND Vrnr=?;",
                      Zahlparameter(a.disznr, passnr, a.vrnr));
    for (int r = 0; r < e.Zeilen(); ++r)
        if (e.Int(r, 0) > 0)
            return true;
    return false;
}

std::vector<Schuetze> GelisteteSchuetzen(const Programmzustand& z, const _druckauftrag& a) {
    const auto e =
        z.db.Abfragen("SELECT Passnr, Name, Gebdat FROM Schuetzen WHERE VrNr=? ORDER BY Name;",
                      Zahlparameter(a.vrnr));
    std::vector<Schuetze> schuetzen;
    for (int r = 0; r < e.Zeilen(); ++r) {
        const Schuetze s{static_cast<long>(e.Zahl(r, 0)), e.Text(r, 1)};
        if (a.nur_mit_erg == 0 || HatErgebnis(z, a, s.passnr))
            schuetzen.push_back(s);
    }
    return schuetzen;
}

// A blank for a round without a positive result.
void ErgebnisseDrucken(const Programmzustand& z, Druckflaeche& d, const _drucklayout& l,
                       const _druckauftrag& a, const Schuetze& s, int runden, int y) {
    const auto e = z.db.Abfragen("SELECT Ringerg, Ergnr FROM Schuetzenerg WHERE Disznr=? AND "
                                 "Schnr=? AND Vrnr=? ORDER BY Ergnr ASC ;",
                                 Zahlparameter(a.disznr, s.passnr, a.vrnr));
    for (int runde = 1; runde <= runden; ++runde) {
        std::string text = " ";
        for (int r = 0; r < e.Zeilen(); ++r)
            if (e.Int(r, 0) > 0 && e.Zahl(r, 1) == runde) {
                text = Ringtext(a.zehntelflag, e.Int(r, 0), "%3.1f", "%d");
                break;
            }
        d.TextOut(l.spalten[kErgebnisse] + (runde - 1) * 5 * l.einheit, y, text);
    }
}

} // namespace

int VereinsKopfDrucken(const Programmzustand& z, Druckflaeche& d, const _drucklayout& l, int y,
                       const _druckauftrag& a, int gesamt) {
    const int h = l.zeilenhoehe;
    d.FontSize(14);
    d.TextOut(l.links, Versetzt(y, -18, h),
              Sprintf("Einzelergebnisse %s", Vereinsname(z, a.vrnr).c_str()));
    d.FontSize(12);
    BlattnummerDrucken(d, l, y - h, gesamt);
    return SpaltenkopfDrucken(d, l, Versetzt(y - h, 15, h),
                              {{"Passnr.", l.spalten[kPassnr]},
                               {"Name", l.spalten[kName]},
                               {"Ergebnisse", l.spalten[kErgebnisse]}});
}

void VereinsErgebnisseDrucken(const Programmzustand& z, Druckflaeche& d, _druckauftrag a) {
    const auto titel = Sprintf("Einzelergebnisse %s %s", Disziplinname(z, a.disznr).c_str(),
                               Vereinsname(z, a.vrnr).c_str());
    const auto l = DruckjobBeginnen(d, titel,
                                    {.ausrichtung = Druckausrichtung::Querformat,
                                     .einheiten_pro_breite = 140,
                                     .zeilen_pro_hoehe = 44,
                                     .zeilen_pro_seite = 32,
                                     .spalten_einheiten = {3, 12, 31}});
    const int runden = Rundenzahl(z, a);
    const auto schuetzen = GelisteteSchuetzen(z, a);
    const int anzahl = static_cast<int>(schuetzen.size());
    const int proSeite = l.zeilen_pro_seite;
    const int gesamt = (anzahl + proSeite - 1) / proSeite;

    int y = TitelblockDrucken(z, d, l, a.disznr);
    y = VereinsKopfDrucken(z, d, l, y, a, gesamt);
    d.FontSize(12);
    int zeile = 1, gedruckt = 0;
    for (const auto& s : schuetzen) {
        d.TextOut(l.spalten[kPassnr], y, Sprintf("%ld", s.passnr));
        d.TextOut(l.spalten[kName], y, s.name);
        ErgebnisseDrucken(z, d, l, a, s, runden, y);
        y += l.zeilenhoehe;
        ++zeile;
        ++gedruckt;
        if (zeile > proSeite && gedruckt < anzahl) {
            zeile = 1;
            FusszeileDrucken(z, d, l, a.disznr);
            d.NewPage();
            y = TitelblockDrucken(z, d, l, a.disznr);
            y = VereinsKopfDrucken(z, d, l, y, a, gesamt);
        }
    }
    FusszeileDrucken(z, d, l, a.disznr);
    d.EndDoc();
}

} // namespace zsf
