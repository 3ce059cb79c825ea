/*
 * Exports the season as a static site, spreading the pages over the caller's thread and helper
 * threads. WebseiteSchreiben first compares a fingerprint of the data with the folder's recorded
 * state and returns early if they match. Otherwise it makes a plan of pages, prepares the folder,
 * writes the shared files and lets Seitenbau hand out the pages. The threads share an atomic index
 * into the plan, a stop flag and the first error; only the caller's thread reports progress. The
 * folder is completed last, after all threads have ended without error. WebseiteExportieren wraps
 * this in dialogs and runs it on a state of its own.
 */
#include "export/webseite.h"

#include "export/webseite_seiten.h"
#include "export/webseite_suche.h"
#include "export/webseitenhelfer.h"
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
#include <mutex>

namespace zsf {

namespace {

// A small site is built faster without helpers: each reads the season's results for its cards.
constexpr int kSeitenJeHelfer = 500;

// The pages of the plan, taken one after the other by the caller's thread and by each helper on
// a thread of its own, every page written as soon as it is built. The helpers stop after the
// page they are at when asked to or on an error.
class Seitenbau {
public:
    // The threads start here, after all members are initialised, and use the folder, the plan and
    // the helpers' states by reference, so these must outlive this object. Without helpers the
    // caller's thread builds every page.
    Seitenbau(Webseitenordner& ordner, const std::vector<Seitenauftrag>& plan,
              std::vector<std::unique_ptr<Webseitenhelfer>>& helfer)
        : ordner_(ordner), plan_(plan) {
        for (auto& h : helfer)
            laeufe_.push_back(std::async(std::launch::async, [this, &h = *h] { Laufen(h.z); }));
    }
    // Covers the early returns of WebseiteSchreiben: the futures would wait for their threads
    // anyway, but without the stop flag these would first build the rest of the plan.
    ~Seitenbau() { Anhalten(); }

    // The next page not yet taken, nothing once all are or after a stop.
    const Seitenauftrag* Naechste() {
        // The atomic increment gives each index to one thread only. It may run past the end of the
        // plan, which the comparison catches.
        const auto i = naechste_++;
        return anhalten_ || i >= plan_.size() ? nullptr : &plan_[i];
    }
    bool Bauen(const Seitenauftrag& seite, Programmzustand& z, std::string& fehler) {
        // A page has either a function that builds it from the state alone or one that continues
        // it from what the folder returns for that file.
        const auto inhalt =
            seite.bauen ? seite.bauen(z) : seite.fortschreiben(z, ordner_.Bisheriges(seite.datei));
        return ordner_.Schreiben(seite.datei, inhalt, fehler);
    }
    int Geschrieben() const { return geschrieben_; }
    // Waits up to 50 ms for a run and stops at the first that is not ready. This paces the
    // caller's final loop, which thus neither spins nor leaves progress unreported for long.
    bool Fertig() const {
        return std::all_of(laeufe_.begin(), laeufe_.end(), [](const std::future<void>& lauf) {
            return !lauf.valid() ||
                   lauf.wait_for(std::chrono::milliseconds(50)) == std::future_status::ready;
        });
    }
    // Stops after the pages being written and waits for those; the error, if one stopped it.
    std::optional<std::string> Anhalten() {
        // The flag must be set before waiting, or the threads would work through the whole plan.
        // get() leaves a future invalid, so the check on valid() allows repeated calls, such as
        // one after an error and then the destructor's.
        anhalten_ = true;
        for (auto& lauf : laeufe_)
            if (lauf.valid())
                lauf.get();
        const std::lock_guard sperre(fehlerSperre_);
        return fehlgeschlagen_ ? std::optional(fehler_) : std::nullopt;
    }
    bool Fehlgeschlagen() const { return fehlgeschlagen_; }
    void Zaehlen() { ++geschrieben_; }

private:
    void Laufen(Programmzustand& z) {
        while (const auto* seite = Naechste()) {
            std::string fehler;
            if (!Bauen(*seite, z, fehler)) {
                const std::lock_guard sperre(fehlerSperre_);
                // Several threads may fail before they see the stop flag; the first message is
                // kept.
                if (!fehlgeschlagen_)
                    fehler_ = fehler;
                fehlgeschlagen_ = true;
                anhalten_ = true;
                return;
            }
            ++geschrieben_;
        }
    }

