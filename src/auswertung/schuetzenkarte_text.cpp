/*
 * Builds the card as one tab-separated text, from the finished card and a few database lookups.
 * For each discipline the heading and the competition director are read first, then the block is
 * put together from heading, teams, table, summary and director's line. Values are formatted by
 * the same card functions that serve the other views.
 */
#include "auswertung/schuetzenkarte_text.h"

#include "auswertung/schuetzenkarte.h"
#include "clipboard/textrahmen.h"
#include "storage/cp1252.h"
#include "storage/feldtext.h"
#include "storage/sprintf.h"
#include "zustand/programmzustand.h"

namespace zsf {
namespace {

// The "Zielstaffel" line of a discipline and its competition director, as the other texts name
// them.
struct Disziplinrahmen {
    std::string zielstaffel;
    Wettkampfleiterangaben leiter;
};

// Looks up the discipline first, because its row holds the number of the director. Only the first
// row of either query is used. An unknown discipline gives a bare heading and no director; an
// unknown director leaves the three fields empty, and the closing line is then written with its
// labels alone.
Disziplinrahmen RahmenLesen(const Datenbank& db, int disznr) {
    const auto d =
        db.Abfragen("SELECT DISTINCT Bezeichnung, Saisonname, WklNr FROM Disznamen  WHERE Nr = ?",
                    Zahlparameter(disznr));
    if (d.Leer())
        return {"Zielstaffel  ", {}};
    Disziplinrahmen rahmen{"Zielstaffel " + d.Text(0, 0) + " " + d.Text(0, 1), {}};
    const auto l = db.Abfragen("SELECT DISTINCT Name, Fax, Mail FROM Wettkampfleiter WHERE Nr = ?",
                               Zahlparameter(d.Zahl(0, 2)));
    if (!l.Leer())
        rahmen.leiter = {l.Text(0, 0), l.Text(0, 1), l.Text(0, 2)};
    return rahmen;
}

std::string Fusszeile(const Wettkampfleiterangaben& l) {
    return Sprintf("Wettkampfleiter: %s, Fax: %s, Mail: %s\r\n", l.name.c_str(), l.fax.c_str(),
                   l.mail.c_str());
}

std::string DisziplinText(const Datenbank& db, const Kartendisziplin& d) {
    const auto rahmen = RahmenLesen(db, d.disznr);
    std::string text = rahmen.zielstaffel + "\r\n";
    for (const auto& mannschaft : d.mannschaften)
        text += "Mannschaft: " + mannschaft + "\r\n";
    text += "\r\n";
    // The last column is recognised by its address, so the loop has to run by reference: a copy
    // would never match, and the line would end in a tab instead of a line break.
    for (const auto& spalte : kKartenspalten)
        text += std::string(spalte.kopf) + (&spalte == &kKartenspalten.back() ? "\r\n" : "\t");
    for (const auto& e : d.ergebnisse) {
        const auto zellen = KartenZellen(e, d.zehntel);
        for (std::size_t i = 0; i < zellen.size(); ++i)
            text += zellen[i] + (i + 1 < zellen.size() ? "\t" : "\r\n");
    }
    text += "\r\n";
    // Without a result above 0 the best, worst and average are all 0 and would read like real
    // values.
    if (d.anzahl > 0)
        text += "Bestes Ergebnis\t" + KartenRingtext(d.bestes, d.zehntel) +
                "\r\nSchlechtestes Ergebnis\t" + KartenRingtext(d.schlechtestes, d.zehntel) +
                "\r\nSchnitt\t" + KartenSchnitttext(d.schnitt) + "\t" + KartenAnzahltext(d.anzahl) +
                "\r\n";
    else
        text += "Keine Ergebnisse.\r\n";
    return text + "\r\n" + Fusszeile(rahmen.leiter);
}

} // namespace

std::string SchuetzenkarteTitel(const Schuetzenkarte& karte) {
    return Cp1252("Schützenkarte ") + karte.name + ", " + karte.verein +
           Sprintf(", Passnummer %lld", karte.passnr) + (karte.aktiv ? "" : ", nicht aktiv");
}

std::string SchuetzenkarteText(const Programmzustand& z, const Schuetzenkarte& karte) {
    std::string text =
        FeldLesen(z.stammdaten.gauname) + "\r\n" + SchuetzenkarteTitel(karte) + "\r\n";
    for (const auto& d : karte.disziplinen)
        text += "\r\n" + DisziplinText(z.db, d);
    // With no discipline on the card, the director of the currently selected one closes the text;
    // the heading read along with it is dropped.
    if (karte.disziplinen.empty())
        text += "\r\nKeine Ergebnisse.\r\n\r\n" +
                Fusszeile(RahmenLesen(z.db, z.stammdaten.disznr).leiter);
    return text;
}

} // namespace zsf
