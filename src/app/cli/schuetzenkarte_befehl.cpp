/*
 * Looks up one shooter in the working database and sends the card to one of three places: text on
 * the output, a PDF file or an SVG chart. SchuetzeBefehl checks the options and numbers before it
 * reads any data, so a wrong call costs no loading, and it builds the card once for whichever
 * output follows.
 */
#include "app/cli/schuetzenkarte_befehl.h"

#include "app/cli/befehle.h"
#include "app/cli/verlaufsbefehl.h"
#include "auswertung/schuetzenkarte.h"
#include "auswertung/schuetzenkarte_drucken.h"
#include "auswertung/schuetzenkarte_text.h"
#include "auswertung/verlaufsdiagramme.h"
#include "platform/kopflose_plattform.h"
#include "storage/cp1252.h"
#include "zustand/programmzustand.h"

#include <algorithm>
#include <charconv>

namespace zsf {
namespace {

constexpr const char* kGebrauch =
    "Aufruf: zsf schuetze PASSNR [--verein NR] [--disziplin N] [--pdf DATEI.pdf | --svg "
    "DATEI.svg]";

} // namespace

int SchuetzeBefehl(const Aufruf& aufruf, const Ausgabe& ausgabe, const Grafikschreiber& grafik) {
    if (aufruf.argumente.size() != 1)
        return ausgabe.Fehler(kGebrauch);
    if (const int status =
            NurOptionen(aufruf, ausgabe, {"--verein", "--disziplin", "--pdf", "--svg"}))
        return status;
    if (aufruf.optionen.count("--pdf") > 0 && aufruf.optionen.count("--svg") > 0)
        return ausgabe.Fehler(kGebrauch);
    const auto& passnrText = aufruf.argumente[0];
    long long passnr = 0;
    // std::from_chars takes neither leading blanks nor a plus sign. Both tests below are needed:
    // 12a reads as 12 without an error but stops before the end, while a number too large for long
    // long reports an error.
    const auto [ende, ec] =
        std::from_chars(passnrText.data(), passnrText.data() + passnrText.size(), passnr);
    if (ec != std::errc() || ende != passnrText.data() + passnrText.size())
        return ausgabe.Fehler(Cp1252("Ungültige Passnummer: " + passnrText));
    std::string meldung;
    const auto verein = ZahlOption(aufruf, "--verein", 0, meldung);
    const auto disziplin = ZahlOption(aufruf, "--disziplin", 0, meldung);
    if (!verein || !disziplin)
        return ausgabe.Fehler(meldung);

    KopflosePlattform kopflos(ausgabe.aus, ausgabe.fehler);
    Programmzustand z(kopflos.plattform());
    if (!ArbeitsdatenLesen(aufruf, ausgabe, z))
        return 1;
    // A missing option goes in as nullopt and not as the default 0, so "--verein 0" differs from
    // no --verein. The clamp keeps the cast to int from wrapping: 4294967297 would turn into 1,
    // another discipline, but is passed as 2147483647.
    const auto anfrage = SchuetzenkarteErstellen(
        z.db, passnr, aufruf.optionen.count("--verein") ? std::optional(*verein) : std::nullopt,
        aufruf.optionen.count("--disziplin") ? std::optional(static_cast<int>(std::clamp<long long>(
                                                   *disziplin, -2147483648LL, 2147483647LL)))
                                             : std::nullopt);
    if (!anfrage.karte)
        return ausgabe.Fehler(anfrage.fehler);

    if (const auto datei = aufruf.optionen.find("--pdf"); datei != aufruf.optionen.end())
        return grafik.pdf(datei->second, ausgabe, [&](Druckflaeche& flaeche) {
            SchuetzenkarteDrucken(z, flaeche, *anfrage.karte);
        });
    // The course chart of the card's first discipline.
    if (const auto datei = aufruf.optionen.find("--svg"); datei != aufruf.optionen.end()) {
        const auto& karte = *anfrage.karte;
        // A card without disciplines still gives a chart, built from an empty value, since
        // disziplinen[0] needs at least one element.
        return DiagrammAlsSvg(datei->second, ausgabe, grafik,
                              karte.disziplinen.empty()
                                  ? SchuetzenverlaufDiagramm({}, karte.name)
                                  : SchuetzenverlaufDiagramm(karte.disziplinen[0], karte.name));
    }
    ausgabe.Text(SchuetzenkarteText(z, *anfrage.karte));
    return 0;
}

} // namespace zsf
