/*
 * Turns a finished comparison into German report text. VergleichText walks the changes once in
 * their given order, writes a heading whenever the discipline or class differs from that of the
 * previous change, and lets AenderungZeile word each one. Everything is assembled in UTF-8, so
 * stored Windows-1252 texts are converted as they are taken in; only the finished text goes back
 * to Windows-1252 when the caller asks for it.
 */
#include "auswertung/vergleich_text.h"

#include "auswertung/vergleich.h"
#include "storage/cp1252.h"
#include "storage/sprintf.h"

namespace zsf {
namespace {

std::string Durchgang(const Aenderung& a) {
    return a.durchgang != 0 ? Sprintf(" Durchgang %d", a.durchgang) : "";
}

} // namespace

std::string DisziplinUeberschrift(const Vergleich& v, int disznr) {
    if (disznr < 0)
        return "Schützen";
    // A number missing from the map still gets a heading, for instance "Disziplin 7".
    const auto d = v.disziplinen.find(disznr);
    return d != v.disziplinen.end() ? "Zielstaffel " + Utf8(d->second)
                                    : Sprintf("Disziplin %d", disznr);
}

std::string KlassenUeberschrift(const Vergleich& v, int disznr, int mklnr) {
    const auto k = v.klassen.find({disznr, mklnr});
    return "Klasse " + (k != v.klassen.end() ? Utf8(k->second) : Sprintf("Nr. %d", mklnr));
}

std::string AenderungZeile(const Aenderung& a) {
    const auto wer = Utf8(a.wer), alt = Utf8(a.alt), neu = Utf8(a.neu);
    switch (a.art) {
    case Aenderungsart::Korrektur:
        return "Korrektur" + Durchgang(a) + ": " + wer + ": " + alt + " → " + neu;
    case Aenderungsart::NeuesErgebnis:
        return "Neu" + Durchgang(a) + ": " + wer + ": " + neu;
    case Aenderungsart::EntferntesErgebnis:
        return "Entfernt" + Durchgang(a) + ": " + wer + ": " + alt;
    case Aenderungsart::NeuerSchuetze:
        return "Neuer Schütze: " + wer;
    case Aenderungsart::EntfernterSchuetze:
        return "Entfernter Schütze: " + wer;
    case Aenderungsart::NeueMannschaft:
        return "Neue Mannschaft: " + wer;
    case Aenderungsart::EntfernteMannschaft:
        return "Entfernte Mannschaft: " + wer;
    case Aenderungsart::NeuePaarung:
        return "Neue Paarung" + Durchgang(a) + ": " + wer;
    case Aenderungsart::EntferntePaarung:
        return "Entfernte Paarung" + Durchgang(a) + ": " + wer;
    case Aenderungsart::Termin:
        return "Termin" + Durchgang(a) + ": " + (alt.empty() ? "–" : alt) + " → " +
               (neu.empty() ? "–" : neu);
    case Aenderungsart::Tabellenplatz:
        // Both places must be numeric text, since std::stoi throws otherwise. A smaller number is
        // a better place: from 3 to 1 with punkte 2 gives "Platz 3 → 1 ↑ (+2 Punkte)".
        return "Tabelle: " + wer + ": Platz " + alt + " → " + neu +
               (std::stoi(neu) < std::stoi(alt) ? " ↑" : " ↓") + Sprintf(" (%+d Punkte)", a.punkte);
    case Aenderungsart::NeuerTabellenfuehrer:
        return "Neuer Tabellenführer: " + wer + " (vorher " + alt + ")";
    }
    return wer;
}

std::string VergleichText(const Vergleich& v, const std::string& gauname, bool utf8) {
    std::string text;
    if (!v.fehler.empty()) {
        text = Utf8(v.fehler) + "\r\n";
    } else {
        text = Utf8(gauname) + "\r\nWas ist neu? Datenstand " + Utf8(v.datenstand_neu) +
               ", verglichen mit " + Utf8(v.datenstand_alt) + "\r\n";
        if (v.aenderungen.empty())
            text += "\r\nKeine Änderungen.\r\n";
        // -2 differs from -1, the number for the shooters, so their changes get a heading even
        // when they come first.
        int disznr = -2, mklnr = -1;
        for (const auto& a : v.aenderungen) {
            if (a.disznr != disznr) {
                disznr = a.disznr;
                // Class numbers can recur in the next discipline; without this reset its first
                // class could lose its heading.
                mklnr = -1;
                text += "\r\n" + DisziplinUeberschrift(v, disznr) + "\r\n";
            }
            if (disznr >= 0 && a.mklnr != mklnr) {
                mklnr = a.mklnr;
                text += KlassenUeberschrift(v, disznr, mklnr) + "\r\n";
            }
            text += AenderungZeile(a) + "\r\n";
        }
    }
    if (utf8)
        return text;
    // Done while the text is still UTF-8, because Windows-1252 has no arrows. The search resumes
    // behind each replacement. Dashes within names are replaced as well.
    for (const auto& [pfeil, ersatz] :
         {std::pair<std::string, std::string>{"→", "->"}, {"↑", "^"}, {"↓", "v"}, {"–", "-"}})
        for (auto stelle = text.find(pfeil); stelle != std::string::npos;
             stelle = text.find(pfeil, stelle + ersatz.size()))
            text.replace(stelle, pfeil.size(), ersatz);
    return Cp1252(text);
}

} // namespace zsf
