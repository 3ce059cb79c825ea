/*
 * Writes the site one page after another: plan the pages, prepare the folder for their file names,
 * build and write each page, then close the folder. The result starts as an error, so a failing
 * step only has to fill in the message before the early return. The command runs all this on a
 * state of its own, because building pages moves the selections of the state it is given.
 */
#include "export/webseite.h"

#include "export/webseite_seiten.h"
#include "export/webseitenordner.h"
#include "platform/dateidialoge.h"
#include "platform/meldungen.h"
#include "storage/cp1252.h"
#include "storage/dateibefehle.h"
#include "storage/intdat.h"
#include "storage/lesetransaktion.h"
#include "storage/sprintf.h"
#include "zustand/programmzustand.h"

namespace zsf {

Webseitenergebnis WebseiteSchreiben(Programmzustand& z, const std::filesystem::path& ziel,
                                    std::optional<long long> verein,
                                    const Webseitenfortschritt& fortschritt) {
    using Ausgang = Webseitenergebnis::Ausgang;
    Webseitenergebnis e;
    // Lives until the function returns, so the plan and the pages built from it later are all read
    // within it.
    Lesetransaktion transaktion(z.db);
    const auto plan = Seitenplan(z, verein, e.meldung);
    if (!plan)
        return e;
    std::vector<std::string> dateien;
    for (const auto& seite : *plan)
        dateien.push_back(seite.datei);
    Webseitenordner ordner(ziel);
    if (!ordner.Vorbereiten(dateien, e.meldung))
        return e;
    const int gesamt = static_cast<int>(plan->size());
    for (const auto& seite : *plan) {
        // Asked before each page, so a stop takes effect between two pages and `e.seiten` counts
        // finished ones. Abschliessen is not reached in that case.
        if (fortschritt && !fortschritt(e.seiten, gesamt)) {
            e.ausgang = Ausgang::Abgebrochen;
            e.meldung = Sprintf("Der Export der Webseite wurde nach %d von %d Seiten abgebrochen.",
                                e.seiten, gesamt);
            return e;
        }
        if (!ordner.Schreiben(seite.datei, seite.bauen(z), e.meldung))
            return e;
        ++e.seiten;
    }
    // Reports the full count once more; the answer no longer matters, since all pages are written.
    if (fortschritt)
        fortschritt(e.seiten, gesamt);
    if (!ordner.Abschliessen(e.meldung))
        return e;
    e.ausgang = Ausgang::Geschrieben;
    e.meldung =
        Sprintf("Die Webseite mit %d Seiten steht im Ordner ", e.seiten) + PfadText(ziel) + ".";
    return e;
}

void ZustandUebernehmen(Programmzustand& eigener, const Programmzustand& z) {
    eigener.zsfl_intdat = z.zsfl_intdat;
    // Carries over the selected discipline too, which is the one Seitenplan shows first.
    eigener.stammdaten = z.stammdaten;
    eigener.db.Oeffnen(z.zsfl_intdat.dbpfad, true);
}

Befehlsausgang WebseiteExportieren(const Programmzustand& z, Dateidialoge& dialoge,
                                   Meldungen& meldungen, const Webseitenfortschritt& fortschritt) {
    const auto ordner = dialoge.Ordner("Webseite exportieren in den Ordner");
    if (!ordner)
        return Befehlsausgang::Abgebrochen;
    Programmzustand eigener(z.plattform);
    ZustandUebernehmen(eigener, z);
    const auto e = WebseiteSchreiben(eigener, *ordner, std::nullopt, fortschritt);
    switch (e.ausgang) {
    case Webseitenergebnis::Ausgang::Geschrieben:
        meldungen.Zeigen(e.meldung, "Info", Meldungssymbol::Information, Meldungsknoepfe::Ok);
        return Befehlsausgang::Erfolg;
    // No box here: the stop came from the progress callback, so it needs no announcement.
    case Webseitenergebnis::Ausgang::Abgebrochen:
        return Befehlsausgang::Abgebrochen;
    case Webseitenergebnis::Ausgang::Fehler:
        break;
    }
    meldungen.Zeigen(e.meldung, "Fehler", Meldungssymbol::Fehler, Meldungsknoepfe::Ok);
    return Befehlsausgang::Fehler;
}

} // namespace zsf
