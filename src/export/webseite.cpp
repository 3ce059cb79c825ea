#include "export/webseite.h"

#include "export/webseite_seiten.h"
#include "export/webseite_suche.h"
#include "export/webseitenordner.h"
#include "export/webseitenstand.h"
#include "export/webseitenstil.h"
#include "platform/dateidialoge.h"
#include "platform/meldungen.h"
#include "storage/cp1252.h"
#include "storage/dateibefehle.h"
#include "storage/intdat.h"
#include "storage/lesetransaktion.h"
#include "storage/sichere_datei.h"
#include "storage/sprintf.h"
#include "zustand/programmzustand.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>

namespace zsf {

namespace {

// The pages that stand on their own, built and written on a thread of their own while the
// pages of the views are made on the caller's, who takes the rest once done with those. It
// stops early when asked to or on an error.
class Nebenlauf {
public:
    Nebenlauf(Webseitenordner& ordner, std::vector<const Seitenauftrag*> seiten)
        : ordner_(ordner), seiten_(std::move(seiten)) {
        if (!seiten_.empty())
            lauf_ = std::async(std::launch::async, [this] { Laufen(); });
    }
    ~Nebenlauf() { Anhalten(); }

    // The next page not yet taken, nothing once all are or after a stop.
    const Seitenauftrag* Naechste() {
        const auto i = naechste_++;
        return anhalten_ || i >= seiten_.size() ? nullptr : seiten_[i];
    }
    int Geschrieben() const { return geschrieben_; }
    bool Fertig() const {
        return !lauf_.valid() ||
               lauf_.wait_for(std::chrono::milliseconds(50)) == std::future_status::ready;
    }
    // Stops after the page being written and waits for that; the error, if one stopped it.
    std::optional<std::string> Anhalten() {
        anhalten_ = true;
        if (lauf_.valid())
            lauf_.get();
        return fehlgeschlagen_ ? std::optional(fehler_) : std::nullopt;
    }
    bool Fehlgeschlagen() const { return fehlgeschlagen_; }

private:
    void Laufen() {
        while (const auto* seite = Naechste()) {
            if (!ordner_.Schreiben(seite->datei, seite->eigenstaendig(1), fehler_)) {
                fehlgeschlagen_ = true;
                return;
            }
            ++geschrieben_;
        }
    }