    Webseitenordner& ordner_;
    const std::vector<Seitenauftrag>& plan_;
    std::atomic<std::size_t> naechste_ = 0;
    std::atomic<int> geschrieben_ = 0;
    std::atomic<bool> anhalten_ = false;
    std::atomic<bool> fehlgeschlagen_ = false;
    std::mutex fehlerSperre_;
    std::string fehler_;
    std::vector<std::future<void>> laeufe_;
};

std::string Fertigmeldung(const std::filesystem::path& ziel, long long seiten, int unveraendert) {
    // With 120 pages of which 100 are unchanged, the message ends in "20 Seiten neu, 100
    // unverändert."; with none unchanged it ends after the folder.
    return Sprintf("Die Webseite mit %lld Seiten steht im Ordner ", seiten) + PfadText(ziel) +
           (unveraendert == 0 ? "."
                              : Cp1252(Sprintf(": %lld Seiten neu, %d unverändert.",
                                               seiten - unveraendert, unveraendert)));
}

} // namespace

Webseitenergebnis WebseiteSchreiben(Programmzustand& z, const std::filesystem::path& ziel,
                                    std::optional<long long> verein,
                                    const Webseitenfortschritt& fortschritt,
                                    const Veroeffentlichungsregeln& regeln) {
    using Ausgang = Webseitenergebnis::Ausgang;
    // The outcome starts as Fehler, so every plain `return e` below reports a failure, with the
    // message that the failed step put into e.meldung.
    Webseitenergebnis e;
    // Taken before the data is read: a file put in its place later leaves no stand behind.
    const auto abdruck =
        z.db.Liest(z.zsfl_intdat.dbpfad) ? WebseitenFingerabdruck(z, verein, regeln) : std::nullopt;
    if (abdruck)
        if (const auto bestand = StandPruefen(ziel, *abdruck)) {
            // What exports killed in the middle left beside the files goes all the same.
            std::vector<std::filesystem::path> ziele = {ziel / kWebseitenliste};
            for (const auto& name : bestand->namen)
                ziele.push_back(ziel / name);
            VerwaisteEntfernen(ziele, kNeuEndung);
            // Progress counts all planned files, calendars included, while the message and
            // `unveraendert` count pages only.
            e.seiten = static_cast<int>(bestand->umfang.dateien);
            if (fortschritt)
                fortschritt(e.seiten, e.seiten);
            e.ausgang = Ausgang::Geschrieben;
            e.unveraendert = static_cast<int>(bestand->umfang.seiten);
            e.meldung = Fertigmeldung(ziel, bestand->umfang.seiten, e.unveraendert);
            return e;
        }
    Lesetransaktion transaktion(z.db);
    // Declared before the plan, whose files of cards read through their connections, and so
    // kept until after it.
    std::vector<std::unique_ptr<Webseitenhelfer>> helfer;
    const auto plan = Seitenplan(z, verein, e.meldung, regeln);
    if (!plan)
        return e;
    // Integer division: 499 pages get no helper, 1200 get two, besides the caller's own thread.
    helfer = WebseitenhelferOeffnen(z, static_cast<int>(plan->size()) / kSeitenJeHelfer);
    // The complete list of files this export will write, given to the folder before the first is
    // written. A file missing here would be written without the folder having been prepared for
    // it.
    std::vector<std::string> dateien = {kStildatei, kSuchskript};
    if (regeln.nichtIndizieren)
        dateien.push_back(kRobotsdatei);
    for (const auto& seite : *plan)
        dateien.push_back(seite.datei);
    Webseitenordner ordner(ziel);
    // The order counts: the folder is prepared before anything is written to it, and the first
    // step that fails skips the rest, so that its message stands.
    if (!ordner.Vorbereiten(dateien, e.meldung) ||
        !ordner.Schreiben(kStildatei, Webseitenstil(), e.meldung) ||
        !ordner.Schreiben(kSuchskript, Suchskript(), e.meldung) ||
        (regeln.nichtIndizieren && !ordner.Schreiben(kRobotsdatei, kRobotsInhalt, e.meldung)))
        return e;
    const int gesamt = static_cast<int>(plan->size());
    Seitenbau bau(ordner, *plan, helfer);
    // Called between pages and while waiting for the helpers; false means that the export is over
    // and `e` already says why. A helper's error is looked at before the progress call, so that it
    // is not reported as a cancellation.
    const auto weiter = [&] {
        e.seiten = bau.Geschrieben();
        if (bau.Fehlgeschlagen()) {
            e.meldung = bau.Anhalten().value_or("");
            return false;
        }
        if (fortschritt && !fortschritt(e.seiten, gesamt)) {
            // Stopping comes before counting, since helpers still finish the pages they are at;
            // the message then names the final number.
            bau.Anhalten();
            e.seiten = bau.Geschrieben();
            e.ausgang = Ausgang::Abgebrochen;
            e.meldung = Sprintf("Der Export der Webseite wurde nach %d von %d Seiten abgebrochen.",
                                e.seiten, gesamt);
            return false;
        }
        return true;
    };
    while (const auto* seite = bau.Naechste()) {
        if (!weiter())
            return e;
        // An error on the caller's own thread goes straight into the result, without passing
        // through the error kept for the helpers.
        if (!bau.Bauen(*seite, z, e.meldung)) {
            bau.Anhalten();
            return e;
        }
        bau.Zaehlen();
    }
    // No page is left to take, but helpers may still be at theirs. The body runs at least once, so
    // the caller's last page is reported and a cancellation still heard even without helpers.
    do {
        if (!weiter())
            return e;
    } while (!bau.Fertig());
    // A helper can fail after the last check in `weiter` and count as finished all the same; this
    // call catches its error before the folder is completed.
    if (const auto fehler = bau.Anhalten()) {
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
    // The database file is checked again after the last page: if it was replaced during the
    // export, the fingerprint no longer describes it, and an empty state is passed on. With 130
    // files of which 120 are pages, the state holds both numbers.
    const auto stand = abdruck && z.db.Liest(z.zsfl_intdat.dbpfad)
                           ? Standzeilen(*abdruck, {gesamt, seiten}, ordner.Summen())
                           : std::string();
    // Reached only when every page was written; an export that failed or was cancelled returns
    // before this step.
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
    // Opens a connection of its own instead of sharing that of `z`; the settings and records above
    // are plain assignments.
    eigener.db.Oeffnen(z.zsfl_intdat.dbpfad, true);
}

Befehlsausgang WebseiteExportieren(const Programmzustand& z, Dateidialoge& dialoge,
                                   Meldungen& meldungen, const Webseitenfortschritt& fortschritt,
                                   const Veroeffentlichungswahl& wahl) {
    std::string fehler;
    // Read before the folder dialog, so that a bad list is reported before the user has chosen
    // anything.
    const auto regeln = RegelnLesen(wahl, fehler);
    if (!regeln) {
        meldungen.Zeigen(fehler, "Fehler", Meldungssymbol::Fehler, Meldungsknoepfe::Ok);
        return Befehlsausgang::Fehler;
    }
    const auto ordner = dialoge.Ordner("Webseite exportieren in den Ordner");
    if (!ordner)
        return Befehlsausgang::Abgebrochen;
    Programmzustand eigener(z.plattform);
    ZustandUebernehmen(eigener, z);
    const auto e = WebseiteSchreiben(eigener, *ordner, std::nullopt, fortschritt, *regeln);
    switch (e.ausgang) {
    case Webseitenergebnis::Ausgang::Geschrieben:
        meldungen.Zeigen(e.meldung, "Info", Meldungssymbol::Information, Meldungsknoepfe::Ok);
        return Befehlsausgang::Erfolg;
    // The user stopped the export and needs no box; only a failure leaves the switch for the error
    // box below.
    case Webseitenergebnis::Ausgang::Abgebrochen:
        return Befehlsausgang::Abgebrochen;
    case Webseitenergebnis::Ausgang::Fehler:
        break;
    }
    meldungen.Zeigen(e.meldung, "Fehler", Meldungssymbol::Fehler, Meldungsknoepfe::Ok);
    return Befehlsausgang::Fehler;
}

} // namespace zsf
