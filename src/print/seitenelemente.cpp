/*
 * Supplies the parts that the printouts share: start of the job, title block, column headings,
 * page number, footer and rules. Each part works from the layout that `DruckjobBeginnen` returns,
 * and those that print text set their own font size and leave it changed. Callers therefore set
 * the size again before they print or measure, unless they build on the 12 that
 * `SpaltenkopfDrucken` leaves behind.
 */
#include "print/seitenelemente.h"

#include "storage/feldtext.h"
#include "storage/sprintf.h"
#include "zustand/programmzustand.h"

#include <ctime>

namespace zsf {

std::string Disziplinname(const Programmzustand& z, int disznr) {
    const auto e = z.db.Abfragen("SELECT DISTINCT Bezeichnung, WklNr FROM Disznamen  WHERE Nr = ?",
                                 Zahlparameter(disznr));
    return e.Leer() ? std::string() : e.Text(0, 0);
}

_drucklayout DruckjobBeginnen(Druckflaeche& d, const std::string& titel,
                              const Seitenvorgabe& vorgabe) {
    d.Title(titel);
    d.Orientation(vorgabe.ausrichtung);
    d.PenWidth(2);
    d.FontName(kDruckschrift);
    auto layout = DrucklayoutBerechnen(d.PageWidth(), d.PageHeight(), vorgabe);
    d.BeginDoc();
    return layout;
}

int TitelblockDrucken(const Programmzustand& z, Druckflaeche& d, const _drucklayout& l,
                      int disznr) {
    const auto e =
        z.db.Abfragen("SELECT DISTINCT Bezeichnung, Saisonname, WklNr FROM Disznamen  WHERE Nr = ?",
                      Zahlparameter(disznr));
    // An unknown discipline leaves name and season empty, and the line is printed all the same.
    const std::string bezeichnung = e.Leer() ? "" : e.Text(0, 0);
    const std::string saison = e.Leer() ? "" : e.Text(0, 1);
    d.FontSize(14);
    d.TextOut(l.links, l.oben,
              Sprintf("Zielstaffel %s %s %s", FeldLesen(z.stammdaten.gauname).c_str(),
                      bezeichnung.c_str(), saison.c_str()));
    // Three lines are kept for the title block whatever it contains.
    return l.oben + 3 * l.zeilenhoehe;
}

void FusszeileDrucken(const Programmzustand& z, Druckflaeche& d, const _drucklayout& l,
                      int disznr) {
    const int h = l.zeilenhoehe;
    const int u = l.einheit;
    std::string name, fax, mail;
    const auto disziplin =
        z.db.Abfragen("SELECT DISTINCT WklNr FROM Disznamen  WHERE Nr = ?", Zahlparameter(disznr));
    // The director is found in two steps, from the discipline to its `WklNr` and from there to the
    // person. If either step finds nothing, the labels are printed with empty values.
    if (!disziplin.Leer()) {
        const auto leiter =
            z.db.Abfragen("SELECT DISTINCT Name, Fax, Mail FROM Wettkampfleiter WHERE Nr = ?",
                          Zahlparameter(disziplin.Int(0, 0)));
        if (!leiter.Leer()) {
            name = leiter.Text(0, 0);
            fax = leiter.Text(0, 1);
            mail = leiter.Text(0, 2);
        }
    }

    d.FontSize(10);
    const auto datenstand = z.stammdaten.wettkampfdaten.datenstand();
    const auto datum =
        datenstand.empty() ? HeutigesDatum() : Sprintf("Datenstand vom %s", datenstand.c_str());
    // Right-aligned by its measured width, so the font size has to be set before. With `unten`
    // 4000 and a line height of 50 the date stands at 4025 and the rule below it at 4075.
    d.TextOut(l.rechts - u - d.TextWidth(datum), l.unten + h / 2, datum);

    const int y2 = l.unten + h / 2 + h;
    QuerlinieDrucken(d, l, y2);

    const int y3 = Versetzt(y2, 3, h);
    d.FontSize(8);
    d.TextOut(
        l.links, y3,
        Sprintf("Wettkampfleiter: %s, Fax: %s, Mail: %s", name.c_str(), fax.c_str(), mail.c_str()));
    const std::string zeichen = "Brakmo2006";
    d.TextOut(l.rechts - u - d.TextWidth(zeichen), y3, zeichen);
}

int SpaltenkopfDrucken(Druckflaeche& d, const _drucklayout& l, int y,
                       const std::vector<Spaltenkopf>& koepfe) {
    const int h = l.zeilenhoehe;
    d.FontSize(8);
    for (const auto& kopf : koepfe)
        d.TextOut(kopf.x, y, kopf.text);
    // Both rules are placed relative to the heading's y, one slightly above it and one below the
    // small text.
    QuerlinieDrucken(d, l, Versetzt(y, -2, h));
    const int y2 = Versetzt(y, 8, h);
    QuerlinieDrucken(d, l, y2);
    d.FontSize(12);
    return Versetzt(y2, 3, h);
}

void BlattnummerDrucken(Druckflaeche& d, const _drucklayout& l, int y, int gesamt) {
    // An empty list has a total of 0; the font size then stays as it was.
    if (gesamt <= 0)
        return;
    d.FontSize(10);
    const auto text = Sprintf("Blatt %d von %d", d.PageNumber(), gesamt);
    d.TextOut(l.rechts - d.TextWidth(text), y, text);
}

void QuerlinieDrucken(Druckflaeche& d, const _drucklayout& l, int y) {
    LinieDrucken(d, l.links - l.einheit, y, l.rechts, y);
}

void LinieDrucken(Druckflaeche& d, int x1, int y1, int x2, int y2) {
    // Moves the pen without drawing; the line then runs from this point.
    d.MoveTo(x1, y1);
    d.LineTo(x2, y2);
}

std::string HeutigesDatum() {
    const std::time_t jetzt = std::time(nullptr);
    std::tm heute{};
#if defined(_WIN32)
    // The Windows function takes the target first, the POSIX one takes the time first.
    localtime_s(&heute, &jetzt);
#else
    localtime_r(&jetzt, &heute);
#endif
    // `tm_mon` counts from 0 and `tm_year` from 1900, so 2 and 114 stand for March 2014.
    return Sprintf("%02d/%02d/%d", heute.tm_mday, heute.tm_mon + 1, heute.tm_year + 1900);
}

} // namespace zsf
