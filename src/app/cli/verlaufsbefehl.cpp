/*
 * Computes how a class's table developed and writes it as text, SVG or PDF. VerlaufBefehl first
 * settles which output is wanted, then loads the working data, computes the course and builds one
 * chart that both graphic formats share. DiagrammAlsSvg takes any finished chart, so other
 * commands can use it too.
 */
#include "app/cli/verlaufsbefehl.h"

#include "auswertung/diagramm_drucken.h"
#include "auswertung/diagramm_zeichnen.h"
#include "auswertung/klassenverlauf.h"
#include "auswertung/verlaufsdiagramme.h"
#include "platform/kopflose_plattform.h"
#include "storage/cp1252.h"
#include "zustand/programmzustand.h"

namespace zsf {

int DiagrammAlsSvg(const std::string& datei, const Ausgabe& ausgabe, const Grafikschreiber& grafik,
                   const Diagramm& diagramm) {
    constexpr int kBreite = 1200, kHoehe = 750;
    return grafik.svg(datei, ausgabe, kBreite, kHoehe, [&](Zeichenflaeche& f) {
        DiagrammZeichnen(f, diagramm, {0, 0, kBreite, kHoehe}, HelleDiagrammfarben());
    });
}

int VerlaufBefehl(const Aufruf& aufruf, const Ausgabe& ausgabe, const Grafikschreiber& grafik) {
    constexpr const char* kGebrauch =
        "Aufruf: zsf verlauf [--disziplin N] --klasse NAME "
        "[--ringschnitt] (--pdf DATEI.pdf | --svg DATEI.svg | --text)";
    if (const int status =
            NurOptionen(aufruf, ausgabe,
                        {"--disziplin", "--klasse", "--text", "--ringschnitt", "--pdf", "--svg"}))
        return status;
    const auto klasse = aufruf.optionen.find("--klasse");
    // Each count is 0 or 1, so the sum must be 1: no target gives 0, --pdf with --svg gives 2, and
    // both calls are refused.
    const auto ziele = aufruf.optionen.count("--text") + aufruf.optionen.count("--pdf") +
                       aufruf.optionen.count("--svg");
    if (!aufruf.argumente.empty() || klasse == aufruf.optionen.end() || ziele != 1)
        return ausgabe.Fehler(kGebrauch);
    KopflosePlattform kopflos(ausgabe.aus, ausgabe.fehler);
    Programmzustand z(kopflos.plattform());
    if (!ArbeitsdatenLesen(aufruf, ausgabe, z))
        return 1;
    std::string meldung;
    // Read after loading, because the default is the discipline number held in the working data.
    const auto disziplin = ZahlOption(aufruf, "--disziplin", z.stammdaten.disznr, meldung);
    if (!disziplin)
        return ausgabe.Fehler(meldung);
    // Tested before the cast to int, where 4294967296 would wrap to 0 and select another
    // discipline. A number out of range ends in the same message as an unknown class.
    const auto verlauf =
        *disziplin < 0 || *disziplin > 2147483647
            ? std::nullopt
            : KlassenverlaufBerechnen(z.db, static_cast<int>(*disziplin), Cp1252(klasse->second));
    if (!verlauf)
        return ausgabe.Fehler(Cp1252("Die Klasse " + klasse->second + " gibt es in der Disziplin " +
                                     std::to_string(*disziplin) + " nicht."));
    if (aufruf.optionen.count("--text")) {
        ausgabe.Text(KlassenverlaufText(*verlauf));
        return 0;
    }
    // --ringschnitt matters only from here on; the text output above ignores it.
    const auto diagramm =
        TabellenverlaufDiagramm(*verlauf, aufruf.optionen.count("--ringschnitt") > 0);
    if (const auto svg = aufruf.optionen.find("--svg"); svg != aufruf.optionen.end())
        return DiagrammAlsSvg(svg->second, ausgabe, grafik, diagramm);
    // at() finds its key, since --pdf is the one target left.
    return grafik.pdf(aufruf.optionen.at("--pdf"), ausgabe, [&](Druckflaeche& flaeche) {
        DiagrammDrucken(z, flaeche, diagramm.titel, verlauf->disznr, diagramm);
    });
}

} // namespace zsf
