/*
 * Turns findings into tab-separated text, one line for each, below a heading with the counts of
 * errors and hints.
 */
#include "auswertung/plausibilitaet_text.h"

#include "auswertung/plausibilitaet.h"
#include "storage/cp1252.h"
#include "storage/sprintf.h"

namespace zsf {

std::string BefundZeile(const Befund& b) {
    // The order of the cells must match the column heading written by `PlausibilitaetText`.
    // Numbers of 0 become empty cells, but their tabs remain, so the columns stay aligned.
    return std::string(b.schwere == Schwere::Fehler ? "Fehler" : "Hinweis") + "\t" + b.art + "\t" +
           b.disziplin + "\t" + b.klasse + "\t" +
           (b.durchgang != 0 ? std::to_string(b.durchgang) : "") + "\t" + b.mannschaft + "\t" +
           (b.passnr != 0 ? std::to_string(b.passnr) : "") + "\t" + b.name + "\t" + b.satz;
}

std::string PlausibilitaetText(const std::vector<Befund>& befunde, const std::string& gauname) {
    const int fehler = AnzahlFehler(befunde);
    // Only the heading is converted; the findings already hold Windows-1252 text.
    std::string text = gauname + "\r\n" +
                       Cp1252(Sprintf("Plausibilitätsprüfung: %d Fehler, %d Hinweise", fehler,
                                      static_cast<int>(befunde.size()) - fehler)) +
                       "\r\n\r\n";
    if (befunde.empty())
        return text + "Keine Unstimmigkeiten.\r\n";
    text += "Schwere\tArt\tDisziplin\tKlasse\tDurchgang\tMannschaft\tPassnr\tName\tBefund\r\n";
    for (const auto& b : befunde)
        text += BefundZeile(b) + "\r\n";
    return text;
}

} // namespace zsf