    Webseitenordner& ordner_;
    std::vector<const Seitenauftrag*> seiten_;
    std::atomic<std::size_t> naechste_ = 0;
    std::atomic<int> geschrieben_ = 0;
    std::atomic<bool> anhalten_ = false;
    std::atomic<bool> fehlgeschlagen_ = false;
    std::string fehler_; // read only once the run has ended
    std::future<void> lauf_;
};

std::string Fertigmeldung(const std::filesystem::path& ziel, long long seiten, int unveraendert) {
    return Sprintf("Die Webseite mit %lld Seiten steht im Ordner ", seiten) + PfadText(ziel) +
           (unveraendert == 0 ? "."
                              : Cp1252(Sprintf(": %lld Seiten neu, %d unverändert.",
                                               seiten - unveraendert, unveraendert)));
}

} // namespace

Webseitenergebnis WebseiteSchreiben(Programmzustand& z, const std::filesystem::path& ziel,
                                    std::optional<long long> verein,
                                    const Webseitenfortschritt& fortschritt) {
    using Ausgang = Webseitenergebnis::Ausgang;
    Webseitenergebnis e;
    // Taken before the data is read: a file put in its place later leaves no stand behind.
    const auto abdruck =
        z.db.Liest(z.zsfl_intdat.dbpfad) ? WebseitenFingerabdruck(z, verein) : std::nullopt;
    if (abdruck)
        if (const auto bestand = StandPruefen(ziel, *abdruck)) {
            // What exports killed in the middle left beside the files goes all the same.
            std::vector<std::filesystem::path> ziele = {ziel / kWebseitenliste};
            for (const auto& name : bestand->namen)
                ziele.push_back(ziel / name);
            VerwaisteEntfernen(ziele, kNeuEndung);
            e.seiten = static_cast<int>(bestand->umfang.dateien);
            if (fortschritt)
                fortschritt(e.seiten, e.seiten);
            e.ausgang = Ausgang::Geschrieben;
            e.unveraendert = static_cast<int>(bestand->umfang.seiten);
            e.meldung = Fertigmeldung(ziel, bestand->umfang.seiten, e.unveraendert);
            return e;
        }
    Lesetransaktion transaktion(z.db);
    const auto plan = Seitenplan(z, verein, e.meldung);
    if (!plan)
        return e;
    std::vector<std::string> dateien = {kStildatei, kSuchskript};
    std::vector<const Seitenauftrag*> eigene, nebenher;
    for (const auto& seite : *plan) {
        dateien.push_back(seite.datei);
        (seite.bauen ? eigene : nebenher).push_back(&seite);
    }
    Webseitenordner ordner(ziel);
    if (!ordner.Vorbereiten(dateien, e.meldung) ||
        !ordner.Schreiben(kStildatei, Webseitenstil(), e.meldung) ||
        !ordner.Schreiben(kSuchskript, Suchskript(), e.meldung))
        return e;
    const int gesamt = static_cast<int>(plan->size());
    Nebenlauf nebenlauf(ordner, std::move(nebenher));
    int geschrieben = 0;
    const auto weiter = [&] {
        e.seiten = geschrieben + nebenlauf.Geschrieben();
        if (nebenlauf.Fehlgeschlagen()) {
            e.meldung = nebenlauf.Anhalten().value_or("");
            return false;
        }
        if (fortschritt && !fortschritt(e.seiten, gesamt)) {
            nebenlauf.Anhalten();
            e.seiten = geschrieben + nebenlauf.Geschrieben();
            e.ausgang = Ausgang::Abgebrochen;
            e.meldung = Sprintf("Der Export der Webseite wurde nach %d von %d Seiten abgebrochen.",
                                e.seiten, gesamt);
            return false;
        }
        return true;
    };
    for (const auto* seite : eigene) {
        if (!weiter())
            return e;
        if (!ordner.Schreiben(seite->datei, seite->bauen(z), e.meldung))
            return e;
        ++geschrieben;
    }
    while (const auto* seite = nebenlauf.Naechste()) {
        if (!weiter())
            return e;
        if (!ordner.Schreiben(seite->datei, seite->eigenstaendig(0), e.meldung))
            return e;
        ++geschrieben;
    }
    do {
        if (!weiter())
            return e;
    } while (!nebenlauf.Fertig());
    if (const auto fehler = nebenlauf.Anhalten()) {
        e.meldung = *fehler;
        return e;
    }
    e.seiten = gesamt;
    if (fortschritt)
        fortschritt(e.seiten, gesamt);
    // The calendars are files of the site, but no pages.
    const auto seiten = std::count_if(plan->begin(), plan->end(), [](const Seitenauftrag& s) {
        return s.datei.ends_with(".html");
    });
    const auto stand = abdruck && z.db.Liest(z.zsfl_intdat.dbpfad)
                           ? Standzeilen(*abdruck, {gesamt, seiten}, ordner.Summen())
                           : std::string();
    if (!ordner.Abschliessen(e.meldung, stand))
        return e;
    e.ausgang = Ausgang::Geschrieben;
    e.unveraendert = ordner.UnveraenderteSeiten();
    e.meldung = Fertigmeldung(ziel, seiten, e.unveraendert);
    return e;
}

void ZustandUebernehmen(Programmzustand& eigener, const Programmzustand& z) {
    eigener.zsfl_intdat = z.zsfl_intdat;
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
    case Webseitenergebnis::Ausgang::Abgebrochen:
        return Befehlsausgang::Abgebrochen;
    case Webseitenergebnis::Ausgang::Fehler:
        break;
    }
    meldungen.Zeigen(e.meldung, "Fehler", Meldungssymbol::Fehler, Meldungsknoepfe::Ok);
    return Befehlsausgang::Fehler;
}

} // namespace zsf
